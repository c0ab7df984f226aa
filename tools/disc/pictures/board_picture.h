#pragma once

#include "platform/gfx/bitmap.h"

namespace varendal::disc::art {
class Lettering;
}

namespace varendal::disc::pictures {

// Board picture `number` (1 to 354): variant (number - 1) / 6 of family (number - 1) % 6,
// painted into a new opaque 400x400 bitmap. The lettering must belong to the calling thread.
gfx::Bitmap DrawBoardPicture(int number, art::Lettering& lettering);

}  // namespace varendal::disc::pictures
