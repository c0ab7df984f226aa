/*
 * Fills the panel with its colour and stretches the picture, if there is one, over it. Changing
 * the picture invalidates the panel.
 */
#include "platform/ui/panel.h"

#include <utility>

namespace varendal::ui {

Panel::Panel(Control* parent, std::string name) : Control(parent, std::move(name)) {}

void Panel::SetPicture(gfx::Bitmap picture) {
  picture_ = std::move(picture);
  Invalidate();
}

void Panel::ClearPicture() {
  // Clearing a panel that has no picture causes no repaint.
  if (picture_.empty()) return;
  picture_ = gfx::Bitmap();
  Invalidate();
}

std::string Panel::PictureSize() const {
  // An empty bitmap is reported as "none", not as "0x0".
  if (picture_.empty()) return "none";
  return std::to_string(picture_.width()) + "x" + std::to_string(picture_.height());
}

void Panel::Paint(gfx::Canvas& canvas) {
  canvas.brush = {color, gfx::Brush::Style::kSolid};
  canvas.FillRect({0, 0, width(), height()});
  if (!picture_.empty()) canvas.StretchDraw({0, 0, width(), height()}, picture_);
}

}  // namespace varendal::ui
