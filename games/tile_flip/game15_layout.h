#pragma once

#include "platform/gfx/rect.h"

// Where the controls of the tile-flipping screen lie. The screen places them from here and
// the sample disc's artwork is drawn to the same places.
namespace varendal::games::tile_flip::layout {

// In the form's client area (640x480).
inline constexpr gfx::Rect kBackground{0, 0, 640, 480};       // Image3
inline constexpr gfx::Rect kNewGameArt{31, 132, 123, 102};    // Image2, lit, behind Image3
inline constexpr gfx::Rect kNewGameArea{65, 150, 49, 57};     // Label2, the hot spot
inline constexpr gfx::Rect kTileTemplate{26, 288, 17, 25};    // Image1, hidden: the tiles' click
inline constexpr gfx::Rect kCover{39, 190, 48, 48};           // ma1, hidden: a covered square
inline constexpr gfx::Rect kClicks{70, 278, 40, 25};          // Label3
inline constexpr gfx::Rect kMinutes{111, 411, 25, 24};        // TL1
inline constexpr gfx::Rect kSeconds{136, 411, 25, 23};        // TL2
inline constexpr gfx::Rect kPictureButton{128, 70, 50, 33};   // Image4
inline constexpr gfx::Rect kBoardPanel{201, 39, 400, 400};    // pm1
// The help pair beside the picture button, the exit pair beside the clock.
inline constexpr gfx::Rect kHelpButtons{50, 72, 30, 30};      // out3 over out4
inline constexpr gfx::Rect kExitButtons{30, 392, 50, 50};     // out1 over out2

// In the board panel.
inline constexpr gfx::Rect kPanelBackground{0, 0, 400, 400};  // Image5: the seams between the tiles
inline constexpr gfx::Rect kPicture{0, 0, 400, 400};          // m1, stretched

}  // namespace varendal::games::tile_flip::layout
