#pragma once

#include <cstdint>

#include "platform/gfx/bitmap.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/sky.h"

// The parts the building pictures are put together from: walls, arches, domes, minarets,
// houses. Colours are daylight colours shown under the picture's light; `facing` is -1 for
// a face turned to the left, +1 to the right, 0 towards the viewer; `distance` (0 near, 1
// at the horizon) fades into the haze. At dusk and night openings show lamplight.
namespace varendal::disc::pictures {

// An opening of width w whose sill is at `bottom` and whose crown is h above it: a round
// arch, or a pointed one.
art::Shape ArchShape(double cx, double bottom, double w, double h, bool pointed);

// A wall face over `shape`, plaster or (with `blocks`) coursed stone, with a fine grain.
void WallFace(gfx::Bitmap& b, const Light& l, const art::Shape& shape, gfx::Pixel day, double facing, double distance,
              std::uint32_t seed, bool blocks);

// An arched window or door: a dark recess, or warm lamplight when the lamps are lit and the
// hash of `seed` says so; a thin frame of `trim` around it.
void Opening(gfx::Bitmap& b, const Light& l, const art::Shape& shape, gfx::Pixel trim, double distance, std::uint32_t seed);

// A dome resting on `base`, radius r: round, or an onion with a pointed top; a gilt rod and
// crescent on top.
void Dome(gfx::Bitmap& b, const Light& l, double cx, double base, double r, gfx::Pixel day, bool onion, double distance);

// A minaret standing on `ground`: shaft, two balconies, a capped lantern and a finial.
void Minaret(gfx::Bitmap& b, const Light& l, double x, double ground, double height, double w, gfx::Pixel day,
             gfx::Pixel cap, double distance, std::uint32_t seed);

// A flat-roofed house: its front face (left, ground, w, h), a side face `side` wide turned
// away from the viewer (negative: on the left), a parapet, windows and a door.
void House(gfx::Bitmap& b, const Light& l, double left, double ground, double w, double h, double side, gfx::Pixel day,
           double distance, std::uint32_t seed);

// A row of crenellations along the top edge y of a wall from x0 to x1.
void Merlons(gfx::Bitmap& b, const Light& l, double x0, double x1, double y, double size, gfx::Pixel day, double distance);

// A flag on a pole whose foot is at x, y.
void Flag(gfx::Bitmap& b, const Light& l, double x, double y, double size, gfx::Pixel cloth, std::uint32_t seed);

}  // namespace varendal::disc::pictures
