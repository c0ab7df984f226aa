#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/art/design.h"

namespace varendal::disc::art {

// What the menu shows for one entry: its Arabic name, its emblem and the glazed tile
// behind the emblem.
struct EntryArt {
  int number;
  const char* name;  // UTF-8, in reading order
  void (*draw)(Design&);
  double design_width;  // the emblem's design box
  double design_height;
  gfx::Pixel tile;
};

// Entry `number`, 1 to 19.
const EntryArt& EntryArtOf(int number);

}  // namespace varendal::disc::art
