#include "app/game_screens.h"

#include "games/cipher_phrase/game3.h"
#include "games/clone_and_jump/game1.h"
#include "games/dice_race/game2.h"
#include "games/digit_trail/game7.h"
#include "games/drop_line/game11.h"
#include "games/drop_line/game12.h"
#include "games/flanking/game6.h"
#include "games/jigsaw/game5.h"
#include "games/peg_solitaire/game9.h"
#include "games/picture_naming/game10.h"
#include "games/picture_pairs/game13.h"
#include "games/row_taking/game14.h"
#include "games/sliding_puzzle/game8.h"
#include "games/sorting_quiz/game4.h"
#include "games/tile_flip/game15.h"
#include "platform/ui/application.h"
#include "shell/about/about1.h"
#include "shell/about/about2.h"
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
  // The dice race's board chooser is modal: the menu waits until it closes.
  shell.screens[2] = [&shell] {
    games::dice_race::Tfgame2& chooser = shell.app().CreateForm<games::dice_race::Tfgame2>(shell);
    chooser.ShowModal();
    chooser.Release();
  };
  Shown<games::cipher_phrase::TFgame3>(shell, 3);
  Shown<games::sorting_quiz::TFgame4>(shell, 4);
  Shown<games::jigsaw::TFgame5>(shell, 5);
  Shown<games::flanking::TFgame6>(shell, 6);
  Shown<games::digit_trail::TFgame7>(shell, 7);
  Shown<games::sliding_puzzle::TFgame8>(shell, 8);
  Shown<games::peg_solitaire::TFgame9>(shell, 9);
  Shown<games::picture_naming::TFgame10>(shell, 10);
  Shown<games::drop_line::TFgame11>(shell, 11);
  Shown<games::drop_line::Tfgame12>(shell, 12);
  Shown<games::picture_pairs::Tfgame13>(shell, 13);
  Shown<games::row_taking::TFgame14>(shell, 14);
  Shown<games::tile_flip::TFgame15>(shell, 15);
  // The about-the-program picture is modal: the menu waits until it closes.
  shell.screens[17] = [&shell] {
    shell::about::Tfrm22& about = shell.app().CreateForm<shell::about::Tfrm22>(shell);
    about.ShowModal();
    about.Release();
  };
  Shown<shell::about::Tfrm24>(shell, 18);
}

}  // namespace varendal::app
