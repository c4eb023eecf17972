// A picture as a list of primitives in logical units, for every front end to draw the same way:
// QPainter, GDI and SVG each map the units to their own and the roles to their colours. The
// roles are the table's ratings' (good, marginal, bad) and the system's text, window and grey.
#pragma once

#include <string>
#include <vector>

namespace tolmira {

enum class PaintRole {
  kText,      // the system's text colour
  kWindow,    // the system's window colour: the background
  kFaint,     // grid lines and guides: grey
  kGood,      // the ratings' colours (RatingColour), strokes drawn darker (StrokeColour)
  kMarginal,
  kBad,
};

struct DrawPoint {
  double x = 0, y = 0;
};

// A filled rectangle, a line or an open polyline, or a text.
struct DrawShape {
  enum class Kind { kRect, kLine, kPolyline, kText } kind = Kind::kRect;
  PaintRole role = PaintRole::kText;
  std::vector<DrawPoint> points;  // rect: top left and bottom right; line: two; polyline: two or more
  double stroke = 1;              // a line's width in logical units
  std::string text;               // UTF-8
  enum class Anchor { kStart, kMiddle, kEnd } anchor = Anchor::kStart;  // of a text, at points[0], on its baseline
  double size = 12;               // a text's height in logical units
};

struct Drawing {
  double width = 0, height = 0;  // logical units
  std::vector<DrawShape> shapes;  // in the order they are painted
  std::string title;              // what the picture is, for its file and a screen reader
  std::vector<std::string> parts;  // a text for a screen reader of each part (a band), in order

  void Rect(double x, double y, double w, double h, PaintRole role);
  void Line(double x1, double y1, double x2, double y2, PaintRole role, double stroke = 1);
  void Polyline(std::vector<DrawPoint> points, PaintRole role, double stroke = 1);
  void Text(double x, double y, std::string text, PaintRole role, double size,
            DrawShape::Anchor anchor = DrawShape::Anchor::kStart);
};

// The least room a text takes, as the front ends' fonts draw it: a full-width character as wide
// as the text is high, any other 0.6 of it; from the height above the baseline to a quarter
// below it. For checking that no two texts meet and that each lies within the picture.
struct DrawBox {
  double left, top, right, bottom;
};
DrawBox TextBox(const DrawShape& text);
// The height of the drawing's smallest text; 0 where it has none.
double SmallestText(const Drawing& drawing);

struct PaintColour {
  unsigned char red, green, blue;
};
// The colour a role fills with, and the darker one its lines take (a light rating colour would
// hardly show as a thin line).
PaintColour FillColour(PaintRole role);
PaintColour StrokeColour(PaintRole role);

// The drawing as a standalone SVG file: its size in logical units as pixels, a title, the texts
// escaped; it opens in a browser and in an office document.
std::string DrawingSvg(const Drawing& drawing);

// A text as XML and HTML take it between tags or in an attribute's double quotes.
std::string XmlEscaped(const std::string& text);

}  // namespace tolmira
