#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/gfx/rect.h"
#include "platform/sys/random_source.h"

namespace varendal::games::picture_pairs {

// Sixteen cards in a 4x4 grid hold eight pairs: the faces are the sixteen pieces of one
// picture, pieces 2j-1 and 2j making pair j. All pairs must be found in two and a half
// minutes.
inline constexpr int kCards = 16;
inline constexpr int kPairs = 8;
inline constexpr int kSeconds = 151;  // the clock's first tick shows 2:30
inline constexpr int kCompareDelayMs = 500;  // the second card shows this long before the comparison

// The board panel pm1 and its cards.
inline constexpr int kBoardWidth = 522;
inline constexpr int kBoardHeight = 400;
inline constexpr int kCardWidth = 122;
inline constexpr int kCardHeight = 92;

// Sound effects and messages of the game.
inline constexpr int kChooseEffect = 31;    // a chooser cell clicked
inline constexpr int kNewGameEffect = 3;    // every new game but the first of the screen
inline constexpr int kTurnEffect = 54;      // a card turned face up
inline constexpr int kMatchEffect = 53;     // the two cards are a pair
inline constexpr int kMismatchEffect = 55;  // they are not: both go face down again
inline constexpr int kTimeOutMessage = 21;
inline constexpr int kWonMessage = 22;
inline constexpr const char* kHelpTopic = "cs02";

// The items: 1 to 25 without 12, 24 in all.
inline constexpr int kItemCount = 24;
bool IsItem(int item);
const std::array<int, kItemCount>& Items();

// The chooser's 5x5 grid, column and row 1 to 5: the item of a cell. Its numbers run down
// the columns (1 to 5 in the first, 6 to 10 in the second, ...); the centre cell is a fixed
// picture and holds no item (0), so the middle column holds 11, 13, 14 and 15.
inline constexpr int kChooserColumns = 5;
inline constexpr int kChooserRows = 5;
int ChooserCellItem(int column, int row);

// Positions 1 to 16 run row by row from the top left. The card at a position, in board
// panel coordinates; piece p of the faces picture is the same rectangle of position p. The
// rows lie at 5, 104, 203 and 302: each a pixel further down than the 98-pixel pitch.
gfx::Rect CardRect(int position);

// Whether two positions are the two halves of one horizontal domino (1-2, 3-4, ... 15-16).
bool SameDomino(int a, int b);

// The index, 1 to L, taken instead of a second card's draw k that lies in the same domino
// as its partner: 8 or more moves back by 4; 7 to 4; 6, 5 and 4 to 3; 3 to 2; 2 and 1 to 1.
// The new index is taken without checking again, so a draw of 1 keeps its position.
int CorrectedIndex(int k);

// Where the cards of one game lie: card 1 of pair j (piece 2j-1) at first[j - 1], card 2
// (piece 2j) at second[j - 1].
struct Placement {
  std::array<int, kPairs> first{};
  std::array<int, kPairs> second{};

  // The pair (1 to 8) of the card at a position, and its piece (1 to 16).
  int PairAt(int position) const;
  int PieceAt(int position) const;
};

// Draws an index 1 to L from the free positions still in the pool.
using IndexDraw = std::function<int(int length)>;

// The placement: the pool holds 1..16 in order; card 1 then card 2 of pair 1, then of pair
// 2, and so on, each take the position at a drawn index, which leaves the pool (the others
// keep their order). A second card's draw that lands in its partner's domino is moved by
// CorrectedIndex.
Placement PlaceCards(const IndexDraw& draw);
Placement PlaceCards(sys::RandomSource& random);

// The memory game without its screen.
//
// The screen drives it so:
//   created             PicturePairs game; (nothing in play; the first game will be silent)
//   Timer4, new game    NewGame; when started: effect 3 if `effect`, load the item's
//                       pictures (LoadItemPictures), arrange the faces (ArrangeFaces) into
//                       m2, cover every card, start the clock at kSeconds. When loading
//                       fails, Stop the game before the error is shown.
//   card click          TurnCard; show the card's face on `turned`, start Timer1 on `compare`
//   Timer1 (500 ms)     stop it, Compare; cover the cards it names, play its effect; on
//                       `won` stop the clock, play a success effect, show kWonMessage
//   clock runs out      (the frame's clock has played the failure effect) TimeOut, show
//                       kTimeOutMessage
//   pointer over card   the hand cursor while Playable
class PicturePairs {
 public:
  struct Setup {
    bool started = false;  // false: two cards are being compared, the request is ignored
    bool effect = false;   // kNewGameEffect sounds: every game but the screen's first
    Placement placement;
  };

  struct Turn {
    bool turned = false;  // false: ignored (comparing, an open card, no game in play)
    int effect = 0;       // kTurnEffect when turned
    // The second card of the turn: start the comparison delay. No card can be turned and no
    // new game started until Compare.
    bool compare = false;
  };

  struct Comparison {
    bool done = false;  // false: nothing was being compared
    bool matched = false;
    int effect = 0;  // kMatchEffect or kMismatchEffect; 0 when the game had ended meanwhile
    int first = 0;   // the two cards compared
    int second = 0;
    bool cover = false;  // turn both face down again (not a pair)
    bool won = false;    // the last pair found
    int message = 0;     // kWonMessage when won
  };

  // A new game: ignored while two cards are being compared. Otherwise the cards are placed,
  // every card is face down and in play, none is open and the game runs.
  Setup NewGame(const IndexDraw& draw);
  Setup NewGame(sys::RandomSource& random);

  // A click on the card at `position`. A card out of play (open, found, or the game over)
  // does nothing; the first card of a turn stays open, the second starts the comparison.
  Turn TurnCard(int position);

  // The comparison, kCompareDelayMs after the second card. A pair stays open; two cards of
  // different pairs go face down and the first is in play again. Finding the last pair wins.
  // When the time ran out meanwhile, the comparison only ends: no effect, no win, the cards
  // stay as they are.
  Comparison Compare();

  // The clock has run out: every card leaves play and the game is lost (kTimeOutMessage). A
  // comparison under way still ends through Compare.
  void TimeOut();

  // Ends the game at once (the item's pictures could not be loaded): no card in play, nothing
  // being compared.
  void Stop();

  // The pair of the face-down card at `position` while it is in play; 0 when it is open,
  // found, or no game is in play.
  int CardPair(int position) const { return card_pair_.at(static_cast<std::size_t>(position - 1)); }
  bool Playable(int position) const { return CardPair(position) != 0; }
  bool comparing() const { return comparing_; }
  bool running() const { return running_; }
  // The open first card of the current turn, 0 for none.
  int open_card() const { return open_card_; }
  const Placement& placement() const { return placement_; }

 private:
  void ClearPlay() { card_pair_.fill(0); }

  Placement placement_;
  std::array<int, kCards> card_pair_{};
  bool comparing_ = false;
  bool running_ = false;
  bool first_game_ = true;
  int open_card_ = 0;
  int open_pair_ = 0;
  int second_card_ = 0;
  int second_pair_ = 0;
};

}  // namespace varendal::games::picture_pairs
