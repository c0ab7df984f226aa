#pragma once

#include "games/drop_line/drop_screen.h"

namespace varendal::games::drop_line {

// Three-in-a-row: the drop game with lines of three; the pointer alone shows whose turn it
// is. A win leaves the open squares covered; a full board shows the whole picture at once.
class Tfgame12 : public DropScreen {
 public:
  Tfgame12(ui::Application& app, shell::Shell& shell);

 protected:
  void ShowTurn() override;
};

}  // namespace varendal::games::drop_line
