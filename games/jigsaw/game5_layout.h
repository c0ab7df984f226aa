#pragma once

#include "platform/gfx/rect.h"

// Where the controls of the jigsaw screen lie. The screen places them from here and the
// sample disc's artwork is drawn to the same places.
namespace varendal::games::jigsaw::layout {

// In the form's client area (640x480).
inline constexpr gfx::Rect kBackground{0, 0, 640, 480};     // Image3
inline constexpr gfx::Rect kNewGameArt{33, 172, 49, 65};    // Image6, lit, behind Image3
inline constexpr gfx::Rect kNewGameArea{37, 176, 41, 57};   // Label6, the hot spot
inline constexpr gfx::Rect kExitButtons{33, 396, 50, 50};   // out1 over out2
inline constexpr gfx::Rect kPreview{23, 54, 70, 70};        // m2, the whole picture stretched
inline constexpr gfx::Rect kMinutes{29, 316, 27, 24};       // tl1, minutes and ":"
inline constexpr gfx::Rect kSeconds{56, 316, 30, 24};       // tl2
inline constexpr gfx::Rect kBoardPanel{112, 37, 512, 404};  // pm1

// In the board panel.
inline constexpr gfx::Rect kChangeArt{414, 186, 95, 55};       // Image4, lit, behind Image1
inline constexpr gfx::Rect kPanelBackground{0, 0, 512, 404};   // Image1
inline constexpr gfx::Rect kPicture{0, 0, 400, 400};           // m1, stretched
inline constexpr gfx::Rect kTray{422, 95, 78, 78};             // m22, the offered piece
inline constexpr gfx::Rect kChangeButton{429, 199, 67, 32};    // Label5, the hot spot
inline constexpr gfx::Rect kHelpButtons{449, 10, 30, 30};      // out3 over out4

}  // namespace varendal::games::jigsaw::layout
