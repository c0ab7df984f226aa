#pragma once

#include "platform/gfx/rect.h"

// Where the controls of the picture pairs game screen lie. The screen places them from here
// and the sample disc's artwork is drawn to the same places. The cards' places in the board
// panel are CardRect of the rules.
namespace varendal::games::picture_pairs::board_layout {

// In the form's client area (640x480).
inline constexpr gfx::Rect kBackground{0, 0, 640, 480};    // Image1
inline constexpr gfx::Rect kBoardPanel{94, 60, 522, 400};  // pm1
inline constexpr gfx::Rect kTitle{224, 6, 262, 36};        // Image2: the item's title bitmap
// The clock, right-aligned in the bold display font: minutes and ":", then the seconds.
inline constexpr gfx::Rect kMinutes{18, 281, 28, 32};  // TL1
inline constexpr gfx::Rect kSeconds{46, 279, 32, 32};  // TL2
inline constexpr int kClockFontPoints = 21;
// The left column beside the board: help, new game, the clock, exit.
inline constexpr gfx::Rect kHelpButtons{32, 72, 30, 30};    // out3 over out4
inline constexpr gfx::Rect kNewGameArt{7, 140, 80, 80};     // Image3, lit, behind Image1
inline constexpr gfx::Rect kNewGameArea{12, 145, 70, 70};   // Label5, the hot spot
inline constexpr gfx::Rect kExitButtons{22, 392, 50, 50};   // out1 over out2

// In the board panel: the arranged faces (m2) behind the board with the backs (m1).
inline constexpr gfx::Rect kBoard{0, 0, 522, 400};

}  // namespace varendal::games::picture_pairs::board_layout
