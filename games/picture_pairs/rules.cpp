/*
 * Holds the rules of the game: which items exist, where cards lie, how they are dealt and how a
 * turn runs. NewGame deals through PlaceCards and notes each position's pair in card_pair_, where
 * 0 means out of play. TurnCard takes the first and then the second card, Compare settles them,
 * and comparing_ blocks turns and new games in between. TimeOut and Stop end a game early.
 */
#include "games/picture_pairs/rules.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace varendal::games::picture_pairs {
namespace {

// Added to the 98-pixel row pitch, this puts the tops 99 pixels apart.
constexpr std::array<int, 4> kRowCorrection = {-1, 0, 1, 2};

void CheckPosition(int position) {
  if (position < 1 || position > kCards) throw std::out_of_range("card position out of 1..16");
}

// Removes and returns the position at index k (1-based); the others keep their order.
int TakeAt(std::vector<int>& pool, int k) {
  // k must lie in 1 to the pool's size; it is not checked here, so every IndexDraw has to keep to
  // the length it is given.
  const auto at = pool.begin() + (k - 1);
  const int position = *at;
  pool.erase(at);
  return position;
}

}  // namespace

bool IsItem(int item) { return item >= 1 && item <= 25 && item != 12; }

const std::array<int, kItemCount>& Items() {
  static const std::array<int, kItemCount> items = [] {
    std::array<int, kItemCount> all{};
    int n = 0;
    for (int item = 1; item <= 25; ++item) {
      if (IsItem(item)) all[static_cast<std::size_t>(n++)] = item;
    }
    return all;
  }();
  return items;
}

int ChooserCellItem(int column, int row) {
  if (column < 1 || column > kChooserColumns || row < 1 || row > kChooserRows) return 0;
  if (column == 3 && row == 3) return 0;
  // Down the columns, 1 to 25. There is no item 12, so item 13 takes the cell above the
  // centre, where 12 would have been.
  if (column == 3 && row == 2) return 13;
  // Column 2, row 3 gives 5 + 3 = 8. The middle column gives 11, 14 and 15 here, as its rows 2 and
  // 3 are settled above.
  return (column - 1) * kChooserRows + row;
}

gfx::Rect CardRect(int position) {
  CheckPosition(position);
  const int i = (position - 1) / 4 + 1;
  const int j = (position - 1) % 4 + 1;
  // Position 10 is row 3, column 2: left 258 - 123 = 135, top 294 - 92 + 1 = 203.
  return {129 * j - 123, 98 * i - 92 + kRowCorrection[static_cast<std::size_t>(i - 1)], kCardWidth, kCardHeight};
}

bool SameDomino(int a, int b) { return (b % 2 == 1 && a == b + 1) || (b % 2 == 0 && a == b - 1); }

// The result is never above k, so it stays inside the pool, and it equals k only for 1. Any other
// draw therefore leaves the domino, which has just one free position left.
int CorrectedIndex(int k) {
  if (k >= 8) return k - 4;
  if (k == 7) return 4;
  if (k >= 4) return 3;
  if (k == 3) return 2;
  return 1;
}

int Placement::PairAt(int position) const {
  CheckPosition(position);
  for (int j = 1; j <= kPairs; ++j) {
    const auto at = static_cast<std::size_t>(j - 1);
    if (first[at] == position || second[at] == position) return j;
  }
  return 0;
}

// Gives 0 for a position that holds no card, as in a Placement not yet dealt.
int Placement::PieceAt(int position) const {
  const int pair = PairAt(position);
  if (pair == 0) return 0;
  return first[static_cast<std::size_t>(pair - 1)] == position ? 2 * pair - 1 : 2 * pair;
}

Placement PlaceCards(const IndexDraw& draw) {
  std::vector<int> pool(kCards);
  std::iota(pool.begin(), pool.end(), 1);
  Placement placement;
  for (std::size_t pair = 0; pair < kPairs; ++pair) {
    const int b = TakeAt(pool, draw(static_cast<int>(pool.size())));
    placement.first[pair] = b;
    int k = draw(static_cast<int>(pool.size()));
    // If card 1 took position 5, the pool runs 1 to 4, then 6 to 16. A draw of 5 hits position 6,
    // the same domino, and is moved to index 3, which is position 3.
    if (SameDomino(pool[static_cast<std::size_t>(k - 1)], b)) k = CorrectedIndex(k);
    placement.second[pair] = TakeAt(pool, k);
  }
  return placement;
}

Placement PlaceCards(sys::RandomSource& random) {
  return PlaceCards([&random](int length) { return random.Between(1, length); });
}

PicturePairs::Setup PicturePairs::NewGame(const IndexDraw& draw) {
  Setup setup;
  // The result keeps `started` false and an empty placement; the game under way is untouched.
  if (comparing_) return setup;
  setup.started = true;
  setup.effect = !first_game_;
  first_game_ = false;
  placement_ = PlaceCards(draw);
  setup.placement = placement_;
  // The placement uses every position once, so this overwrites all sixteen entries and nothing of
  // the last game remains.
  for (int j = 1; j <= kPairs; ++j) {
    const auto at = static_cast<std::size_t>(j - 1);
    card_pair_.at(static_cast<std::size_t>(placement_.first[at] - 1)) = j;
    card_pair_.at(static_cast<std::size_t>(placement_.second[at] - 1)) = j;
  }
  open_card_ = open_pair_ = second_card_ = second_pair_ = 0;
  running_ = true;
  return setup;
}

PicturePairs::Setup PicturePairs::NewGame(sys::RandomSource& random) {
  return NewGame([&random](int length) { return random.Between(1, length); });
}

PicturePairs::Turn PicturePairs::TurnCard(int position) {
  Turn turn;
  if (comparing_ || CardPair(position) == 0) return turn;
  turn.turned = true;
  turn.effect = kTurnEffect;
  if (open_card_ == 0) {
    open_card_ = position;
    open_pair_ = CardPair(position);
    // Takes the open card out of play, so a second click on it is refused; open_pair_ keeps its
    // pair for Compare. The second card keeps its entry, as comparing_ already blocks clicks.
    card_pair_[static_cast<std::size_t>(position - 1)] = 0;
    return turn;
  }
  second_card_ = position;
  second_pair_ = CardPair(position);
  turn.compare = true;
  comparing_ = true;
  return turn;
}

PicturePairs::Comparison PicturePairs::Compare() {
  Comparison result;
  if (!comparing_ || second_card_ == 0) return result;
  result.done = true;
  result.first = open_card_;
  result.second = second_card_;
  comparing_ = false;
  // Saved before the reset below, since both the match test and putting the first card back into
  // play need it.
  const int first_pair = open_pair_;
  open_card_ = open_pair_ = second_card_ = second_pair_ = 0;
  // A game lost by time meanwhile keeps its cards as they lie.
  if (!running_) return result;

  const auto second_at = static_cast<std::size_t>(result.second - 1);
  result.matched = card_pair_[second_at] == first_pair;
  if (result.matched) {
    card_pair_[second_at] = 0;
    result.effect = kMatchEffect;
  } else {
    card_pair_[static_cast<std::size_t>(result.first - 1)] = first_pair;
    result.effect = kMismatchEffect;
    result.cover = true;
  }
  // Can hold only after a match: a mismatch has just given the first card its pair back.
  if (std::all_of(card_pair_.begin(), card_pair_.end(), [](int pair) { return pair == 0; })) {
    result.won = true;
    result.message = kWonMessage;
    running_ = false;
  }
  return result;
}

// While two cards are being compared their numbers and comparing_ are kept, so that Compare can
// still report them and release the block on new games. A game already won or stopped is left as
// it is.
void PicturePairs::TimeOut() {
  if (!running_) return;
  running_ = false;
  ClearPlay();
  // The open first card of an unfinished turn stays open.
  if (!comparing_) open_card_ = open_pair_ = 0;
}

// Unlike TimeOut it also drops a comparison under way, so a later Compare reports nothing done and
// a new game can start at once.
void PicturePairs::Stop() {
  running_ = false;
  comparing_ = false;
  ClearPlay();
  open_card_ = open_pair_ = second_card_ = second_pair_ = 0;
}

}  // namespace varendal::games::picture_pairs
