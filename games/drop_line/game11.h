#pragma once

#include "games/drop_line/drop_screen.h"

namespace varendal::games::drop_line {

// Four-in-a-row: two players drop pieces into the board's columns; every piece uncovers its
// square of the hidden picture with its owner's cross, and the turn boxes beside the board
// show whose turn it is.
class TFgame11 : public DropScreen {
 public:
  TFgame11(ui::Application& app, shell::Shell& shell);

 protected:
  void mk1Click() override;
  void ShowTurn() override;

 private:
  void Timer2Timer();

  ui::Image* mm3;
  ui::Image* mm1;
  ui::Image* mm2;
  ui::Timer* Timer2;
};

}  // namespace varendal::games::drop_line
