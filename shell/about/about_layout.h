#pragma once

#include <array>

#include "platform/gfx/rect.h"

// Where the controls of the three about screens lie.
namespace varendal::shell::about::layout {

// The about-the-program picture, a borderless screen of its own size.
namespace about1 {
inline constexpr int kWidth = 340;
inline constexpr int kHeight = 458;
inline constexpr gfx::Rect kImage1{0, 0, 340, 460};
}  // namespace about1

// The about-the-series screen, 640x480 when shown.
namespace about2 {
inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;
inline constexpr gfx::Rect kBackground{0, 0, 640, 480};  // m1
inline constexpr gfx::Rect kCreditsLit{1, 0, 97, 60};    // Image1, behind the background
inline constexpr gfx::Rect kCreditsButton{22, 2, 56, 53};  // Label1
inline constexpr gfx::Rect kExitButtons{34, 399, 50, 50};  // out2 under out1
}  // namespace about2

// The credits screen, 640x480 when shown.
namespace about {
inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;
inline constexpr gfx::Rect kBackground{0, 0, 640, 480};  // Image1
inline constexpr gfx::Rect kStripArea{166, 44, 308, 100};  // pan
inline constexpr int kStripWidth = 1500;                   // m1, the strip picture
inline constexpr int kStripHeight = 60;
inline constexpr gfx::Rect kLinePanel{123, 207, 390, 228};  // Panel4
// The line labels in the panel, from the top down: Label7, Label2 ... Label6, at the tops
// 2, 39, 77, 118, 165 and 200 of the design. Each is as tall as a line of the bold face at
// its size (47 pixels, its descent deep enough for the dots of a final yeh) and keeps the
// design's centre line, so that a line neither loses its dots nor moves; transparent, they
// overlap without hiding each other. The last reaches past the panel's foot, which cuts it
// off as it does any line that lies lower.
inline constexpr std::array<const char*, 6> kLineLabelNames = {"Label7", "Label2", "Label3",
                                                               "Label4", "Label5", "Label6"};
inline constexpr std::array<gfx::Rect, 6> kLineLabels = {{
    {0, -5, 389, 47},
    {0, 34, 390, 47},
    {0, 72, 390, 47},
    {0, 113, 390, 47},
    {0, 160, 390, 47},
    {0, 195, 390, 47},
}};
inline constexpr gfx::Rect kExitButtons{30, 406, 50, 50};  // out2 under out1
}  // namespace about

}  // namespace varendal::shell::about::layout
