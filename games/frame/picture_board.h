#pragma once

#include <array>

#include "games/frame/board_positions.h"
#include "games/frame/picture_pool.h"

namespace varendal::shell {
class Shell;
}
namespace varendal::ui {
class Control;
class Image;
}

namespace varendal::games {

// The 8x8 picture board of a board panel: the game's whole picture in `m1` (400x400,
// stretched, hidden while a game is played) and 64 tiles of 48x48 at the board positions,
// each tagged with its square number. A tile shows the empty look until its square is
// revealed; the revealed tiles together rebuild the picture.
class PictureBoard {
 public:
  // `m1` is the panel's picture image; the tiles are made later by CreateTiles.
  PictureBoard(shell::Shell& shell, ui::Control& panel, ui::Image& m1, const BoardPositions& positions);

  // The 64 tiles "tile1" to "tile64", hidden, in front of the panel's other controls, all
  // sharing the template's mouse handlers (click, down, move, up).
  void CreateTiles(const ui::Control& handlers);

  const BoardPositions& positions() const { return positions_; }
  ui::Image& tile(int square) const { return *tiles_.at(static_cast<std::size_t>(square - 1)); }
  ui::Image& picture() const { return m1_; }
  int picture_number() const { return picture_number_; }

  // A new game's board: the next picture of the pool loaded into `m1`, `m1` hidden, every
  // tile given the empty look, shown and brought to the front. A picture that cannot be
  // loaded is reported in the error box and the game goes on over a plain white one.
  void SetUp(PicturePool& pool, const ui::Image& empty_look);

  // The tile shows its piece of the picture (the 48x48 rectangle at its board position).
  void RevealTile(int square);
  // The owner's dotted cross on a revealed tile: red for player 1, yellow for player 2.
  void OwnerMark(int square, int player);
  // Another 48x48 image shows what the square's tile shows once revealed and marked for
  // `player` (a piece on its way to the square).
  void PaintPiece(ui::Image& image, int square, int player) const;
  // The same with the cross in a colour of the game's own (the drop games' player 2).
  void PaintPiece(ui::Image& image, int square, gfx::Pixel mark) const;

 private:
  void CopySquare(ui::Image& image, int square) const;
  static void DrawCross(ui::Image& image, gfx::Pixel colour);

  shell::Shell& shell_;
  ui::Control& panel_;
  ui::Image& m1_;
  BoardPositions positions_;
  std::array<ui::Image*, 64> tiles_{};
  int picture_number_ = 0;
};

}  // namespace varendal::games
