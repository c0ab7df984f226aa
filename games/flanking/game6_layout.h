#pragma once

#include "platform/gfx/rect.h"

// Where the controls of the flanking screen lie. The screen places them from here and the
// sample disc's artwork is drawn to the same places.
namespace varendal::games::flanking::layout {

// In the form's client area (640x480).
inline constexpr gfx::Rect kBackground{0, 0, 640, 480};      // Image3
inline constexpr gfx::Rect kBoardPanel{106, 36, 523, 399};   // pm1
inline constexpr gfx::Rect kPictureButton{30, 64, 50, 33};   // Image4
inline constexpr gfx::Rect kExitButtons{27, 370, 50, 50};    // out1 over out2
// The new-game card where the clone-and-jump screen has it, in the column left of the board.
inline constexpr gfx::Rect kNewGameArt{13, 165, 80, 80};     // Image6, lit, behind Image3
inline constexpr gfx::Rect kNewGameArea{18, 170, 70, 70};    // Label6, the hot spot

// In the board panel.
inline constexpr gfx::Rect kPanelBackground{0, 0, 523, 399};  // Image1
inline constexpr gfx::Rect kPicture{0, 0, 400, 400};          // m1, stretched
inline constexpr gfx::Rect kHelpButtons{451, 27, 30, 30};     // out3 over out4
inline constexpr gfx::Rect kTurnSheet{411, 133, 119, 250};    // mm3: both turn boxes lit
inline constexpr gfx::Rect kTurnBox1{426, 150, 84, 37};       // mm11, player 1's
inline constexpr gfx::Rect kTurnBox2{427, 273, 86, 33};       // mm12, player 2's
inline constexpr gfx::Rect kStock1{424, 200, 48, 48};         // m11, a player-1 piece
inline constexpr gfx::Rect kStock2{423, 324, 48, 48};         // m22, a player-2 piece
inline constexpr gfx::Rect kCounter1{486, 207, 32, 24};       // Label7, beside player 1's stock
inline constexpr gfx::Rect kCounter2{486, 330, 32, 24};       // Label5, beside player 2's stock
inline constexpr gfx::Rect kFlyingPanel{0, 0, 49, 49};        // m2, hidden until a piece flies
inline constexpr gfx::Rect kFlyingPiece{0, 0, 48, 48};        // mn2 in m2

}  // namespace varendal::games::flanking::layout
