#pragma once

#include "platform/gfx/rect.h"

// Where the controls of the reward films' two screens lie: the prompt that offers the next
// film and the small screen that plays it. The screens place their controls from here and
// the sample disc's artwork is drawn to the same places.
namespace varendal::competition::layout {

// Film prompt `Tfvidiob`, 300x175, sized to its background.
namespace vidiob {
inline constexpr int kWidth = 300, kHeight = 175;
inline constexpr gfx::Rect kBackground{0, 0, 300, 175};  // Image1
inline constexpr gfx::Rect kPromptLine{18, 16, 265, 105};  // Label3
inline constexpr gfx::Rect kHeading{205, 115, 79, 40};     // Label4
inline constexpr gfx::Rect kFilmNumber{150, 112, 49, 33};  // Label5
inline constexpr gfx::Rect kWatch{74, 115, 42, 41};        // Label1
inline constexpr gfx::Rect kDecline{26, 116, 41, 40};      // Label2
}  // namespace vidiob

// Film screen `TFvidio`, 320x260; its background is a row taller than the screen.
namespace vidio {
inline constexpr int kWidth = 320, kHeight = 260;
inline constexpr gfx::Rect kBackground{0, 0, 320, 261};  // Image1
inline constexpr gfx::Rect kFilmPanel{40, 30, 240, 180};  // Panel1
inline constexpr gfx::Rect kExit{262, 233, 38, 31};       // Label1
}  // namespace vidio

}  // namespace varendal::competition::layout
