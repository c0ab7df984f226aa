#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/art/lettering.h"

namespace varendal::disc::art {

// The main menu's scene without its entries, 636 x 457: an evening sky over a town of
// domes and minarets, the sun going down on the left behind the program's title, dunes
// in front and a palm on either side.
gfx::Bitmap DrawMenuBackground(Lettering& lettering);

}  // namespace varendal::disc::art
