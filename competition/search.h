#pragma once

#include "competition/competition_state.h"
#include "competition/name_field.h"
#include "competition/name_screen.h"

namespace varendal::shell {
class Shell;
}

namespace varendal::competition {

// The one-player name screen: the player types a name in Arabic and starts the competition.
class Tsear : public NameScreen {
 public:
  Tsear(ui::Application& app, shell::Shell& shell, CompetitionState& state, ui::Form& opener);

  NameField& field() { return NameScreen::field(0); }

  // An empty name is refused, otherwise the competition begins.
  void StartCompetition() override;
};

}  // namespace varendal::competition
