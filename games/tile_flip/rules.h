#pragma once

#include <array>
#include <vector>

#include "content/content_store.h"

namespace varendal::games::tile_flip {

// Every square of the 8x8 board starts covered. A click on a square flips the squares of
// its flip list, in the list's order, and then the square itself: a covered square is
// uncovered, an uncovered one covered again. The whole picture must be uncovered within
// five minutes.
inline constexpr int kSquares = 64;
inline constexpr int kSeconds = 301;  // the first tick shows 5:0
// The picture button shows while this many squares or fewer are covered.
inline constexpr int kMostCoveredForPicture = 2;

inline constexpr int kFlipEffect = 66;
inline constexpr int kWonMessage = 17;
inline constexpr int kTimeOutMessage = 16;

// Record n (two 8-character fields) is the first and the last index, counted from 0, of
// square n's flip list among the fields of kFlipListsTable. A last index below the first
// gives an empty list: the square flips alone.
inline constexpr const char* kFlipRangesTable = "data2\\data015";
// A run of 8-character fields, each a square number; field k is characters 8k+1 to 8k+8.
inline constexpr const char* kFlipListsTable = "data2\\data014";

// The squares a click on square n flips before n itself, in order, at index n - 1.
using FlipLists = std::array<std::vector<int>, kSquares>;

// Raise ContentError naming the table when the ranges hold fewer than 64 squares, a field
// is not a number, a list starts before field 0 or ends past the lists' last field, or a
// field names no square of the board.
FlipLists ReadFlipLists(const content::NumberTable& ranges, const content::NumberTable& lists);
FlipLists LoadFlipLists(const content::ContentStore& store);

// The tile-flipping puzzle without its screen (`FlipGame`).
//
// The screen drives it so:
//   created          FlipGame game(LoadFlipLists(store)); then the first round, silent
//   new game         NewRound; load the picture, cover every tile, start the clock at
//                    kSeconds
//   tile click       Flip; show each change in order, then the picture button as told;
//                    on `won` stop the clock, show the whole picture in front, play a
//                    success effect and show kWonMessage
//   Timer2           Tick (beside the frame's clock, which shows the seconds and sounds
//                    them); when it tells of the time-out, show the picture button and
//                    kTimeOutMessage
//   picture button   EndRound, stop the clock, then the frame's show-picture step
class FlipGame {
 public:
  // One square turned by a click: uncovered now, or covered again.
  struct Change {
    int square = 0;
    bool uncovered = false;
  };

  struct FlipResult {
    bool flipped = false;  // false: no round runs, nothing changed
    int effect = 0;        // kFlipEffect
    int clicks = 0;        // the round's clicks, this one counted
    // The list's squares in order and then the clicked square, each as it is after its own
    // turn (a square named twice turns twice).
    std::vector<Change> changes;
    int covered = 0;               // squares still covered
    bool picture_button = false;   // covered <= kMostCoveredForPicture: show it; hide it otherwise
    bool won = false;              // nothing covered: the round is over
    int message = 0;               // kWonMessage when won
  };

  explicit FlipGame(FlipLists lists);

  const std::vector<int>& flip_list(int square) const { return lists_.at(Index(square)); }

  // Every square covered, no clicks, kSeconds left, the round running.
  void NewRound();
  // A click on `square` (1 to 64), taken while the round runs.
  FlipResult Flip(int square);
  // The countdown's second: while the round runs one second less; true when this tick has
  // run the time out (below 1), which ends the round.
  bool Tick();
  // The picture button ends the round: no click or second counts any more.
  void EndRound() { running_ = false; }

  bool running() const { return running_; }
  bool covered(int square) const { return !uncovered_.at(Index(square)); }
  int covered_count() const;
  int clicks() const { return clicks_; }
  int seconds_left() const { return seconds_left_; }

 private:
  static std::size_t Index(int square) { return static_cast<std::size_t>(square - 1); }
  Change Turn(int square);

  FlipLists lists_;
  std::array<bool, kSquares> uncovered_{};
  bool running_ = false;
  int clicks_ = 0;
  int seconds_left_ = kSeconds;
};

}  // namespace varendal::games::tile_flip
