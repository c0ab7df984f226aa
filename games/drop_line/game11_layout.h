#pragma once

#include <array>

#include "platform/gfx/rect.h"

// Where the controls of the four-in-a-row screen lie. The screen places them from here and
// the sample disc's artwork is drawn to the same places.
namespace varendal::games::drop_line::layout::game11 {

// In the form's client area (640x480).
inline constexpr gfx::Rect kBackground{0, 0, 640, 480};   // Image3
inline constexpr gfx::Rect kNewGameArt{2, 140, 92, 140};  // mnew, lit, behind Image3
inline constexpr gfx::Rect kNewGameArea{25, 178, 49, 68}; // Label2, the hot spot
// lup1 to lup8: the column buttons above the board.
inline constexpr std::array<gfx::Rect, 8> kColumnButtons = {{{96, 12, 54, 26},
                                                             {152, 12, 54, 26},
                                                             {200, 12, 54, 26},
                                                             {250, 12, 54, 26},
                                                             {301, 12, 54, 26},
                                                             {350, 12, 54, 26},
                                                             {400, 12, 54, 26},
                                                             {448, 12, 54, 26}}};
inline constexpr gfx::Rect kTileTemplate{26, 288, 17, 25};  // Image1, hidden
inline constexpr gfx::Rect kCover{31, 318, 40, 40};         // ma1, hidden: an open square's look
inline constexpr gfx::Rect kFallingPiece{64, 8, 48, 48};    // ma2, hidden
inline constexpr gfx::Rect kTurnSheet{516, 209, 110, 131};  // mm3: both turn boxes lit, behind Image3
inline constexpr gfx::Rect kTurnBox1{523, 220, 93, 56};     // mm1, player 1's
inline constexpr gfx::Rect kTurnBox2{523, 276, 91, 56};     // mm2, player 2's
inline constexpr gfx::Rect kPictureButton{23, 79, 50, 33};  // Image2
inline constexpr gfx::Rect kStarter{3, 32, 77, 25};         // mk1, hidden
inline constexpr gfx::Rect kBoardPanel{100, 45, 400, 400};  // pm1
// The exit below the new-game card; help in the right-hand column under the turn boxes.
inline constexpr gfx::Rect kExitButtons{23, 380, 50, 50};   // out1 over out2
inline constexpr gfx::Rect kHelpButtons{555, 372, 30, 30};  // out3 over out4

// In the board panel.
inline constexpr gfx::Rect kPicture{0, 0, 400, 400};  // m1, stretched

}  // namespace varendal::games::drop_line::layout::game11
