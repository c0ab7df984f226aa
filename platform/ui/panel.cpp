#include "platform/ui/panel.h"

#include <utility>

namespace varendal::ui {

Panel::Panel(Control* parent, std::string name) : Control(parent, std::move(name)) {}

void Panel::Paint(gfx::Canvas& canvas) {
  canvas.brush = {color, gfx::Brush::Style::kSolid};
  canvas.FillRect({0, 0, width(), height()});
}

}  // namespace varendal::ui
