#pragma once

#include "platform/gfx/rect.h"

// Where the controls of the peg-jumping screen lie. The screen places them from here and
// the sample disc's artwork is drawn to the same places.
namespace varendal::games::peg_solitaire::layout {

// In the form's client area (640x480).
inline constexpr gfx::Rect kBackground{0, 0, 640, 480};      // Image3
inline constexpr gfx::Rect kLitSheet{18, 39, 95, 267};       // Image5: the left column lit, behind Image3
inline constexpr gfx::Rect kDiagonalButton{32, 83, 73, 32};  // mn1, rule 1
inline constexpr gfx::Rect kStraightButton{32, 114, 73, 31}; // mn2, rule 2
inline constexpr gfx::Rect kNewGameButton{30, 200, 71, 89};  // mn3
inline constexpr gfx::Rect kStraightPiece{12, 280, 46, 45};  // Image1, hidden: rule 2's piece
inline constexpr gfx::Rect kDiagonalPiece{0, 328, 49, 41};   // Image2, hidden: rule 1's piece
inline constexpr gfx::Rect kRulePiece{79, 262, 48, 48};      // ma1, hidden: the current rule's piece
inline constexpr gfx::Rect kPiecesLeft{562, 75, 43, 33};     // Label4
inline constexpr gfx::Rect kMinutes{562, 333, 23, 22};       // lt2
inline constexpr gfx::Rect kSeconds{585, 333, 23, 21};       // lt1
inline constexpr gfx::Rect kPictureButton{560, 136, 50, 33}; // Image4
inline constexpr gfx::Rect kBoardPanel{129, 36, 400, 400};   // pm1
// The exit pair under the left column, the help pair under the clock.
inline constexpr gfx::Rect kExitButtons{41, 372, 50, 50};    // out1 over out2
inline constexpr gfx::Rect kHelpButtons{570, 392, 30, 30};   // out3 over out4

// In the board panel.
inline constexpr gfx::Rect kPanelBackground{0, 0, 400, 400}; // Image7: the seams and the empty squares
inline constexpr gfx::Rect kPicture{0, 0, 400, 400};         // m1, stretched

}  // namespace varendal::games::peg_solitaire::layout
