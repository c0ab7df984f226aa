/*
 * Stacks a lit and a plain image at the same bounds and swaps their order: a mouse move over the
 * plain one raises the lit one, and Darken sends it back. Only the lit image carries the click.
 */
#include "competition/screen_parts.h"

#include "platform/ui/image.h"
#include "shell/shell.h"

namespace varendal::competition {

ExitPair::ExitPair(ui::Control& parent, shell::Shell& shell, const std::string& form_class, const gfx::Rect& bounds,
                   const std::string& lit_name, const std::string& plain_name, std::function<void()> on_click)
    : lit_look_(&Place<ui::Image>(parent, lit_name, bounds)), plain_(&Place<ui::Image>(parent, plain_name, bounds)) {
  for (ui::Image* button : {lit_look_, plain_}) {
    shell.LoadArt(*button, form_class);
    button->center = true;
    button->transparent = true;
    button->SetCursor(2);
  }
  lit_look_->hint = "exit";
  lit_look_->OnClick = [click = std::move(on_click)](ui::Control&) { click(); };
  // The handler captures this, so the pair must keep its address.
  plain_->OnMouseMove = [this](ui::Control&, unsigned, int, int) {
    if (lit_) return;
    lit_ = true;
    lit_look_->BringToFront();
  };
}

void ExitPair::Darken() {
  if (!lit_) return;
  lit_ = false;
  lit_look_->SendToBack();
}

}  // namespace varendal::competition
