#pragma once

#include <array>

namespace varendal::competition {

// The four counters of one room at one difficulty: questions resolved (answered, skipped or
// timed out), correct answers, wrong ones (wrong answers, skips and time-outs) and the
// number shown with the current question.
struct RoomScore {
  int answered = 0;
  int correct = 0;
  int wrong = 0;
  int question_number = 0;
  friend bool operator==(const RoomScore&, const RoomScore&) = default;
};

// What the question screens count and the score tables show, for one player and for two;
// rooms 1 to 6, difficulties 1 to 3, players 1 and 2, film series 1 and 2. Blocks of ten
// are the completed blocks of ten questions of a room in a film series.
class ScoreSheet {
 public:
  RoomScore& single(int room, int difficulty) { return single_.at(Index(room, difficulty)); }
  RoomScore& pair(int player, int room, int difficulty) {
    return pair_.at(static_cast<std::size_t>(PlayerIndex(player))).at(Index(room, difficulty));
  }
  int& single_blocks(int series, int room) { return single_blocks_.at(SeriesIndex(series)).at(RoomIndex(room)); }
  int& pair_blocks(int player, int series, int room) {
    return pair_blocks_.at(static_cast<std::size_t>(PlayerIndex(player))).at(SeriesIndex(series)).at(RoomIndex(room));
  }

  // Every counter of one player and of two players and all blocks of ten back to 0.
  void Clear() { *this = ScoreSheet(); }

 private:
  using Rooms = std::array<RoomScore, 18>;
  using Blocks = std::array<std::array<int, 6>, 2>;
  static std::size_t RoomIndex(int room) { return static_cast<std::size_t>(room - 1); }
  static std::size_t Index(int room, int difficulty) { return RoomIndex(room) * 3 + static_cast<std::size_t>(difficulty - 1); }
  static std::size_t SeriesIndex(int series) { return static_cast<std::size_t>(series - 1); }
  static int PlayerIndex(int player) { return player - 1; }

  Rooms single_{};
  std::array<Rooms, 2> pair_{};
  Blocks single_blocks_{};
  std::array<Blocks, 2> pair_blocks_{};
};

}  // namespace varendal::competition
