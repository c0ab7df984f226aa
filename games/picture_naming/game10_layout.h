#pragma once

#include <array>

#include "platform/gfx/rect.h"

// Where the controls of the picture naming quiz's screen lie. The screen places them from
// here and the sample disc's artwork is drawn to the same places.
namespace varendal::games::picture_naming::layout {

// In the form's client area (640x480).
inline constexpr gfx::Rect kBackground{0, 0, 640, 480};   // m1
inline constexpr gfx::Rect kPicture{30, 39, 400, 400};    // m2, the question picture stretched
inline constexpr gfx::Rect kAnswerPicture{448, 424, 49, 41};  // m22, hidden: the answer picture
// la1 to la4, the four answers, and beside them the mark boxes mo1 to mo4.
inline constexpr std::array<gfx::Rect, 4> kAnswers = {{
    {454, 123, 146, 48},
    {455, 181, 146, 48},
    {455, 238, 146, 47},
    {455, 295, 146, 46},
}};
inline constexpr std::array<gfx::Rect, 4> kMarkBoxes = {{
    {599, 117, 30, 57},
    {599, 176, 28, 57},
    {599, 236, 28, 49},
    {598, 290, 28, 54},
}};
// mm1 (wrong), mm2 (right), mm3 (the correct answer after a wrong one), hidden: each covers
// the four mark boxes.
inline constexpr gfx::Rect kMarkSheet{596, 109, 35, 244};
// ln1 (questions asked), ln2 (wrong answers), ln3 (right answers).
inline constexpr std::array<gfx::Rect, 3> kCounters = {{
    {481, 73, 35, 18},
    {519, 72, 35, 18},
    {560, 72, 35, 18},
}};
inline constexpr gfx::Rect kSeconds{465, 385, 57, 26};      // lt1
inline constexpr gfx::Rect kExitButtons{560, 378, 50, 50};  // out1 over out2

}  // namespace varendal::games::picture_naming::layout
