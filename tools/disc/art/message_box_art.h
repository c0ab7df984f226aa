#pragma once

#include "platform/gfx/bitmap.h"

namespace varendal::disc::art {

// The backgrounds of the two message boxes: parchment in a gold rule, with the exit button
// drawn under the box's exit hot spot. The text areas stay plain.
gfx::Bitmap DrawMessageBox1();  // 299 x 100, exit under 16,55 33x34
gfx::Bitmap DrawMessageBox3();  // 409 x 250 (399 of it seen), exit under 15,197 35x35

}  // namespace varendal::disc::art
