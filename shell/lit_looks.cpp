/*
 * Lights controls under the pointer in two ways: by restacking two images that share one
 * rectangle, or by copying the matching crop of a lit sheet into the control's own picture.
 */
#include "shell/lit_looks.h"

#include "platform/ui/image.h"
#include "platform/ui/place.h"
#include "shell/shell.h"

namespace varendal::shell {
namespace {

ui::Image& Button(ui::Control& parent, Shell& shell, const std::string& form_class, const std::string& name,
                  const gfx::Rect& r) {
  ui::Image& image = ui::Place<ui::Image>(parent, name, r);
  shell.LoadArt(image, form_class);
  image.center = true;
  image.transparent = true;
  image.SetCursor(2);
  return image;
}

}  // namespace

// Fields are initialised in the order the class declares them, so the lit look is placed first and
// the plain one covers it.
ButtonPair::ButtonPair(ui::Control& parent, Shell& shell, const std::string& form_class, const gfx::Rect& bounds,
                       const std::string& lit_name, const std::string& plain_name, const std::string& hint,
                       std::function<void()> on_click)
    : lit_look_(&Button(parent, shell, form_class, lit_name, bounds)),
      plain_(&Button(parent, shell, form_class, plain_name, bounds)) {
  lit_look_->hint = hint;
  lit_look_->OnClick = [click = std::move(on_click)](ui::Control&) { click(); };
  // The handler keeps this, so the pair must stay at its address while the images live.
  plain_->OnMouseMove = [this](ui::Control&, unsigned, int, int) {
    if (lit_) return;
    lit_ = true;
    lit_look_->BringToFront();
  };
}

void ButtonPair::Darken() {
  if (!lit_) return;
  lit_ = false;
  lit_look_->SendToBack();
}

const std::string& ButtonPair::name() const { return lit_look_->name(); }

const ui::Control* ButtonPair::parent() const { return lit_look_->parent(); }

void LightFromSheet(ui::Image& control, const ui::Image& sheet) {
  control.ClearPicture();
  gfx::Canvas canvas = control.PictureCanvas();
  // With the control at (50, 30) and the sheet at (10, 10), the crop starts at (40, 20).
  canvas.CopyRect({0, 0, control.width(), control.height()}, sheet.picture(),
                  {control.left() - sheet.left(), control.top() - sheet.top(), control.width(), control.height()});
}

}  // namespace varendal::shell
