#pragma once

#include <array>

#include "competition/competition_state.h"
#include "competition/score_table.h"

namespace varendal::competition {

// The one-player score table: for every room and difficulty the questions finished and the
// right answers, "answered/correct", and the totals per difficulty, as they stood when the
// table opened.
class TForm2 : public ScoreTable {
 public:
  TForm2(ui::Application& app, shell::Shell& shell, CompetitionState& state);

 private:
  void FillTable(ScoreSheet& scores);

  ui::Label* Label1;
  std::array<std::array<ui::Label*, 3>, 6> cells_{};  // [room - 1][difficulty - 1]: l11 to l63
  std::array<ui::Label*, 3> totals_{};                // [difficulty - 1]: l17, l27, l37
};

}  // namespace varendal::competition
