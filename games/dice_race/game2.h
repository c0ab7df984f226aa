#pragma once

#include <optional>

#include "platform/ui/form.h"
#include "shell/lit_looks.h"

namespace varendal::shell {
class Shell;
}
namespace varendal::ui {
class Image;
class Label;
}

namespace varendal::games::dice_race {

// The board chooser of the dice race: a small window over the menu with a picture of each
// board. A click on a board opens the board screen over the chooser, which stays open
// beneath it (the menu shows the chooser modally); exit or Escape closes the chooser.
class Tfgame2 : public ui::Form {
 public:
  Tfgame2(ui::Application& app, shell::Shell& shell);

  // The board chosen last (1 or 2); 0 before the first choice.
  int BoardChoice() const { return BoardChoice_; }

 private:
  void BoardClick(int board);
  void Exit();

  shell::Shell& shell_;
  ui::Image* Image1;
  ui::Label* Label2;  // board 1
  ui::Label* Label1;  // board 2
  std::optional<shell::ButtonPair> exit_;  // out2 under out1
  int BoardChoice_ = 0;
  bool Leaving = false;
};

}  // namespace varendal::games::dice_race
