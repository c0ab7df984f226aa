#include "competition/Search2.h"

#include "competition/competition_layout.h"
#include "competition/screen_parts.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"
#include "shell/shell.h"

namespace varendal::competition {
namespace {

namespace at = layout::search2;

}  // namespace

Tsear2::Tsear2(ui::Application& app, shell::Shell& shell, CompetitionState& state, ui::Form& opener)
    : NameScreen(app, shell, state, opener, "Tsear2", at::kWidth, at::kHeight) {
  // Back to front, as designed: the lit start button lies behind the background.
  AddBackground(at::kStartLit, at::kBackground);
  Label1 = &ui::Create<ui::Label>(*this, "Label1");
  Label1->SetBounds(at::kFirstFieldArea.left, at::kFirstFieldArea.top, at::kFirstFieldArea.width,
                    at::kFirstFieldArea.height);
  Label1->transparent = true;
  Label1->SetCursor(2);
  Label1->OnClick = [this](ui::Control&) { Activate(*first_); };
  AddButtons(at::kStart, at::kExitButtons);

  Lab1 = &AddNameLabel(*this, "Lab1", at::kName1);
  Lab1->OnClick = [this](ui::Control&) { Activate(*first_); };
  Lab2 = &AddNameLabel(*this, "Lab2", at::kName2);
  Lab2->OnClick = [this](ui::Control&) { Activate(*second_); };
  Shp1 = &AddCaretBar(*this, *Lab1);
  me1 = &AddNameBuffer(*this, "me1", at::kBuffer1);
  me2 = &AddNameBuffer(*this, "me2", at::kBuffer2);
  Timer2 = &ui::Create<ui::Timer>(*this, "Timer2", 250, true);

  // The buffers are moved out of view once the window is in its place.
  OnShow = [this](Form&) {
    SetFocus(me1);
    ParkOutOfView(*me1, *this);
    ParkOutOfView(*me2, *this);
  };
  OnActivate = [this](Form&) { SetFocus(&ActiveField->buffer()); };

  textentry::ShapingTables tables = textentry::LoadShapingTables(shell_.store());
  first_ = std::make_unique<NameField>(*me1, *Lab1, *Shp1, tables, [this] { LeaveNameScreen(); });
  second_ = std::make_unique<NameField>(*me2, *Lab2, *Shp1, std::move(tables), [this] { LeaveNameScreen(); });
  ActiveField = first_.get();
  // One set of handlers for both pairs: the label updates and the caret bar follow the
  // field with the focus, and focusing a buffer (a click, Tab) makes its field active.
  for (NameField* field : {first_.get(), second_.get()}) {
    field->buffer().OnChange = [this](ui::Control&) { ActiveField->ShowText(); };
    field->buffer().OnEnter = [this, field](ui::Control&) { ActiveField = field; };
  }
  Timer2->OnTimer = [this](ui::Timer&) { ActiveField->BlinkCaret(); };
}

Tsear2::~Tsear2() = default;

void Tsear2::Activate(NameField& field) {
  ActiveField = &field;
  SetFocus(&field.buffer());
}

void Tsear2::StartCompetition() {
  if (Leaving) return;
  if (me1->text().empty() || me2->text().empty()) {
    RefuseStart();
    SetFocus(me1->text().empty() ? me1 : me2);
    return;
  }
  state_.PlayerName1 = me1->text();
  state_.PlayerName2 = me2->text();
  state_.SinglePlayer = false;
  OpenHub();
}

}  // namespace varendal::competition
