#pragma once

#include <array>
#include <string>

#include "competition/score_sheet.h"

namespace varendal::competition {

// What the competition's screens hand to each other; it lives for the whole run. Names are
// strings of display-font glyph codes.
struct CompetitionState {
  bool SinglePlayer = true;
  std::string PlayerName1;
  std::string PlayerName2;
  int ShownRoom = 1;   // 1 to 6
  int QuizRoom = 1;    // 1 to 6
  int Difficulty = 1;  // 1 easy, 2 medium, 3 hard
  int FilmSeries = 0;  // 0, or the difficulty: 1 selects film series 1, 2 and 3 series 2
  int QuestionSeconds = 30;
  int FilmSlot = 0;  // 0 for one player, else the answering player
  // FilmCounter[series - 1][slot]: the film last offered in that series to that slot.
  std::array<std::array<int, 3>, 2> FilmCounter{};
  ScoreSheet Scores;

  // The question set of the room and difficulty: 31 (room 1 easy) to 48 (room 6 hard).
  int QuestionSet() const { return 3 * QuizRoom + Difficulty + 27; }
  // A new rooms hub: the score sheet and the film counters begin at zero.
  void StartCompetition() {
    Scores.Clear();
    for (auto& series : FilmCounter) series.fill(0);
    FilmSeries = 0;
  }
};

}  // namespace varendal::competition
