#include "tools/disc/art/message_box_art.h"

#include "tools/disc/art/buttons.h"
#include "tools/disc/art/parchment_sheet.h"

namespace varendal::disc::art {

gfx::Bitmap DrawMessageBox1() {
  gfx::Bitmap b = DrawParchmentSheet(299, 100);
  DrawExitBadge(b, 16 + 33 / 2.0, 55 + 34 / 2.0, 15.5);
  return b;
}

gfx::Bitmap DrawMessageBox3() {
  // The picture is 409 wide, the box's client area 399: the frame follows what is seen.
  gfx::Bitmap b = DrawParchmentSheet(409, 250, 399);
  PressedRosette(b, 32, 214, 30);
  DrawExitBadge(b, 15 + 35 / 2.0, 197 + 35 / 2.0, 16.5);
  return b;
}

}  // namespace varendal::disc::art
