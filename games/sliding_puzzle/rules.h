#pragma once

#include <array>
#include <vector>

#include "content/content_store.h"
#include "games/frame/picture_pool.h"
#include "platform/gfx/rect.h"
#include "platform/sys/random_source.h"

namespace varendal::games::sliding_puzzle {

// A picture cut into 16 tiles of 98x98 on a 4x4 grid of slots; tile t's home is slot t and
// tile 16 is the blank.
inline constexpr int kTiles = 16;
inline constexpr int kBlank = 16;
inline constexpr int kTileSize = 98;

// The picture puzzles' pictures (picture_pool.h).
inline constexpr int kPictureCount = kPuzzlePictureCount;
inline constexpr const char* kPicturePack = kPuzzlePicturePack;
inline constexpr const char* kPicturePrefix = kPuzzlePicturePrefix;

// Record s (two 8-character fields) is the (left, top) of slot s on the board and, in the
// picture's own pixels, the corner of the part of the picture that belongs to slot s.
inline constexpr const char* kSlotPositionsTable = "data2\\data004";
// Record s (two fields) is the first and the last index, counted from 0, of slot s's list of
// neighbours among the fields of kNeighbourListsTable.
inline constexpr const char* kNeighbourRangesTable = "data2\\data006";
// A run of 8-character fields, each a slot number.
inline constexpr const char* kNeighbourListsTable = "data2\\data005";

inline constexpr int kShuffleEffect = 51;
inline constexpr int kSlideEffect = 52;
inline constexpr int kSolvedMessage = 17;

// Slot s at index s - 1.
using SlotPositions = std::array<gfx::Point, kTiles>;
// The slots a tile in slot s may slide to, in the order of the disc's list.
using SlotNeighbours = std::array<std::vector<int>, kTiles>;

// Raise ContentError naming the table when it holds fewer than 16 slots, a field is not a
// number, a list runs backwards or past the end of the lists, or names no slot of the grid.
SlotPositions ReadSlotPositions(const content::NumberTable& positions);
SlotNeighbours ReadSlotNeighbours(const content::NumberTable& ranges, const content::NumberTable& lists);

struct PuzzleTables {
  SlotPositions positions;
  SlotNeighbours neighbours;
};
PuzzleTables LoadPuzzleTables(const content::ContentStore& store);

// The sliding puzzle without its screen: where every tile stands, the shuffle over the free
// slots, slides into the blank along the disc's neighbour lists, and the solved test.
class SlideGame {
 public:
  struct Move {
    bool moved = false;   // the tile and the blank changed places (effect kSlideEffect)
    bool solved = false;  // every tile home: the round is over (message kSolvedMessage)
  };

  explicit SlideGame(PuzzleTables tables);

  const SlotPositions& positions() const { return tables_.positions; }
  const std::vector<int>& neighbours(int slot) const { return tables_.neighbours.at(Index(slot)); }
  // The 98x98 rectangle of slot s, on the board and in the picture alike.
  gfx::Rect SlotRect(int slot) const;

  // The next picture of the pool (every picture once before any repeats).
  int DrawPicture(sys::RandomSource& random) { return pool_.Draw(random); }
  const PicturePool& pool() const { return pool_; }

  // A new round: running, and shuffled.
  void NewRound(sys::RandomSource& random);
  // While a round runs: tiles 1 to 16 in turn each take a uniformly chosen one of the slots
  // still free, in ascending order. Some arrangements cannot be solved. False, and nothing
  // changes, when no round runs.
  bool Shuffle(sys::RandomSource& random);
  // Whether the blank stands in one of the slots next to the tile's slot (never for the
  // blank itself).
  bool CanSlide(int tile) const;
  // A click on a tile while a round runs: the tile and the blank change places if it can
  // slide; then, moved or not, every tile home ends the round. A round that the shuffle
  // solved is noticed here, at the first click.
  Move Slide(int tile);
  bool Solved() const;

  bool running() const { return running_; }
  int slot_of(int tile) const { return tile_slot_.at(Index(tile)); }
  int tile_in(int slot) const;

  // Puts the tiles where a test wants them: tile t in slots[t - 1], a round running.
  void Arrange(const std::array<int, kTiles>& slots);

 private:
  static std::size_t Index(int n) { return static_cast<std::size_t>(n - 1); }

  PuzzleTables tables_;
  PicturePool pool_{kPictureCount};
  std::array<int, kTiles> tile_slot_{};
  bool running_ = false;
};

// The clock that counts up from the start of a round: each tick adds a second and gives
// the minutes and seconds to show; the tick that shows 60 minutes starts the count again
// from 0.
class SlideClock {
 public:
  struct Reading {
    int minutes = 0;
    int seconds = 0;
  };
  void Reset() { elapsed_ = 0; }
  Reading Tick();
  int elapsed() const { return elapsed_; }

 private:
  int elapsed_ = 0;
};

// The shuffle button's animation: nine frames of 40x40 in a 3x3 sheet, played in reading
// order, one a tick.
class ShuffleAnimation {
 public:
  static constexpr int kFrameSize = 40;
  static constexpr int kFrames = 9;
  void Restart() { frame_ = 0; }
  // The next frame's rectangle in the sheet.
  gfx::Rect Next();
  int frame() const { return frame_; }

 private:
  int frame_ = 0;
};

}  // namespace varendal::games::sliding_puzzle
