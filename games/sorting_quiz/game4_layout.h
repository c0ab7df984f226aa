#pragma once

#include <array>

#include "platform/gfx/font_spec.h"
#include "platform/gfx/rect.h"

// Where the controls of the sorting quiz's screen lie. The screen places them from here and
// the sample disc's artwork is drawn to the same places.
namespace varendal::games::sorting_quiz::layout {

// In the form's client area (640x480).
inline constexpr gfx::Rect kBackground{0, 0, 640, 480};     // m1
inline constexpr gfx::Rect kNewGameArt{132, 355, 52, 67};   // Image24, lit, behind m1
inline constexpr gfx::Rect kNewGameArea{138, 361, 40, 55};  // Label6, the hot spot
inline constexpr gfx::Rect kExitButtons{31, 398, 50, 50};   // out1 over out2
inline constexpr gfx::Rect kNameLine{232, 286, 265, 33};    // Label1, and the hidden Label2
// The name line's font: bold blue, of the size at which every letter of a name, its dots
// and hamzas included, stays inside the line's 33 pixels.
inline const gfx::FontSpec kNameFont{"Read01", 14, 0, true, gfx::MakePixel(0, 0, 255)};

// The group buttons Image21 to Image23 (group 1 to 3), lit from the sheet m23 behind m1.
inline constexpr std::array<gfx::Rect, 3> kGroupButtons = {{
    {526, 266, 91, 51},
    {439, 353, 98, 53},
    {259, 399, 97, 47},
}};
inline constexpr gfx::Rect kButtonSheet{218, 249, 408, 219};  // m23

// The lamps Image1 to Image20, lit from the sheet m22 behind m1: Image1 to Image10 count
// the right answers, Image11 to Image20 the wrong ones, each counter in two rows of five.
// A counter's lamps fill as Arabic reads, from the right of its upper row.
inline constexpr gfx::Rect kLampSheet{22, 232, 125, 107};  // m22
inline constexpr int kLampWidth = 21;
inline constexpr int kLampHeight = 20;
inline constexpr int kLampsLeft = 34;       // the left edge of a row's leftmost lamp
inline constexpr int kLampStep = 20;        // from one lamp of a row to the next
inline constexpr int kRightLampsTop = 241;  // the upper row of the right answers
inline constexpr int kWrongLampsTop = 291;

// Lamp n (1 to 20).
constexpr gfx::Rect Lamp(int n) {
  const int counter = (n - 1) / 10;  // 0: right answers, 1: wrong ones
  const int within = (n - 1) % 10;
  const int row = within / 5;
  const int from_right = within % 5;
  return {kLampsLeft + (4 - from_right) * kLampStep, (counter == 0 ? kRightLampsTop : kWrongLampsTop) + row * kLampHeight,
          kLampWidth, kLampHeight};
}

}  // namespace varendal::games::sorting_quiz::layout
