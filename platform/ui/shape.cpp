/*
 * Draws one rectangle over the control's full bounds with its own pen and brush.
 */
#include "platform/ui/shape.h"

#include <utility>

namespace varendal::ui {

Shape::Shape(Control* parent, std::string name) : Control(parent, std::move(name)) {}

void Shape::Paint(gfx::Canvas& canvas) {
  canvas.pen = pen;
  canvas.brush = brush;
  canvas.Rectangle({0, 0, width(), height()});
}

}  // namespace varendal::ui
