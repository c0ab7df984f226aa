#include "app/game_screens.h"

#include "games/cipher_phrase/game3.h"
#include "games/clone_and_jump/game1.h"
#include "games/drop_line/game11.h"
#include "games/drop_line/game12.h"
#include "games/flanking/game6.h"
#include "games/jigsaw/game5.h"
#include "games/peg_solitaire/game9.h"
#include "games/sliding_puzzle/game8.h"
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
  Shown<games::sliding_puzzle::TFgame8>(shell, 8);
  Shown<games::peg_solitaire::TFgame9>(shell, 9);
  Shown<games::drop_line::TFgame11>(shell, 11);
  Shown<games::drop_line::Tfgame12>(shell, 12);
}

}  // namespace varendal::app
