#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/art/lettering.h"

namespace varendal::disc::art {

// The main menu's scene without its entries, 636 x 457: an evening sky over a town of
// domes and minarets, the sun going down on the left behind the program's title, dunes
// in front and a palm on either side.
gfx::Bitmap DrawMenuBackground(Lettering& lettering, bool with_title = true);
// The program's title in gold with its shadow and a rule beneath, centred on cx, cy.
void DrawTitle(gfx::Bitmap& b, Lettering& lettering, double cx, double cy);

}  // namespace varendal::disc::art
