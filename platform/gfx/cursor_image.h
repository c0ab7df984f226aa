#pragma once

#include "platform/gfx/bitmap.h"

namespace varendal::gfx {

// A mouse cursor: its picture (with alpha) and the hot spot inside it.
struct CursorImage {
  Bitmap image;
  int hot_x = 0;
  int hot_y = 0;
};

}  // namespace varendal::gfx
