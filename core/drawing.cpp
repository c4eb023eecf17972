/*
 * Builds a picture as a list of shapes and turns that list into SVG text or measurements. The
 * Drawing methods append to one vector, and DrawingSvg walks it front to back, so a shape added
 * later covers those before it. Shapes carry a role rather than a colour; FillColour and
 * StrokeColour resolve it only when the SVG is written. TextBox and SmallestText read the same
 * shapes to estimate the room texts take, without any font.
 */
#include "core/drawing.h"
#include "core/rating_marks.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/number_writing.h"
#include "core/utf8.h"

namespace tolmira {
namespace {

// Two decimals at most, in the core's own writing (no locale's decimal comma).
std::string Number(double value) {
  // Stripping the zeros relies on the point being there to stop it: "100.00" becomes "100." and
  // then "100", while "2.50" becomes "2.5". A tiny negative such as -0.001 rounds to "-0.00" and
  // would end as "-0", hence the last test.
  std::string out = FormatFixed(value, 2);
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out == "-0" ? "0" : out;
}

std::string Hex(const PaintColour& c) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "#";
  // High four bits first, then the low four, so each part takes two digits even below 16: {0x1E,
  // 0x8C, 0x28} gives "#1E8C28".
  for (const unsigned char part : {c.red, c.green, c.blue}) {
    text += kDigits[part >> 4];
    text += kDigits[part & 0xF];
  }
  return text;
}

}  // namespace

// One pass over the input, so the '&' of an entity just written is not escaped again. Going byte
// by byte leaves UTF-8 intact, as the bytes of its longer sequences are all above 0x7F. An
// apostrophe passes unchanged, so an attribute holding the result must use double quotes.
std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}


namespace {

DrawShape Shape(DrawShape::Kind kind, PaintRole role, std::vector<DrawPoint> points, double stroke = 1) {
  DrawShape shape;
  shape.kind = kind;
  shape.role = role;
  shape.points = std::move(points);
  shape.stroke = stroke;
  return shape;
}

}  // namespace

void Drawing::Rect(double x, double y, double w, double h, PaintRole role) {
  // Kept as two corners, not as a size: x 10, y 20, w 30, h 40 gives (10, 20) and (40, 60), and
  // DrawingSvg subtracts them to get the width and height back.
  shapes.push_back(Shape(DrawShape::Kind::kRect, role, {{x, y}, {x + w, y + h}}));
}

void Drawing::Line(double x1, double y1, double x2, double y2, PaintRole role, double stroke) {
  shapes.push_back(Shape(DrawShape::Kind::kLine, role, {{x1, y1}, {x2, y2}}, stroke));
}

void Drawing::Polyline(std::vector<DrawPoint> points, PaintRole role, double stroke) {
  shapes.push_back(Shape(DrawShape::Kind::kPolyline, role, std::move(points), stroke));
}

void Drawing::Text(double x, double y, std::string text, PaintRole role, double size, DrawShape::Anchor anchor) {
  DrawShape shape = Shape(DrawShape::Kind::kText, role, {{x, y}});
  shape.text = std::move(text);
  shape.size = size;
  shape.anchor = anchor;
  shapes.push_back(std::move(shape));
}

PaintColour FillColour(PaintRole role) {
  const auto rated = [](Rating rating) {
    const CellColour c = RatingColour(rating);
    return PaintColour{c.red, c.green, c.blue};
  };
  // Without a default here, a compiler can warn when a new role has no case; the return after the
  // switch serves values outside the enum.
  switch (role) {
    case PaintRole::kText: return {0, 0, 0};
    case PaintRole::kWindow: return {0xFF, 0xFF, 0xFF};
    case PaintRole::kFaint: return {0xC0, 0xC0, 0xC0};
    case PaintRole::kGood: return rated(Rating::kGood);
    case PaintRole::kMarginal: return rated(Rating::kMarginal);
    case PaintRole::kBad: return rated(Rating::kBad);
  }
  return {0, 0, 0};
}

PaintColour StrokeColour(PaintRole role) {
  switch (role) {
    case PaintRole::kGood: return {0x1E, 0x8C, 0x28};
    case PaintRole::kMarginal: return {0xB4, 0x78, 0x00};
    case PaintRole::kBad: return {0xC8, 0x14, 0x14};
    // Text, window and faint have no darker variant and are stroked in their fill colour.
    default: return FillColour(role);
  }
}

std::string DrawingSvg(const Drawing& d) {
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(d.width) + "\" height=\"" + Number(d.height) +
         "\" viewBox=\"0 0 " + Number(d.width) + " " + Number(d.height) + "\" font-family=\"sans-serif\">\n";
  svg += "<title>" + XmlEscaped(d.title) + "</title>\n";
  // One description, a line for each part, as a viewer shows it.
  std::string parts;
  for (const std::string& part : d.parts) parts += (parts.empty() ? "" : "\n") + XmlEscaped(part);
  if (!parts.empty()) svg += "<desc>" + parts + "</desc>\n";
  // Points are indexed without a check: a rectangle or line put into the list directly must bring
  // two, a text one.
  for (const DrawShape& s : d.shapes) {
    switch (s.kind) {
      case DrawShape::Kind::kRect:
        svg += "<rect x=\"" + Number(s.points[0].x) + "\" y=\"" + Number(s.points[0].y) + "\" width=\"" +
               Number(s.points[1].x - s.points[0].x) + "\" height=\"" + Number(s.points[1].y - s.points[0].y) +
               "\" fill=\"" + Hex(FillColour(s.role)) + "\"/>\n";
        break;
      case DrawShape::Kind::kLine:
        svg += "<line x1=\"" + Number(s.points[0].x) + "\" y1=\"" + Number(s.points[0].y) + "\" x2=\"" +
               Number(s.points[1].x) + "\" y2=\"" + Number(s.points[1].y) + "\" stroke=\"" +
               Hex(StrokeColour(s.role)) + "\" stroke-width=\"" + Number(s.stroke) + "\"/>\n";
        break;
      case DrawShape::Kind::kPolyline: {
        std::string points;
        for (const DrawPoint& p : s.points) points += (points.empty() ? "" : " ") + Number(p.x) + "," + Number(p.y);
        svg += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + Hex(StrokeColour(s.role)) +
               "\" stroke-width=\"" + Number(s.stroke) + "\"/>\n";
        break;
      }
      case DrawShape::Kind::kText: {
        const char* anchor = s.anchor == DrawShape::Anchor::kMiddle ? "middle"
                             : s.anchor == DrawShape::Anchor::kEnd  ? "end"
                                                                    : "start";
        // Text takes the stroke colour, not the fill, so words in a rating's role come out in its
        // darker shade.
        svg += "<text x=\"" + Number(s.points[0].x) + "\" y=\"" + Number(s.points[0].y) + "\" font-size=\"" +
               Number(s.size) + "\" text-anchor=\"" + anchor + "\" fill=\"" + Hex(StrokeColour(s.role)) + "\">" +
               XmlEscaped(s.text) + "</text>\n";
        break;
      }
    }
  }
  return svg + "</svg>\n";
}

}  // namespace tolmira

namespace tolmira {

// For "abcd" at size 12, centred on x = 100, the width is 4 x 0.6 x 12 = 28.8, so the box runs
// from 85.6 to 114.4, and from 12 above the baseline to 3 below it.
DrawBox TextBox(const DrawShape& text) {
  double width = 0;
  std::string_view rest = text.text;
  while (!rest.empty()) {
    std::uint32_t code = 0;
    // Each pass consumes at least one byte, so the loop ends even if a malformed sequence yields a
    // length of 0.
    const std::size_t length = std::max<std::size_t>(1, Utf8Sequence(rest, code));
    // From the CJK radicals on, and the full-width forms, a character is as wide as it is high.
    width += (code >= 0x2E80 ? 1.0 : 0.6) * text.size;
    rest.remove_prefix(std::min(length, rest.size()));
  }
  const DrawPoint at = text.points.empty() ? DrawPoint{} : text.points[0];
  const double left = text.anchor == DrawShape::Anchor::kMiddle ? at.x - width / 2
                      : text.anchor == DrawShape::Anchor::kEnd  ? at.x - width
                                                                 : at.x;
  return {left, at.y - text.size, left + width, at.y + text.size / 4};
}

double SmallestText(const Drawing& drawing) {
  double smallest = 0;
  for (const DrawShape& shape : drawing.shapes) {
    // A smallest of 0 means none found yet, which presumes that real sizes are above 0.
    if (shape.kind == DrawShape::Kind::kText && (smallest == 0 || shape.size < smallest)) smallest = shape.size;
  }
  return smallest;
}

}  // namespace tolmira
