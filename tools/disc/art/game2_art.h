#pragma once

#include <filesystem>

#include "platform/gfx/bitmap.h"
#include "tools/disc/art/lettering.h"

namespace varendal::disc {

// The dice race's artwork, drawn to games/dice_race/game2_layout.h and game2b_layout.h:
// under "art/Tfgame2/" the chooser's picture with both boards where its hot spots lie and
// its exit pair; under "art/Tfgame2b/" the board screen's throw button (Image3) and its lit
// look (Image8), the players' turn markers (Image6, Image7), the arrowheads mv1 to mv4, the
// tokens m1 and m2, the lit new-game art (Image4) and the exit pair. (The board screen's
// background is the board picture of the disc's content.) Needs the display fonts.
void BuildGame2Art(const std::filesystem::path& disc);

namespace art {

// The board screen's picture without its board: the evening of the game screens and the
// side panel in its plain looks (the title, the well of the turn marker, the die's tile,
// the throw button, the well of the square pictures, the new-game card). `before_button`
// (if given) gets it as it is before the throw button.
gfx::Bitmap DrawDiceScreenGround(Lettering& lettering, gfx::Bitmap* before_button = nullptr);

}  // namespace art
}  // namespace varendal::disc
