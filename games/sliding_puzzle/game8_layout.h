#pragma once

#include "platform/gfx/rect.h"

// Where the controls of the sliding puzzle's screen lie. The screen places them from here and
// the sample disc's artwork is drawn to the same places.
namespace varendal::games::sliding_puzzle::layout {

// In the form's client area (640x480).
inline constexpr gfx::Rect kBackground{0, 0, 640, 480};    // Image3
inline constexpr gfx::Rect kNewGameArt{9, 57, 83, 107};    // Image5, lit, behind Image3
inline constexpr gfx::Rect kNewGameArea{34, 75, 37, 53};   // Label2, the hot spot
inline constexpr gfx::Rect kShuffleButton{31, 246, 40, 40};  // ma1
inline constexpr gfx::Rect kStillLook{16, 312, 33, 25};    // Image1, hidden: the button's still look
inline constexpr gfx::Rect kAnimationSheet{400, 32, 120, 120};  // ma2, hidden: 3x3 frames of 40x40
inline constexpr gfx::Rect kPreview{527, 44, 75, 74};      // m2, the whole picture stretched
inline constexpr gfx::Rect kMinutes{535, 362, 29, 21};     // tl1, minutes and ":"
inline constexpr gfx::Rect kSeconds{563, 362, 24, 21};     // tl2
inline constexpr gfx::Rect kBoardPanel{96, 40, 400, 400};  // pm1, black
inline constexpr gfx::Rect kExitButtons{27, 391, 50, 50};  // out1 over out2

// In the board panel.
inline constexpr gfx::Rect kPicture{-2, 0, 402, 400};  // m1, stretched

}  // namespace varendal::games::sliding_puzzle::layout
