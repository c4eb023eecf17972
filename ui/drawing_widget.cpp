/*
 * Paints a drawing scaled evenly and centred in the widget. SetDrawing and SetGreyed store state
 * and ask for a repaint; paintEvent then takes every position from Map and every font size from
 * TextPixels, both of which rest on Scale, so text and shapes shrink and grow together. The
 * drawing is held by pointer and read again at each paint, so it has to outlive its use here.
 */
#include "ui/drawing_widget.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tolmira::ui {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

QColor Colour(const PaintColour& c, bool greyed) {
  const QColor colour(c.red, c.green, c.blue);
  // Each channel is averaged with 0xF0 (240): 0 becomes 120, while 240 stays 240.
  if (!greyed) return colour;
  // Half way to the window's grey, as the lists grey out.
  return QColor((colour.red() + 0xF0) / 2, (colour.green() + 0xF0) / 2, (colour.blue() + 0xF0) / 2);
}

}  // namespace

DrawingWidget::DrawingWidget(QWidget* parent) : QWidget(parent) {
  // Qt no longer clears the background, so paintEvent has to cover the whole rectangle itself,
  // even with no drawing.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingWidget::SetDrawing(const Drawing* drawing) {
  drawing_ = drawing;
  if (drawing_ != nullptr) {
    setAccessibleName(Q(drawing_->title));
    QStringList parts;
    for (const std::string& part : drawing_->parts) parts << Q(part);
    setAccessibleDescription(parts.join(QLatin1Char('\n')));
    setToolTip(parts.join(QLatin1Char('\n')));
  }
  // Repaints even for the same pointer, since the drawing behind it may have changed.
  update();
}

void DrawingWidget::SetGreyed(bool greyed) {
  if (greyed_ == greyed) return;
  greyed_ = greyed;
  update();
}

double DrawingWidget::Scale() const {
  if (drawing_ == nullptr || drawing_->width <= 0 || drawing_->height <= 0) return 1;
  // The smaller ratio lets the whole drawing fit: 200 x 100 units in 400 x 300 pixels give min(2,
  // 3) = 2.
  return std::min(width() / drawing_->width, height() / drawing_->height);
}

QPointF DrawingWidget::Map(const DrawPoint& point) const {
  const double scale = Scale();
  // The room left over is split evenly: in that example left is 0 and top is (300 - 200) / 2 = 50,
  // so point (10, 10) lands at (20, 70).
  const double left = drawing_ != nullptr ? (width() - drawing_->width * scale) / 2 : 0;
  const double top = drawing_ != nullptr ? (height() - drawing_->height * scale) / 2 : 0;
  return {left + point.x * scale, top + point.y * scale};
}

int DrawingWidget::TextPixels(const DrawShape& text) const {
  return std::max(6, static_cast<int>(std::lround(text.size * Scale())));
}

void DrawingWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Colour(FillColour(PaintRole::kWindow), false));
  if (drawing_ == nullptr) return;
  painter.setRenderHint(QPainter::Antialiasing);
  const double scale = Scale();
  for (const DrawShape& shape : drawing_->shapes) {
    switch (shape.kind) {
      case DrawShape::Kind::kRect:
        // The two points are opposite corners; a rectangle needs both.
        painter.fillRect(QRectF(Map(shape.points[0]), Map(shape.points[1])), Colour(FillColour(shape.role), greyed_));
        break;
      case DrawShape::Kind::kLine:
      case DrawShape::Kind::kPolyline: {
        QPolygonF line;
        for (const DrawPoint& point : shape.points) line << Map(point);
        // Lines thin with the scale but not below one pixel.
        painter.setPen(QPen(Colour(StrokeColour(shape.role), greyed_), std::max(1.0, shape.stroke * scale)));
        painter.drawPolyline(line);
        break;
      }
      case DrawShape::Kind::kText: {
        QFont font = this->font();
        font.setPixelSize(TextPixels(shape));
        painter.setFont(font);
        painter.setPen(Colour(StrokeColour(shape.role), greyed_));
        const QString text = Q(shape.text);
        const QPointF at = Map(shape.points[0]);
        const double width = QFontMetricsF(font).horizontalAdvance(text);
        // The point's y is the text's baseline; only x shifts with the anchor, by the width
        // measured in the font just set.
        const double x = shape.anchor == DrawShape::Anchor::kMiddle ? at.x() - width / 2
                         : shape.anchor == DrawShape::Anchor::kEnd  ? at.x() - width
                                                                     : at.x();
        painter.drawText(QPointF(x, at.y()), text);
        break;
      }
    }
  }
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    // A one-pixel outline reaches one pixel past the rectangle's size, hence the -1 on the right
    // and bottom.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace tolmira::ui
