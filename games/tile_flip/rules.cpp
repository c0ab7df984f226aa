/*
 * Reads two tables of numbers into a flip list for each square, then plays rounds over those
 * lists. Ranges and square numbers are checked while the lists are built, so a bad table raises an
 * error before a game exists. NewRound must come first: until then Flip and Tick change nothing. A
 * win in Flip, the last second in Tick and EndRound each clear the same running flag, so whichever
 * comes first stops the round for the others.
 */
#include "games/tile_flip/rules.h"

#include <algorithm>
#include <string>

#include "platform/sys/content_error.h"

namespace varendal::games::tile_flip {
namespace {

constexpr int kRangeRecord = 16;

std::string SquareCause(int square) {
  std::string cause = "the flip list of square ";
  cause += std::to_string(square);
  return cause;
}

}  // namespace

FlipLists ReadFlipLists(const content::NumberTable& ranges, const content::NumberTable& lists) {
  const int records = ranges.RecordCount(kRangeRecord);
  // More than 64 records are accepted; those past the board are not read.
  if (records < kSquares) {
    std::string cause = "holds the flip ranges of ";
    cause += std::to_string(records);
    cause += " of the 64 squares";
    throw sys::ContentError(ranges.name(), cause);
  }
  const int fields = lists.RecordCount(8);
  FlipLists read;
  for (int n = 1; n <= kSquares; ++n) {
    const int first = ranges.RecordField(kRangeRecord, n, 1);
    const int last = ranges.RecordField(kRangeRecord, n, 2);
    // Tested before the bounds, so an empty range may hold values that would otherwise raise: 0
    // and -1 just leave the list empty.
    if (last < first) continue;  // the square flips alone
    if (first < 0) {
      std::string cause = SquareCause(n);
      cause += " starts at field ";
      cause += std::to_string(first);
      throw sys::ContentError(ranges.name(), cause);
    }
    // Fields count from 0, so with 10 fields the highest index allowed is 9.
    if (last >= fields) {
      std::string cause = SquareCause(n);
      cause += " ends at field ";
      cause += std::to_string(last);
      cause += ", past the ";
      cause += std::to_string(fields);
      cause += " fields of the lists";
      throw sys::ContentError(lists.name(), cause);
    }
    std::vector<int>& list = read[static_cast<std::size_t>(n - 1)];
    for (int k = first; k <= last; ++k) {
      // Character positions count from 1: a range of 2 to 4 reads the fields starting at
      // characters 17, 25 and 33.
      const int square = lists.NumberField(static_cast<std::size_t>(8 * k + 1));
      if (square < 1 || square > kSquares) {
        std::string cause = "field ";
        cause += std::to_string(k);
        cause += ", in ";
        cause += SquareCause(n);
        cause += ", names square ";
        cause += std::to_string(square);
        cause += " of a board of 64";
        throw sys::ContentError(lists.name(), cause);
      }
      list.push_back(square);
    }
  }
  return read;
}

FlipLists LoadFlipLists(const content::ContentStore& store) {
  // The ranges first: they say how much of the lists the board needs.
  const content::NumberTable ranges = store.LoadNumberTable(kFlipRangesTable);
  return ReadFlipLists(ranges, store.LoadNumberTable(kFlipListsTable));
}

FlipGame::FlipGame(FlipLists lists) : lists_(std::move(lists)) {}

void FlipGame::NewRound() {
  uncovered_.fill(false);
  clicks_ = 0;
  seconds_left_ = kSeconds;
  running_ = true;
}

FlipGame::Change FlipGame::Turn(int square) {
  // Square 0 wraps to a huge index, which at() answers with an exception, not a write outside the
  // board.
  bool& uncovered = uncovered_.at(Index(square));
  uncovered = !uncovered;
  return {square, uncovered};
}

FlipGame::FlipResult FlipGame::Flip(int square) {
  FlipResult result;
  // Look at `flipped` first: a refused click leaves picture_button false however few squares are
  // covered.
  if (!running_) return result;
  result.flipped = true;
  result.effect = kFlipEffect;
  result.clicks = ++clicks_;
  for (int m : flip_list(square)) result.changes.push_back(Turn(m));
  result.changes.push_back(Turn(square));
  // Counted after the last turn, so a board that is fully uncovered only partway through the list
  // does not win.
  result.covered = covered_count();
  result.picture_button = result.covered <= kMostCoveredForPicture;
  if (result.covered == 0) {
    result.won = true;
    result.message = kWonMessage;
    running_ = false;
  }
  return result;
}

// From 301 the first tick leaves 300 and the 301st leaves 0. That one alone returns true, because
// the round is then no longer running.
bool FlipGame::Tick() {
  if (!running_) return false;
  --seconds_left_;
  if (seconds_left_ >= 1) return false;
  running_ = false;
  return true;
}

int FlipGame::covered_count() const {
  return static_cast<int>(std::count(uncovered_.begin(), uncovered_.end(), false));
}

}  // namespace varendal::games::tile_flip
