#include "app/competition_screens.h"

#include "competition/lab1.h"
#include "platform/ui/application.h"
#include "shell/shell.h"

namespace varendal::app {

void RegisterCompetitionScreens(shell::Shell& shell, competition::CompetitionState& state) {
  // The player-count screen is modal: the menu waits until the competition's way in is done.
  shell.screens[16] = [&shell, &state] {
    competition::Tlab11& screen = shell.app().CreateForm<competition::Tlab11>(shell, state);
    screen.ShowModal();
    screen.Release();
  };
}

}  // namespace varendal::app
