#pragma once

namespace varendal::competition {
struct CompetitionState;
}
namespace varendal::shell {
class Shell;
}

namespace varendal::app {

// Menu entry 16, the competition: the player-count screen, which leads on to the names, the
// rooms and the questions. `state` lives for the whole run.
void RegisterCompetitionScreens(shell::Shell& shell, competition::CompetitionState& state);

}  // namespace varendal::app
