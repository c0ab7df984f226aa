#pragma once

#include "platform/gfx/rect.h"

// Where the controls of the dice race's board chooser lie, in its 500x365 client area. The
// chooser's picture shows each board where its hot spot lies.
namespace varendal::games::dice_race::chooser_layout {

inline constexpr int kWidth = 500;
inline constexpr int kHeight = 365;
inline constexpr gfx::Rect kBackground{0, 0, kWidth, kHeight};  // Image1
inline constexpr gfx::Rect kBoard1{276, 78, 153, 97};            // Label2, tag 1
inline constexpr gfx::Rect kBoard2{73, 189, 155, 99};            // Label1, tag 2
inline constexpr gfx::Rect kExitButtons{387, 262, 50, 50};       // out1 over out2

}  // namespace varendal::games::dice_race::chooser_layout
