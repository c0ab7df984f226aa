#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/rect.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/shape.h"

// The pictures that the screens of the two-player games on the picture board draw alike
// (the clone-and-jump and the flanking duels), at the places of the screen's layout.
namespace varendal::disc::art {

// A screen's background: the evening (stars kept off the `quiet` rectangles, the moon at
// `moon`), the game's name from its menu entry over the board panel `panel`, the board's
// frame, and the plain new-game card in `new_game_area`. `before_card` gets the picture as
// it is before the card, for the lit card.
gfx::Bitmap DrawBoardGameBackground(Lettering& lettering, int entry, const gfx::Rect& panel,
                                    const gfx::Rect& new_game_area, const std::vector<gfx::Rect>& quiet, Vec moon,
                                    gfx::Bitmap& before_card);
// The lit new-game art: the background with the card lit inside its hot spot, cut to `art`.
gfx::Bitmap LitNewGameArt(Lettering& lettering, const gfx::Bitmap& background, const gfx::Bitmap& before_card,
                          const gfx::Rect& new_game_area, const gfx::Rect& art);

// The empty tile on every square of the board, in a drawing in the board panel's coordinates.
void LayEmptyTiles(gfx::Bitmap& panel, const gfx::Bitmap& empty_tile);

struct TurnBoxPlace {
  gfx::Rect area;
  Player player;
};
// The panel drawing `panel` with every turn box lit (`before_boxes`: the drawing before the
// plain boxes were drawn), identical to it outside the boxes.
gfx::Bitmap LitTurnSheet(Lettering& lettering, const gfx::Bitmap& panel, const gfx::Bitmap& before_boxes,
                         std::span<const TurnBoxPlace> boxes);

// The frame's buttons into `folder`: the picture button as `picture_button_name`.png,
// "out1" and "out2" (the exit pair), "out3" and "out4" (the help pair).
void WriteFrameButtons(const std::filesystem::path& folder, Lettering& lettering, const char* picture_button_name,
                       const gfx::Rect& picture_button, const gfx::Rect& exit, const gfx::Rect& help);

}  // namespace varendal::disc::art
