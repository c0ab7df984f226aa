#include "competition/search.h"

#include "competition/competition_layout.h"

namespace varendal::competition {
namespace {

namespace at = layout::search;

}  // namespace

Tsear::Tsear(ui::Application& app, shell::Shell& shell, CompetitionState& state, ui::Form& opener)
    : NameScreen(app, shell, state, opener, "Tsear", at::kWidth, at::kHeight) {
  // Back to front, as designed: the lit start button lies behind the background.
  AddBackground(at::kStartLit, at::kBackground);
  AddButtons(at::kStart, at::kExitButtons);
  AddNameFields({{"Label1", at::kName, "me1", at::kBuffer}});
}

void Tsear::StartCompetition() {
  if (Leaving || !EveryNameTyped()) return;
  state_.PlayerName1 = field().text();
  state_.SinglePlayer = true;
  OpenHub();
}

}  // namespace varendal::competition
