#include "app/game_screens.h"

#include "games/cipher_phrase/game3.h"
#include "games/clone_and_jump/game1.h"
#include "games/flanking/game6.h"
#include "games/jigsaw/game5.h"
#include "platform/ui/application.h"
#include "shell/shell.h"

namespace varendal::app {
namespace {

// A screen shown without blocking, over the menu; it destroys itself when it closes.
template <class Screen>
void Shown(shell::Shell& shell, int entry) {
  shell.screens[entry] = [&shell] { shell.app().CreateForm<Screen>(shell).Show(); };
}

}  // namespace

void RegisterGameScreens(shell::Shell& shell) {
  Shown<games::clone_and_jump::TFgame1>(shell, 1);
  Shown<games::cipher_phrase::TFgame3>(shell, 3);
  Shown<games::jigsaw::TFgame5>(shell, 5);
  Shown<games::flanking::TFgame6>(shell, 6);
}

}  // namespace varendal::app
