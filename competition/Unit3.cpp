/*
 * Lays out one grid of counts per player and fills both from the shared score sheet as the screen
 * is created. Placement and filling index the same arrays by player, room and difficulty, so a
 * label shows the count its name stands for. Filling has to come last, because it follows the
 * pointers stored during placement.
 */
#include "competition/Unit3.h"

#include <string>

#include "competition/score_table_layout.h"
#include "platform/ui/label.h"

namespace varendal::competition {
namespace {

namespace at = layout::unit3;

std::size_t At(int one_based) { return static_cast<std::size_t>(one_based - 1); }

// "l" and the digits: l253 is player 2, room 5, hard; l271 player 2's easy total.
std::string LabelName(int player, int middle, int difficulty) {
  std::string name = "l";
  name += std::to_string(player);
  name += std::to_string(middle);
  name += std::to_string(difficulty);
  return name;
}

}  // namespace

TForm3::TForm3(ui::Application& app, shell::Shell& shell, CompetitionState& state)
    : ScoreTable(app, shell, "TForm3", at::kExitButtons) {
  label1 = &PlaceName("label1", at::kName1, state.PlayerName1);
  label2 = &PlaceName("label2", at::kName2, state.PlayerName2);
  for (int p = 1; p <= 2; ++p) {
    for (int d = 1; d <= 3; ++d) {
      for (int room = 1; room <= 6; ++room) {
        cells_.at(At(p)).at(At(room)).at(At(d)) = &PlaceCount(LabelName(p, room, d), at::Cell(p, room, d));
      }
      // The 7 is one past the last room, so a total's name can't clash with a cell's: l263 is a
      // cell, l273 a total.
      totals_.at(At(p)).at(At(d)) = &PlaceCount(LabelName(p, 7, d), at::Total(p, d));
    }
  }
  FillTable(state.Scores);
}

void TForm3::FillTable(ScoreSheet& scores) {
  for (int p = 1; p <= 2; ++p) {
    for (int d = 1; d <= 3; ++d) {
      // The sums restart for each player and difficulty. With 3 answered and 2 correct in room 1,
      // 4 and 4 in room 2 and nothing elsewhere, the total gets 7 and 6.
      int answered = 0, correct = 0;
      for (int room = 1; room <= 6; ++room) {
        const RoomScore& score = scores.pair(p, room, d);
        ShowCount(*cells_.at(At(p)).at(At(room)).at(At(d)), score.answered, score.correct);
        answered += score.answered;
        correct += score.correct;
      }
      ShowCount(*totals_.at(At(p)).at(At(d)), answered, correct);
    }
  }
}

}  // namespace varendal::competition
