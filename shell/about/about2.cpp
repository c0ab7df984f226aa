/*
 * Lights and darkens a credits button by changing the stacking order of whole controls rather than
 * their pictures. Image1 holds the lit look, m1 the background over it, and Label1 on top catches
 * the pointer. CreditsLit follows that order, so repeated mouse moves restack nothing. The exit,
 * Escape and close requests all run through Exit.
 */
#include "shell/about/about2.h"

#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/place.h"
#include "shell/about/about.h"
#include "shell/about/about_layout.h"
#include "shell/shell.h"

namespace varendal::shell::about {
namespace {

namespace at = layout::about2;

}  // namespace

Tfrm24::Tfrm24(ui::Application& app, Shell& shell) : Form(app, "Tfrm24"), shell_(shell) {
  caption = "varendal";
  color = gfx::MakePixel(255, 255, 255);
  SetClientSize(at::kWidth, at::kHeight);
  CenterClientOnDesktop();

  // The lit look of the credits button lies behind the background until the pointer comes.
  Image1 = &ui::Place<ui::Image>(*this, "Image1", at::kCreditsLit);
  shell_.LoadArt(*Image1, class_name());
  ui::Image& m1 = ui::Place<ui::Image>(*this, "m1", at::kBackground);
  shell_.LoadArt(m1, class_name());
  m1.OnMouseMove = [this](ui::Control&, unsigned, int, int) { Darken(); };
  // The lit look's own edge around the button counts as background.
  Image1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { Darken(); };

  Label1 = &ui::Place<ui::Label>(*this, "Label1", at::kCreditsButton);
  Label1->transparent = true;
  Label1->hint = "the names";
  Label1->SetCursor(2);
  Label1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { LightCredits(); };
  Label1->OnClick = [this](ui::Control&) { OpenCredits(); };

  exit_.emplace(*this, shell_, class_name(), at::kExitButtons, "out2", "out1", "exit", [this] { Exit(); });

  key_preview = true;
  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape) Exit();
  };
  // A close request leaves as the exit does.
  OnCloseQuery = [this](Form&) {
    // Exit releases the form itself, so the close that asked is refused.
    Exit();
    return false;
  };
}

void Tfrm24::LightCredits() {
  if (CreditsLit) return;
  Image1->BringToFront();
  // Must come after Image1: were the picture on top, it would take the pointer, and its move
  // handler would darken the button again.
  Label1->BringToFront();
  CreditsLit = true;
}

void Tfrm24::Darken() {
  if (CreditsLit) Image1->SendToBack();
  CreditsLit = false;
  exit_->Darken();
}

void Tfrm24::OpenCredits() {
  if (shell_.SoundOn) shell_.PlayEffect(29);
  app().CreateForm<Tfabout>(shell_).Show();
  // Darkened here because the credits screen now lies over the button, and no mouse move may come
  // to do it.
  Image1->SendToBack();
  CreditsLit = false;
}

void Tfrm24::Exit() {
  if (released()) return;
  if (shell_.SoundOn) shell_.PlayEffect(1);
  Release();
}

}  // namespace varendal::shell::about
