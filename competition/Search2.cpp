/*
 * Builds the name screen for two players and, once a start is accepted, puts both typed names into
 * the shared competition state and opens the hub.
 */
#include "competition/Search2.h"

#include "competition/competition_layout.h"
#include "platform/ui/label.h"
#include "platform/ui/place.h"

namespace varendal::competition {
namespace {

namespace at = layout::search2;

}  // namespace

Tsear2::Tsear2(ui::Application& app, shell::Shell& shell, CompetitionState& state, ui::Form& opener)
    : NameScreen(app, shell, state, opener, "Tsear2", at::kWidth, at::kHeight) {
  // Back to front, as designed: the lit start button lies behind the background.
  AddBackground(at::kStartLit, at::kBackground);
  Label1 = &ui::Place<ui::Label>(*this, "Label1", at::kFirstFieldArea);
  Label1->transparent = true;
  Label1->SetCursor(2);
  AddButtons(at::kStart, at::kExitButtons);
  AddNameFields({{"Lab1", at::kName1, "me1", at::kBuffer1}, {"Lab2", at::kName2, "me2", at::kBuffer2}});
  Label1->OnClick = [this](ui::Control&) { Activate(first()); };
}

void Tsear2::StartCompetition() {
  // A refused start leaves the state untouched, as this test comes before the first write.
  if (Leaving || !EveryNameTyped()) return;
  state_.PlayerName1 = first().text();
  state_.PlayerName2 = second().text();
  // Set before the hub opens, because the hub's score button picks its screen by this flag.
  state_.SinglePlayer = false;
  OpenHub();
}

}  // namespace varendal::competition
