#pragma once

#include "games/drop_line/game11_layout.h"

// Where the controls of the three-in-a-row screen lie: the column buttons and the board as
// on the four-in-a-row screen, its own new-game card and hidden images, and no turn boxes.
namespace varendal::games::drop_line::layout::game12 {

inline constexpr gfx::Rect kBackground = game11::kBackground;  // Image3
inline constexpr gfx::Rect kNewGameArt{1, 154, 90, 116};       // mnew, lit, behind Image3
inline constexpr gfx::Rect kNewGameArea{24, 184, 49, 60};      // Label2, the hot spot
inline constexpr auto kColumnButtons = game11::kColumnButtons; // lup1 to lup8
inline constexpr gfx::Rect kTileTemplate = game11::kTileTemplate;  // Image1, hidden
inline constexpr gfx::Rect kFallingPiece{8, 320, 48, 48};      // ma2, hidden
inline constexpr gfx::Rect kCover{47, 318, 40, 40};            // ma1, hidden
inline constexpr gfx::Rect kStarter{19, -8, 77, 25};           // mk1, hidden
inline constexpr gfx::Rect kPictureButton{24, 88, 50, 33};     // Image2
inline constexpr gfx::Rect kBoardPanel = game11::kBoardPanel;  // pm1
inline constexpr gfx::Rect kExitButtons = game11::kExitButtons;  // out1 over out2
// Help in the right-hand column, under the players' legend.
inline constexpr gfx::Rect kHelpButtons{555, 372, 30, 30};  // out3 over out4
// The legend of the two players' pieces in the right-hand column (art only).
inline constexpr gfx::Rect kLegend1{516, 220, 110, 56};
inline constexpr gfx::Rect kLegend2{516, 280, 110, 56};

inline constexpr gfx::Rect kPicture = game11::kPicture;  // m1, stretched

}  // namespace varendal::games::drop_line::layout::game12
