#include "competition/search.h"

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

namespace at = layout::search;

}  // namespace

Tsear::Tsear(ui::Application& app, shell::Shell& shell, CompetitionState& state, ui::Form& opener)
    : NameScreen(app, shell, state, opener, "Tsear", at::kWidth, at::kHeight) {
  // Back to front, as designed: the lit start button lies behind the background.
  AddBackground(at::kStartLit, at::kBackground);
  AddButtons(at::kStart, at::kExitButtons);

  Label1 = &AddNameLabel(*this, "Label1", at::kName);
  Label1->OnClick = [this](ui::Control&) { SetFocus(me1); };
  Shp1 = &AddCaretBar(*this, *Label1);
  me1 = &AddNameBuffer(*this, "me1", at::kBuffer);
  Timer2 = &ui::Create<ui::Timer>(*this, "Timer2", 250, true);

  OnShow = [this](Form&) { SetFocus(me1); };
  OnActivate = [this](Form&) { SetFocus(me1); };

  ParkOutOfView(*me1, *this);
  name_ = std::make_unique<NameField>(*me1, *Label1, *Shp1, textentry::LoadShapingTables(shell_.store()),
                                      [this] { LeaveNameScreen(); });
  Timer2->OnTimer = [this](ui::Timer&) { name_->BlinkCaret(); };
}

Tsear::~Tsear() = default;

void Tsear::StartCompetition() {
  if (Leaving) return;
  if (me1->text().empty()) {
    RefuseStart();
    SetFocus(me1);
    return;
  }
  state_.PlayerName1 = me1->text();
  state_.SinglePlayer = true;
  OpenHub();
}

}  // namespace varendal::competition
