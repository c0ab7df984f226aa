#include "platform/ui/panel.h"

#include <utility>

#include "platform/ui/application.h"

namespace varendal::ui {

Panel::Panel(Control* parent, std::string name) : Control(parent, std::move(name)) {}

void Panel::SetPicture(gfx::Bitmap picture) {
  const bool same_size = !picture_.empty() && picture_.width() == picture.width() && picture_.height() == picture.height();
  picture_ = std::move(picture);
  Application* app = application();
  if (!app) return;
  // A film's next picture changes the panel alone: only its area is composed again.
  if (same_size && visible()) {
    const gfx::Point origin = DesktopOrigin();
    app->InvalidateArea({origin.x, origin.y, width(), height()});
  } else {
    Invalidate();
  }
}

void Panel::ClearPicture() {
  if (picture_.empty()) return;
  picture_ = gfx::Bitmap();
  Invalidate();
}

std::string Panel::PictureSize() const {
  if (picture_.empty()) return "none";
  return std::to_string(picture_.width()) + "x" + std::to_string(picture_.height());
}

void Panel::Paint(gfx::Canvas& canvas) {
  canvas.brush = {color, gfx::Brush::Style::kSolid};
  canvas.FillRect({0, 0, width(), height()});
  if (!picture_.empty()) canvas.StretchDraw({0, 0, width(), height()}, picture_);
}

}  // namespace varendal::ui
