/*
 * Builds a form on which names are typed and from which the player goes on to the hub or leaves. A
 * derived screen lays it out by calling AddBackground, AddButtons and AddNameFields; the order
 * matters, because controls made later lie in front. The name fields share one caret bar and one
 * blink timer, and `active_` decides which field these serve. `Leaving` is shared by the ways out,
 * so that the leaving effect isn't played twice.
 */
#include "competition/name_screen.h"

#include "competition/Unit1.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/place.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"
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
    // LeaveNameScreen and OpenHub set `Leaving` before they call Close, which keeps this handler
    // from adding effect 1 to their closing.
    if (!Leaving) PlayEffect(1);
    Leaving = true;
    return true;
  };
}

NameScreen::~NameScreen() = default;

void NameScreen::AddBackground(const gfx::Rect& start_lit, const gfx::Rect& background) {
  m1 = &ui::Place<ui::Image>(*this, "m1", start_lit);
  shell_.LoadArt(*m1, class_name());
  Image1 = &ui::Place<ui::Image>(*this, "Image1", background);
  shell_.LoadArt(*Image1, class_name());
  Image1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { ClearHighlights(); };
}

void NameScreen::AddButtons(const gfx::Rect& start, const gfx::Rect& exit) {
  mf = &ui::Place<ui::Image>(*this, "mf", start);
  mf->SetCursor(2);
  mf->hint = "start";
  mf->OnClick = [this](ui::Control&) { StartCompetition(); };
  mf->OnMouseMove = [this](ui::Control&, unsigned, int, int) { LightStart(); };
  exit_.emplace(*this, shell_, class_name(), exit, "out2", "out1", "exit", [this] { LeaveNameScreen(); });
}

// Needs at least one place, since the first label positions the caret bar and the first field
// becomes the active one.
void NameScreen::AddNameFields(std::initializer_list<FieldPlace> places) {
  std::vector<ui::Label*> labels;
  for (const FieldPlace& place : places) labels.push_back(&AddNameLabel(*this, place.label, place.label_at));
  Shp1 = &AddCaretBar(*this, *labels.front());
  std::vector<ui::Memo*> buffers;
  for (const FieldPlace& place : places) buffers.push_back(&AddNameBuffer(*this, place.buffer, place.buffer_at));
  Timer2 = &ui::Create<ui::Timer>(*this, "Timer2", 250, true);

  textentry::ShapingTables tables = textentry::LoadShapingTables(shell_.store());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // The fields are held by pointer, so `made` in the handlers below stays valid when the vector
    // grows.
    fields_.push_back(std::make_unique<NameField>(*buffers[i], *labels[i], *Shp1, tables, [this] { LeaveNameScreen(); }));
    NameField* made = fields_.back().get();
    labels[i]->OnClick = [this, made](ui::Control&) { Activate(*made); };
    // The caret bar is shared: the label updates follow the active field.
    made->buffer().OnChange = [this](ui::Control&) { active_->ShowText(); };
    made->buffer().OnEnter = [this, made](ui::Control&) { active_ = made; };
  }
  active_ = fields_.front().get();
  Timer2->OnTimer = [this](ui::Timer&) { active_->BlinkCaret(); };

  OnShow = [this](Form&) {
    SetFocus(&fields_.front()->buffer());
    for (auto& name : fields_) ParkOutOfView(name->buffer(), *this);
  };
  // Coming back to the window returns the focus to the field last in use, not to the first.
  OnActivate = [this](Form&) { SetFocus(&active_->buffer()); };
}

void NameScreen::Activate(NameField& name) {
  active_ = &name;
  SetFocus(&name.buffer());
}

// Stops at the first empty field, so one message appears however many are empty. A lone space
// counts as a name.
bool NameScreen::EveryNameTyped() {
  for (auto& name : fields_) {
    if (name->text().empty()) {
      PlayEffect(55);
      shell_.ShowMessage1(27);
      SetFocus(&name->buffer());
      return false;
    }
  }
  return true;
}

void NameScreen::PlayEffect(int number) {
  if (shell_.SoundOn) shell_.PlayEffect(number);
}

// The hub is on screen before the two older forms close, so the player doesn't see the desktop
// between them.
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

// `mf` has to be raised after `m1`, or the lit picture would cover the area that takes the click.
// `StartLit` spares the reordering on further mouse moves.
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
