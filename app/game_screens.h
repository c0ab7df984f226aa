#pragma once

namespace varendal::shell {
class Shell;
}

namespace varendal::app {

// Puts the game screens that exist into the menu's table of screens by entry number.
void RegisterGameScreens(shell::Shell& shell);

}  // namespace varendal::app
