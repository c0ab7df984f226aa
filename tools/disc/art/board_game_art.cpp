/*
 * Paints the artwork that the picture-board games share and writes the buttons of their frame as
 * PNG files. DrawBoardGameBackground has to run first, since it yields both the finished
 * background and the copy without the card that LitNewGameArt needs. Both lit functions hand
 * DrawLitInside a callback that goes back to such an earlier copy and draws the lit card or box on
 * it, so the plain look does not lie underneath.
 */
#include "tools/disc/art/board_game_art.h"

#include <string>

#include "platform/gfx/png_file.h"
#include "tools/disc/art/entry_art.h"
#include "tools/disc/board_squares.h"

namespace varendal::disc::art {

gfx::Bitmap DrawBoardGameBackground(Lettering& lettering, int entry, const gfx::Rect& panel,
                                    const gfx::Rect& new_game_area, const std::vector<gfx::Rect>& quiet, Vec moon,
                                    gfx::Bitmap& before_card) {
  // The title over the board, in the strip above the panel and its frame.
  const Box title{static_cast<double>(panel.left), 0, panel.left + 400.0, panel.top - 6.0};
  gfx::Bitmap screen = DrawGameBackdrop(640, 480, quiet, moon);
  // The game's one name, as its menu card says it.
  DrawGameTitle(screen, lettering, EntryArtOf(entry).name, title);
  DrawBoardFrame(screen, panel.left, panel.top);
  // The copy belongs exactly here: the frame must be in it and the plain card must not.
  before_card = screen;
  DrawNewGameCard(screen, lettering, new_game_area, false);
  return screen;
}

gfx::Bitmap LitNewGameArt(Lettering& lettering, const gfx::Bitmap& background, const gfx::Bitmap& before_card,
                          const gfx::Rect& new_game_area, const gfx::Rect& art) {
  gfx::Bitmap lit = background;
  DrawLitInside(lit, new_game_area, [&](gfx::Bitmap& b) {
    b = before_card;
    DrawNewGameCard(b, lettering, new_game_area, true);
  });
  return Crop(lit, art);
}

// Copies pixels one to one from the tile's top left corner, replacing what the panel held. The
// tile is not scaled, so it must be at least as large as each square.
void LayEmptyTiles(gfx::Bitmap& panel, const gfx::Bitmap& empty_tile) {
  for (int n = 1; n <= 64; ++n) {
    const gfx::Rect square = BoardSquare(n);
    for (int y = 0; y < square.height; ++y) {
      for (int x = 0; x < square.width; ++x) panel.set(square.left + x, square.top + y, empty_tile.at(x, y));
    }
  }
}

gfx::Bitmap LitTurnSheet(Lettering& lettering, const gfx::Bitmap& panel, const gfx::Bitmap& before_boxes,
                         std::span<const TurnBoxPlace> boxes) {
  gfx::Bitmap sheet = panel;
  // Every pass works on the same sheet, so boxes lit earlier stay lit although the callback resets
  // its whole working copy.
  for (const TurnBoxPlace& box : boxes) {
    DrawLitInside(sheet, box.area, [&](gfx::Bitmap& b) {
      b = before_boxes;
      DrawTurnBox(b, lettering, box.area, box.player, true);
    });
  }
  return sheet;
}

void WriteFrameButtons(const std::filesystem::path& folder, Lettering& lettering, const char* picture_button_name,
                       const gfx::Rect& picture_button, const gfx::Rect& exit, const gfx::Rect& help) {
  std::string file = picture_button_name;
  file += ".png";
  gfx::WritePng(folder / file, DrawPictureButton(lettering, picture_button.width, picture_button.height));
  WriteExitAndHelpPairs(folder, lettering, exit, help);
}

}  // namespace varendal::disc::art
