#pragma once

#include <array>

#include "competition/competition_state.h"
#include "competition/score_table.h"

namespace varendal::competition {

// The two-player score table: each player's "answered/correct" for every room and
// difficulty, and each player's totals per difficulty, as they stood when the table opened.
class TForm3 : public ScoreTable {
 public:
  TForm3(ui::Application& app, shell::Shell& shell, CompetitionState& state);

 private:
  void FillTable(ScoreSheet& scores);

  ui::Label* label1;
  ui::Label* label2;
  // [player - 1][room - 1][difficulty - 1]: l111 to l263.
  std::array<std::array<std::array<ui::Label*, 3>, 6>, 2> cells_{};
  // [player - 1][difficulty - 1]: l171 to l173, l271 to l273.
  std::array<std::array<ui::Label*, 3>, 2> totals_{};
};

}  // namespace varendal::competition
