#pragma once

#include "platform/gfx/rect.h"

// Where the controls of the row-taking screen lie. The screen places them from here and the
// sample disc's artwork is drawn to the same places.
namespace varendal::games::row_taking::layout {

// In the form's client area (640x480).
inline constexpr gfx::Rect kBackground{0, 0, 640, 480};     // Image3
inline constexpr gfx::Rect kNewGameArt{9, 253, 106, 101};   // Image6, lit, behind Image3
inline constexpr gfx::Rect kNewGameArea{43, 274, 41, 57};   // Label6, the hot spot
inline constexpr gfx::Rect kBoardPanel{128, 42, 505, 402};  // pm1
// The exit under the new-game card, in the column left of the board.
inline constexpr gfx::Rect kExitButtons{38, 380, 50, 50};   // out1 over out2

// In the board panel.
inline constexpr gfx::Rect kPanelBackground{0, 0, 505, 402};  // Image1
inline constexpr gfx::Rect kPicture{0, 0, 400, 400};          // m1, stretched
inline constexpr gfx::Rect kSheet{0, 0, 400, 400};            // mt1 (cover) and mt2 (selection), hidden
inline constexpr gfx::Rect kTurnSheet{408, 27, 103, 184};     // m33: both turn boxes lit
inline constexpr gfx::Rect kTurnBox1{412, 33, 93, 77};        // m11, player 1's
inline constexpr gfx::Rect kTurnBox2{412, 125, 90, 82};       // m22, player 2's
// The help button under the turn boxes, in the column right of the board.
inline constexpr gfx::Rect kHelpButtons{443, 240, 30, 30};    // out3 over out4
// The strip of a take: out of sight below the panel until a take places it.
inline constexpr gfx::Rect kStrip{0, 1000, 49, 49};           // m2, red, holding mn2
inline constexpr gfx::Rect kStripPicture{0, 0, 49, 49};       // mn2, filling m2

}  // namespace varendal::games::row_taking::layout
