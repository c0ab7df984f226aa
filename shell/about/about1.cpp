/*
 * Shows one picture and closes with one sound, whether a click, Escape or another close request
 * ends it; Leave and the close query share the Leaving flag for that.
 */
#include "shell/about/about1.h"

#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/place.h"
#include "shell/about/about_layout.h"
#include "shell/shell.h"

namespace varendal::shell::about {
namespace {

namespace at = layout::about1;

}  // namespace

Tfrm22::Tfrm22(ui::Application& app, Shell& shell) : Form(app, "Tfrm22"), shell_(shell) {
  caption = "varendal";
  SetClientSize(at::kWidth, at::kHeight);
  CenterClientOnDesktop();

  ui::Image& Image1 = ui::Place<ui::Image>(*this, "Image1", at::kImage1);
  shell_.LoadArt(Image1, class_name());
  Image1.SetCursor(2);
  Image1.OnClick = [this](ui::Control&) { Leave(); };

  key_preview = true;
  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape) Leave();
  };
  // However it closes, it closes with the same sound, once.
  OnCloseQuery = [this](Form&) {
    if (!Leaving && shell_.SoundOn) shell_.PlayEffect(1);
    Leaving = true;
    return true;
  };
}

void Tfrm22::Leave() {
  if (Leaving) return;
  if (shell_.SoundOn) shell_.PlayEffect(1);
  // Set before Close, so that a close query raised by it finds the flag and doesn't play the
  // effect again.
  Leaving = true;
  Close();
}

}  // namespace varendal::shell::about
