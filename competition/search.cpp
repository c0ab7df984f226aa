#include "competition/search.h"

#include "competition/Unit1.h"
#include "competition/competition_layout.h"
#include "competition/screen_parts.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"
#include "shell/shell.h"

namespace varendal::competition {
namespace {

namespace at = layout::search;

}  // namespace

Tsear::Tsear(ui::Application& app, shell::Shell& shell, CompetitionState& state, ui::Form& opener)
    : Form(app, "Tsear"), shell_(shell), state_(state), opener_(opener) {
  caption = "varendal";
  always_on_top = true;
  SetClientSize(at::kWidth, at::kHeight);
  CenterClientOnDesktop();

  // Back to front, as designed: the lit start button lies behind the background.
  m1 = &Place<ui::Image>(*this, "m1", at::kStartLit);
  shell_.LoadArt(*m1, class_name());
  Image1 = &Place<ui::Image>(*this, "Image1", at::kBackground);
  shell_.LoadArt(*Image1, class_name());
  Image1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { ClearHighlights(); };
  mf = &Place<ui::Image>(*this, "mf", at::kStart);
  mf->SetCursor(2);
  mf->hint = "start";
  mf->OnClick = [this](ui::Control&) { StartCompetition(); };
  mf->OnMouseMove = [this](ui::Control&, unsigned, int, int) { LightStart(); };
  exit_.emplace(*this, shell_, class_name(), at::kExitButtons, "out2", "out1", [this] { LeaveNameScreen(); });

  Label1 = &AddNameLabel(*this, "Label1", at::kName);
  Label1->OnClick = [this](ui::Control&) { SetFocus(me1); };
  Shp1 = &AddCaretBar(*this, *Label1);
  me1 = &AddNameBuffer(*this, "me1", at::kBuffer);
  Timer2 = &ui::Create<ui::Timer>(*this, "Timer2", 250, true);

  OnShow = [this](Form&) { SetFocus(me1); };
  OnActivate = [this](Form&) { SetFocus(me1); };
  // Escape with no buffer focused; in the buffer the field sees it.
  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape) LeaveNameScreen();
  };
  // A close request leaves as the exit does.
  OnCloseQuery = [this](Form&) {
    if (!Leaving) PlayEffect(1);
    Leaving = true;
    return true;
  };

  ParkOutOfView(*me1, *this);
  name_ = std::make_unique<NameField>(*me1, *Label1, *Shp1, textentry::LoadShapingTables(shell_.store()),
                                      [this] { LeaveNameScreen(); });
  Timer2->OnTimer = [this](ui::Timer&) { name_->BlinkCaret(); };
}

Tsear::~Tsear() = default;

void Tsear::PlayEffect(int number) {
  if (shell_.SoundOn) shell_.PlayEffect(number);
}

void Tsear::StartCompetition() {
  if (Leaving) return;
  if (me1->text().empty()) {
    PlayEffect(55);
    shell_.ShowMessage1(27);
    SetFocus(me1);
    return;
  }
  PlayEffect(33);
  state_.PlayerName1 = me1->text();
  state_.SinglePlayer = true;

  TForm1& hub = app().CreateForm<TForm1>(shell_, state_);
  hub.Show();
  app().Repaint();
  opener_.Close();
  Leaving = true;
  Close();
}

void Tsear::LeaveNameScreen() {
  if (Leaving) return;
  PlayEffect(1);
  Leaving = true;
  Close();
}

void Tsear::LightStart() {
  if (StartLit) return;
  m1->BringToFront();
  mf->BringToFront();
  StartLit = true;
}

void Tsear::ClearHighlights() {
  exit_->Darken();
  if (StartLit) {
    m1->SendToBack();
    StartLit = false;
  }
}

}  // namespace varendal::competition
