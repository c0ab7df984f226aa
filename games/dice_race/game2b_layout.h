#pragma once

#include "platform/gfx/rect.h"

// Where the controls of the dice race's board screen lie, in its 640x480 client area. The
// squares, the tokens and the jump arrow are placed by board_squares.h; the board pictures
// of the disc draw the board on the left of the side panel and the panel's plain looks.
namespace varendal::games::dice_race::layout {

inline constexpr gfx::Rect kBackground{0, 0, 640, 480};  // Image1, the board picture
// The board: its 100 squares and the frame round them.
inline constexpr gfx::Rect kBoard{18, 15, 509, 449};
// The side panel to the right of the board.
inline constexpr gfx::Rect kSidePanel{528, 0, 112, 480};
inline constexpr gfx::Rect kTitle{528, 4, 112, 44};
inline constexpr gfx::Rect kMarker{557, 52, 54, 54};          // Image5; Image6 and Image7 hidden
inline constexpr gfx::Rect kDie{578, 127, 23, 25};            // lab1
inline constexpr gfx::Rect kThrowButton{554, 165, 68, 32};    // Image3; its lit look Image8 hidden
inline constexpr gfx::Rect kSquarePicture{528, 215, 112, 190};  // Image2
inline constexpr gfx::Rect kNewGameArt{533, 412, 34, 49};     // Image4, lit, behind Image1
inline constexpr gfx::Rect kNewGameArea{536, 416, 27, 41};    // labnew, the hot spot
inline constexpr gfx::Rect kExitButtons{581, 413, 50, 50};    // out1 over out2

}  // namespace varendal::games::dice_race::layout
