/*
 * Cuts one large picture into 64 tiles that are uncovered square by square. CreateTiles must run
 * once before SetUp, which loads a picture and covers the tiles for each new game. After that,
 * revealing copies a tile's part out of the hidden picture and the owner's cross is drawn over it.
 * The same copy and cross steps paint loose piece images.
 */
#include "games/frame/picture_board.h"

#include "platform/sys/content_error.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "shell/shell.h"

namespace varendal::games {

PictureBoard::PictureBoard(shell::Shell& shell, ui::Control& panel, ui::Image& m1, const BoardPositions& positions)
    : shell_(shell), panel_(panel), m1_(m1), positions_(positions) {
  m1_.SetBounds(0, 0, 400, 400);
  m1_.stretch = true;
}

// The tiles take the four handlers at this moment, so `handlers` must have them set before the
// call. The tag lets a shared handler tell which square it was called for.
void PictureBoard::CreateTiles(const ui::Control& handlers) {
  for (int n = 1; n <= 64; ++n) {
    ui::Image& tile = ui::Create<ui::Image>(panel_, "tile" + std::to_string(n));
    const gfx::Point at = positions_[static_cast<std::size_t>(n - 1)];
    tile.SetBounds(at.x, at.y, kBoardTile, kBoardTile);
    tile.tag = n;
    tile.Hide();
    tile.OnClick = handlers.OnClick;
    tile.OnMouseDown = handlers.OnMouseDown;
    tile.OnMouseMove = handlers.OnMouseMove;
    tile.OnMouseUp = handlers.OnMouseUp;
    tiles_[static_cast<std::size_t>(n - 1)] = &tile;
  }
}

void PictureBoard::SetUp(PicturePool& pool, const ui::Image& empty_look) {
  // The drawn number is kept even if loading fails and the white picture takes its place.
  picture_number_ = pool.Draw(shell_.random());
  gfx::Bitmap picture;
  try {
    shell_.store().LoadPackPicture(kBoardPicturePack, kBoardPicturePrefix, picture_number_, picture);
  } catch (const sys::ContentError& error) {
    // The game is still played, over a plain picture; the error box names the file.
    picture = gfx::Bitmap(400, 400, gfx::MakePixel(255, 255, 255));
    shell_.app().ShowError(error.what());
  }
  m1_.SetPicture(std::move(picture));
  m1_.Hide();
  for (ui::Image* tile : tiles_) {
    tile->AssignPicture(empty_look);
    tile->Show();
    tile->BringToFront();
  }
}

// Copying clears the tile's picture first, which also wipes a cross; reveal a square before
// calling OwnerMark, not after.
void PictureBoard::RevealTile(int square) { CopySquare(tile(square), square); }

namespace {

gfx::Pixel MarkColour(int player) { return player == 1 ? gfx::MakePixel(255, 0, 0) : gfx::MakePixel(255, 255, 0); }

}  // namespace

void PictureBoard::OwnerMark(int square, int player) { DrawCross(tile(square), MarkColour(player)); }

void PictureBoard::PaintPiece(ui::Image& image, int square, int player) const {
  PaintPiece(image, square, MarkColour(player));
}

void PictureBoard::PaintPiece(ui::Image& image, int square, gfx::Pixel mark) const {
  CopySquare(image, square);
  DrawCross(image, mark);
}

// One position serves as the tile's place in the panel and as the source corner in the picture, so
// a tile always shows the part it covers. `square` must be 1 to 64, as it is used as an index
// after subtracting one.
void PictureBoard::CopySquare(ui::Image& image, int square) const {
  image.ClearPicture();
  const gfx::Point at = positions_[static_cast<std::size_t>(square - 1)];
  gfx::Canvas canvas = image.PictureCanvas();
  canvas.CopyRect({0, 0, kBoardTile, kBoardTile}, m1_.picture(), {at.x, at.y, kBoardTile, kBoardTile});
}

void PictureBoard::DrawCross(ui::Image& image, gfx::Pixel colour) {
  gfx::Canvas canvas = image.PictureCanvas();
  canvas.pen.width = 2;
  canvas.pen.style = gfx::Pen::Style::kDot;
  canvas.pen.color = colour;
  // The two strokes cross at (24, 24), the middle of a 48-pixel tile, and run from 12 to 36,
  // leaving a quarter of the tile free on each side.
  canvas.MoveTo(24, 12);
  canvas.LineTo(24, 36);
  canvas.MoveTo(12, 24);
  canvas.LineTo(36, 24);
}

}  // namespace varendal::games
