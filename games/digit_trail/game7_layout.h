#pragma once

#include "platform/gfx/rect.h"

// Where the controls of the digit trail's screen lie. The screen places them from here and
// the sample disc's artwork is drawn to the same places.
namespace varendal::games::digit_trail::layout {

// In the form's client area (640x480).
inline constexpr gfx::Rect kBackground{0, 0, 640, 480};      // Image3
inline constexpr gfx::Rect kHelpButtons{42, 44, 30, 30};     // out3 over out4
inline constexpr gfx::Rect kScore{122, 45, 55, 28};          // Label4
inline constexpr gfx::Rect kNewGameArt{57, 111, 96, 96};     // Image6, lit, behind Image3
inline constexpr gfx::Rect kNewGameArea{62, 116, 86, 86};    // Label6, the hot spot
inline constexpr gfx::Rect kPictureButton{75, 235, 50, 33};  // Image4
inline constexpr gfx::Rect kExitButtons{69, 370, 50, 50};    // out1 over out2
inline constexpr gfx::Rect kBoardPanel{214, 26, 400, 400};   // pm1

// A cell, the digit pictures (mno1 to mno7) and the marker's look (m11).
inline constexpr int kCell = 20;
inline constexpr gfx::Rect kCellPicture{0, 0, kCell, kCell};

// In the board panel.
inline constexpr gfx::Rect kPanelBackground{0, 0, 400, 400};  // Image1
inline constexpr gfx::Rect kPicture{0, 0, 400, 400};          // m1, stretched

// Cell t (1 to 400, row by row) in the panel.
constexpr gfx::Rect CellRect(int t) { return {kCell * ((t - 1) % 20), kCell * ((t - 1) / 20), kCell, kCell}; }

}  // namespace varendal::games::digit_trail::layout
