// A picture of the core's (core/drawing.h) drawn with QPainter: the drawing scaled to the widget
// whole, its texts in the dialog's font at their scaled size, greyed while the window's inputs do
// not read; a screen reader reads its title and a text of each part.
#pragma once

#include <QWidget>

#include "core/drawing.h"

namespace tolmira::ui {

class DrawingWidget : public QWidget {
  Q_OBJECT

 public:
  explicit DrawingWidget(QWidget* parent = nullptr);

  // The picture to draw (kept by its owner); nullptr for none.
  void SetDrawing(const Drawing* drawing);
  void SetGreyed(bool greyed);
  bool greyed() const { return greyed_; }
  // Where a point of the drawing's logical units falls in the widget.
  QPointF Map(const DrawPoint& point) const;
  // The pixel size a text of the drawing is drawn at.
  int TextPixels(const DrawShape& text) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double Scale() const;

  const Drawing* drawing_ = nullptr;
  bool greyed_ = false;
};

}  // namespace tolmira::ui
