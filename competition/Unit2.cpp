/*
 * Builds a grid of count labels and fills it once, when the screen is created. The constructor
 * keeps a pointer to each label it places, and FillTable then writes the state's counts through
 * those pointers, so every label has to exist before that call.
 */
#include "competition/Unit2.h"

#include <string>

#include "competition/score_table_layout.h"
#include "platform/ui/label.h"

namespace varendal::competition {
namespace {

namespace at = layout::unit2;

// Turns a room or difficulty counted from 1 into an array index. A 0 would wrap to a huge value,
// which at() rejects with an exception.
std::size_t At(int one_based) { return static_cast<std::size_t>(one_based - 1); }

}  // namespace

TForm2::TForm2(ui::Application& app, shell::Shell& shell, CompetitionState& state)
    : ScoreTable(app, shell, "TForm2", at::kExitButtons) {
  Label1 = &PlaceName("Label1", at::kName, state.PlayerName1);
  for (int room = 1; room <= 6; ++room) {
    for (int d = 1; d <= 3; ++d) {
      std::string name = "l";
      name += std::to_string(room);
      name += std::to_string(d);
      cells_.at(At(room)).at(At(d)) = &PlaceCount(name, at::Cell(room, d));
    }
  }
  for (int d = 1; d <= 3; ++d) {
    std::string name = "l";
    name += std::to_string(d);
    // In a total the difficulty comes first and the 7 last: l27 is the medium total, while l23 is
    // room 2, hard.
    name += '7';
    totals_.at(At(d)) = &PlaceCount(name, at::Total(d));
  }
  FillTable(state.Scores);
}

void TForm2::FillTable(ScoreSheet& scores) {
  for (int d = 1; d <= 3; ++d) {
    int answered = 0, correct = 0;
    for (int room = 1; room <= 6; ++room) {
      const RoomScore& score = scores.single(room, d);
      ShowCount(*cells_.at(At(room)).at(At(d)), score.answered, score.correct);
      answered += score.answered;
      correct += score.correct;
    }
    ShowCount(*totals_.at(At(d)), answered, correct);
  }
}

}  // namespace varendal::competition
