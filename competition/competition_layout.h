#pragma once

#include "platform/gfx/bitmap.h"
#include "platform/gfx/rect.h"

// Where the controls of the competition's way in lie: the player-count screen, the rooms
// hub's button bar, the difficulty screen and the two name screens. The screens place
// their controls from here and the sample disc's artwork is drawn to the same places.
namespace varendal::competition::layout {

// Player-count screen `Tlab11`, client 480x360.
namespace lab1 {
inline constexpr int kWidth = 480, kHeight = 360;
inline constexpr gfx::Rect kBackground{0, 0, 480, 360};  // Image1
inline constexpr gfx::Rect kOnePlayer{267, 70, 87, 37};  // lab1, the "1 player" click area
inline constexpr gfx::Rect kTwoPlayers{265, 242, 87, 38};  // lab2
inline constexpr gfx::Rect kOnePlayerLook1{267, 69, 86, 40};  // m1
inline constexpr gfx::Rect kOnePlayerLook2{267, 70, 86, 40};  // m2
inline constexpr gfx::Rect kTwoPlayersLook1{266, 241, 86, 40};  // m3
inline constexpr gfx::Rect kTwoPlayersLook2{266, 241, 86, 40};  // m4
inline constexpr gfx::Rect kExitButtons{70, 240, 50, 50};  // out2 under out1
}  // namespace lab1

// Rooms hub `TForm1`, 640x480: the film above a 644x40 button bar.
namespace unit1 {
inline constexpr int kWidth = 640, kHeight = 480;
inline constexpr gfx::Rect kBar{0, 440, 644, 40};             // Panel2
inline constexpr gfx::Rect kFilmPanel{0, 0, 640, 440};        // Panel1, the space above the bar
inline constexpr gfx::Rect kQuestionsArea{120, 104, 441, 265};  // Label1, in the film panel
// In the bar.
inline constexpr gfx::Rect kBarPicture{0, 0, 644, 40};       // Image1, and its lit copy m2
inline constexpr gfx::Rect kNextRoom{4, -1, 53, 40};         // Image2
inline constexpr gfx::Rect kQuestions{342, 0, 56, 39};       // Image4
inline constexpr gfx::Rect kHighScore{460, 0, 48, 38};       // Image6
inline constexpr gfx::Rect kPreviousRoom{582, -1, 54, 39};   // Image8
inline constexpr gfx::Rect kExitButtons{83, 6, 32, 32};      // out2 under out1
}  // namespace unit1

// Difficulty screen `TForm4`, client 499x374.
namespace unit4 {
inline constexpr int kWidth = 499, kHeight = 374;
inline constexpr gfx::Rect kBackground{0, 0, 499, 374};  // Image1
inline constexpr gfx::Rect kLitStrip{41, 206, 393, 129};  // mm5, behind the background
inline constexpr gfx::Rect kEasy{321, 220, 41, 40};       // mm1
inline constexpr gfx::Rect kMedium{169, 218, 50, 40};     // mm2
inline constexpr gfx::Rect kHard{60, 222, 40, 38};        // mm3
inline constexpr gfx::Rect kStart{254, 281, 72, 49};      // mm4
// The words beside the hot spots (clicking a word clicks its hot spot).
inline constexpr gfx::Rect kEasyWord{367, 226, 56, 28};   // ll1
inline constexpr gfx::Rect kMediumWord{224, 224, 64, 28}; // ll2
inline constexpr gfx::Rect kHardWord{105, 226, 56, 28};   // ll3
inline constexpr gfx::Rect kStartWord{330, 292, 80, 28};  // ll4
inline constexpr gfx::Rect kRoomPicture{179, 52, 145, 107};  // m1
inline constexpr gfx::Rect kExitButtons{55, 272, 50, 50};    // out2 under out
}  // namespace unit4

// One-player name screen `Tsear`, client 439x353.
namespace search {
inline constexpr int kWidth = 439, kHeight = 353;
inline constexpr gfx::Rect kBackground{0, 0, 439, 353};   // Image1
inline constexpr gfx::Rect kStartLit{239, 226, 136, 69};  // m1
inline constexpr gfx::Rect kStart{253, 238, 124, 51};     // mf
inline constexpr gfx::Rect kExitButtons{77, 232, 50, 50};  // out2 under out1
inline constexpr gfx::Rect kName{143, 139, 158, 27};      // Label1
inline constexpr gfx::Rect kBuffer{103, 316, 160, 28};    // me1, moved out of view
}  // namespace search

// Two-player name screen `Tsear2`, client 598x400.
namespace search2 {
inline constexpr int kWidth = 598, kHeight = 400;
inline constexpr gfx::Rect kBackground{0, 0, 598, 400};   // Image1
inline constexpr gfx::Rect kStartLit{352, 250, 160, 80};  // m1
inline constexpr gfx::Rect kFirstFieldArea{187, 340, 77, 33};  // Label1
inline constexpr gfx::Rect kStart{360, 266, 148, 55};     // mf
inline constexpr gfx::Rect kExitButtons{111, 258, 50, 50};  // out2 under out1
inline constexpr gfx::Rect kName1{329, 181, 158, 27};     // Lab1, the first player's (right)
inline constexpr gfx::Rect kName2{115, 181, 158, 27};     // Lab2, the second player's (left)
inline constexpr gfx::Rect kBuffer1{353, 356, 159, 27};   // me1
inline constexpr gfx::Rect kBuffer2{115, 356, 159, 27};   // me2
}  // namespace search2

// One-player question screen `TFRM12`, 640x480; the two-player screen shares most places.
namespace unit12 {
inline constexpr int kWidth = 640, kHeight = 480;
inline constexpr gfx::Rect kBackground{0, 0, 640, 480};   // m1
inline constexpr gfx::Rect kQuestion{62, 178, 519, 54};   // l9
inline constexpr gfx::Rect kAnswers[3] = {{14, 247, 561, 51}, {14, 303, 561, 51}, {15, 361, 561, 51}};  // l10-l12
inline constexpr gfx::Rect kButtons[3] = {{580, 247, 55, 45}, {580, 301, 55, 45}, {580, 354, 55, 45}};  // l5-l7
// The strips mm1..mm4 of the three buttons' looks (lit, correct, wrong, right answer) lie so
// that each button's look stands under the button: at (4, 5), (4, 59), (4, 112) in the strip.
inline constexpr gfx::Rect kButtonStrip{576, 242, 64, 162};
inline constexpr gfx::Rect kSeconds{287, 101, 29, 32};        // l17
inline constexpr gfx::Rect kProgress{210, 140, 180, 23};      // m6
inline constexpr gfx::Rect kFullProgress{210, 139, 180, 24};  // m66
inline constexpr gfx::Rect kSkip{402, 128, 33, 34};           // Label1
inline constexpr gfx::Rect kSkipLit{397, 125, 44, 41};        // Image1
inline constexpr gfx::Rect kExitButtons{15, 416, 50, 50};     // out2 under out1
inline constexpr gfx::Rect kPanel{44, 57, 137, 105};          // p1; p2, p3 and the score board's picture fill it
// The score board's counts inside the panel: answered, correct, wrong (l14, l15, l16), each
// beside its word on the board's picture.
inline constexpr gfx::Rect kCounts[3] = {{8, 6, 46, 30}, {8, 38, 46, 30}, {8, 70, 46, 30}};
inline constexpr gfx::Rect kCharacter{447, 48, 160, 120};   // ani
inline constexpr gfx::Rect kDecoration{6, 7, 26, 230};      // Image3, room 4 only
inline constexpr int kPopUpParkedTop = 1000;                // labcamov while hidden
}  // namespace unit12

// Two-player question screen `TFRM122`, 640x480: unit12's places except these.
namespace unit122 {
inline constexpr gfx::Rect kQuestion{60, 178, 523, 54};  // l9
inline constexpr gfx::Rect kAnswers[3] = {{14, 248, 562, 51}, {15, 304, 562, 51}, {15, 359, 562, 51}};  // l10-l12
inline constexpr gfx::Rect kButtons[3] = {{580, 247, 54, 45}, {580, 301, 54, 45}, {580, 354, 54, 45}};  // l5-l7
inline constexpr gfx::Point kTurnMarker{253, 55};  // Image2, sized to its picture
inline constexpr int kMarkerWidth = 33, kMarkerHeight = 25;  // ml1, ml2
}  // namespace unit122

}  // namespace varendal::competition::layout

namespace varendal::competition {
// The name labels' background: the classic button highlight, white.
inline constexpr gfx::Pixel kNameLabelColor = gfx::MakePixel(255, 255, 255);
}  // namespace varendal::competition
