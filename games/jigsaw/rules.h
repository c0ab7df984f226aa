#pragma once

#include <array>
#include <vector>

#include "content/content_store.h"
#include "games/frame/picture_pool.h"
#include "platform/gfx/rect.h"
#include "platform/sys/random_source.h"

namespace varendal::games::jigsaw {

// A picture cut into 25 square pieces of 78x78, to be put together against the clock.
inline constexpr int kPieces = 25;
inline constexpr int kPieceSize = 78;
inline constexpr int kSeconds = 300;  // five minutes

// The picture puzzles' pictures (picture_pool.h).
inline constexpr int kPictureCount = kPuzzlePictureCount;
inline constexpr const char* kPicturePack = kPuzzlePicturePack;
inline constexpr const char* kPicturePrefix = kPuzzlePicturePrefix;

// The (left, top) of the 25 places: record j of this table, two 8-character fields.
inline constexpr const char* kPlacesTable = "data2\\data023";

// The closing messages: every piece on its own place, a piece out of place, time out.
inline constexpr int kWonMessage = 1;
inline constexpr int kLostMessage = 2;
inline constexpr int kTimeOutMessage = 16;

// Place j at index j - 1. The same corner locates piece j inside the picture, so place j is
// piece j's own place.
using Places = std::array<gfx::Point, kPieces>;

// Raise ContentError naming the table when it holds fewer than 25 places or a field is not
// a number.
Places ReadPlaces(const content::NumberTable& table);
Places LoadPlaces(const content::ContentStore& store);

// Where a lifted piece comes from: the tray, or a place 1 to 25.
inline constexpr int kTray = 0;

// The jigsaw without its screen. One piece at a time is offered in the tray, drawn from an
// offer pool so that changing goes through every unplaced piece before any comes again; a
// piece dragged from the tray lies on any empty place, and placed pieces can be moved to
// other empty places while pieces are left. After the last piece the puzzle is won when
// every place holds its own piece.
class Jigsaw {
 public:
  struct Offer {
    bool made = false;    // false: not running or no piece left, nothing changed
    bool effect = false;  // the offer sounds (every offer but a new puzzle's first)
    int piece = 0;
  };
  enum class Verdict { kNone, kWon, kLost };
  struct Drop {
    int place = 0;  // where the piece now lies; 0: refused, it goes back where it came from
    Verdict verdict = Verdict::kNone;
    int message = 0;  // the verdict's message
    Offer next;       // after a piece from the tray: the tray's next piece
  };

  explicit Jigsaw(const Places& places) : places_(places) {}

  const Places& places() const { return places_; }
  gfx::Rect PlaceRect(int place) const;

  // The next picture of the pool (every picture once before any repeats).
  int DrawPicture(sys::RandomSource& random) { return pool_.Draw(random); }
  const PicturePool& pool() const { return pool_; }

  // A new puzzle: every place empty, all 25 pieces unplaced and in the offer pool, running;
  // then the first offer, which makes no sound.
  Offer NewGame(sys::RandomSource& random);

  // The change button: another piece of the offer pool in the tray; once the pool is used
  // up it is every unplaced piece again.
  Offer Change(sys::RandomSource& random) { return MakeOffer(random); }

  // Whether a piece can be picked up from the tray or a place: while running with pieces
  // left, and from a place only when it holds a piece.
  bool CanLift(int source) const;

  // Drops the piece lifted from `source` at `point` (board coordinates): onto the first
  // place, in order 1 to 25, that holds the point strictly inside and is empty. From a
  // place the piece moves; from the tray it is placed and the next piece is offered, and
  // after the last piece comes the verdict.
  Drop DropAt(int source, gfx::Point point, sys::RandomSource& random);

  // The clock has run out: the puzzle stops (message kTimeOutMessage).
  void TimeOut() { running_ = false; }

  bool running() const { return running_; }
  int pieces_left() const { return pieces_left_; }
  // The piece in the tray; 0 once every piece has been placed.
  int offered() const { return offered_; }
  // The piece lying on a place (1 to 25), 0 for none.
  int content(int place) const { return contents_.at(static_cast<std::size_t>(place - 1)); }
  bool occupied(int place) const { return content(place) != 0; }
  // The pieces not yet placed from the tray, ascending (the one in the tray among them).
  const std::vector<int>& unplaced() const { return unplaced_; }
  // The pieces that may still be offered before the pool is refilled.
  const std::vector<int>& offer_pool() const { return offer_pool_; }

 private:
  Offer MakeOffer(sys::RandomSource& random);
  int PlaceAt(gfx::Point point) const;
  Verdict Judge() const;

  Places places_;
  PicturePool pool_{kPictureCount};
  std::array<int, kPieces> contents_{};
  std::vector<int> unplaced_;
  std::vector<int> offer_pool_;
  int pieces_left_ = 0;
  int offered_ = 0;
  bool running_ = false;
  bool first_offer_ = false;  // the first offer of a puzzle is silent
};

}  // namespace varendal::games::jigsaw
