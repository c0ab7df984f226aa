#include "competition/name_screen.h"

#include "competition/Unit1.h"
#include "competition/screen_parts.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "shell/shell.h"

namespace varendal::competition {

NameScreen::NameScreen(ui::Application& app, shell::Shell& shell, CompetitionState& state, ui::Form& opener,
                       std::string class_name, int client_width, int client_height)
    : Form(app, std::move(class_name)), shell_(shell), state_(state), opener_(opener) {
  caption = "varendal";
  always_on_top = true;
  SetClientSize(client_width, client_height);
  CenterClientOnDesktop();
  // Escape with no buffer focused; in a buffer its field sees it.
  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape) LeaveNameScreen();
  };
  // A close request leaves as the exit does.
  OnCloseQuery = [this](Form&) {
    if (!Leaving) PlayEffect(1);
    Leaving = true;
    return true;
  };
}

void NameScreen::AddBackground(const gfx::Rect& start_lit, const gfx::Rect& background) {
  m1 = &Place<ui::Image>(*this, "m1", start_lit);
  shell_.LoadArt(*m1, class_name());
  Image1 = &Place<ui::Image>(*this, "Image1", background);
  shell_.LoadArt(*Image1, class_name());
  Image1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { ClearHighlights(); };
}

void NameScreen::AddButtons(const gfx::Rect& start, const gfx::Rect& exit) {
  mf = &Place<ui::Image>(*this, "mf", start);
  mf->SetCursor(2);
  mf->hint = "start";
  mf->OnClick = [this](ui::Control&) { StartCompetition(); };
  mf->OnMouseMove = [this](ui::Control&, unsigned, int, int) { LightStart(); };
  exit_.emplace(*this, shell_, class_name(), exit, "out2", "out1", "exit", [this] { LeaveNameScreen(); });
}

void NameScreen::PlayEffect(int number) {
  if (shell_.SoundOn) shell_.PlayEffect(number);
}

void NameScreen::RefuseStart() {
  PlayEffect(55);
  shell_.ShowMessage1(27);
}

void NameScreen::OpenHub() {
  PlayEffect(33);
  TForm1& hub = app().CreateForm<TForm1>(shell_, state_);
  hub.Show();
  app().Repaint();
  opener_.Close();
  Leaving = true;
  Close();
}

void NameScreen::LeaveNameScreen() {
  if (Leaving) return;
  PlayEffect(1);
  Leaving = true;
  Close();
}

void NameScreen::LightStart() {
  if (StartLit) return;
  m1->BringToFront();
  mf->BringToFront();
  StartLit = true;
}

void NameScreen::ClearHighlights() {
  exit_->Darken();
  if (StartLit) {
    m1->SendToBack();
    StartLit = false;
  }
}

}  // namespace varendal::competition
