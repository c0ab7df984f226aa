#pragma once

#include "platform/gfx/rect.h"

// Where the controls of the clone-and-jump screen lie. The screen places them from here and
// the sample disc's artwork is drawn to the same places.
namespace varendal::games::clone_and_jump::layout {

// In the form's client area (640x480).
inline constexpr gfx::Rect kBackground{0, 0, 640, 480};      // Image3
inline constexpr gfx::Rect kBoardPanel{106, 36, 519, 407};   // pm1
inline constexpr gfx::Rect kPictureButton{30, 64, 50, 33};   // Image4
inline constexpr gfx::Rect kExitButtons{27, 370, 50, 50};    // out1 over out2
inline constexpr gfx::Rect kNewGameArt{13, 165, 80, 80};     // Image6, lit, behind Image3
inline constexpr gfx::Rect kNewGameArea{18, 170, 70, 70};    // Label6, the hot spot

// In the board panel.
inline constexpr gfx::Rect kPanelBackground{0, 0, 519, 407};  // Image1
inline constexpr gfx::Rect kPicture{0, 0, 400, 400};          // m1, stretched
inline constexpr gfx::Rect kHelpButtons{451, 27, 30, 30};     // out3 over out4
inline constexpr gfx::Rect kTurnSheet{413, 197, 109, 227};    // m33: both turn boxes lit
inline constexpr gfx::Rect kTurnBox1{424, 213, 89, 38};       // m11, the first player's
inline constexpr gfx::Rect kTurnBox2{423, 323, 90, 38};       // m12, the second player's
inline constexpr gfx::Rect kCounter1{456, 272, 32, 24};       // Label7
inline constexpr gfx::Rect kCounter2{456, 383, 32, 24};       // Label8

}  // namespace varendal::games::clone_and_jump::layout
