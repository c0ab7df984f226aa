#pragma once

#include <cstdint>

#include "platform/gfx/bitmap.h"
#include "tools/disc/art/shape.h"

// The decorated grounds the calligraphy pictures letter their words on. Each paints the
// whole picture and says where the words go and how they are to be inked.
namespace varendal::disc::pictures {

enum class Ink { kGold, kBrown, kCream };

struct Panel {
  art::Box text;  // the words fit inside this box
  Ink ink = Ink::kGold;
};

// Old paper with a double gold rule, corner stars and arabesques; `tone` picks the paper's
// tint and the colour of the ornaments.
Panel ParchmentGround(gfx::Bitmap& b, int tone, std::uint32_t seed);
// A wall of glazed star-and-cross tiles with a framed cartouche in the middle.
Panel TileGround(gfx::Bitmap& b, int tone, std::uint32_t seed);
// A deep ground of interlaced circles with a gold-rimmed medallion and pendants.
Panel MedallionGround(gfx::Bitmap& b, int tone, std::uint32_t seed);
// A night sky with stars and moon over the domes of a town.
Panel NightGround(gfx::Bitmap& b, int tone, std::uint32_t seed);
// A carved wooden panel with a bevelled frame and an inlaid border.
Panel WoodGround(gfx::Bitmap& b, int tone, std::uint32_t seed);
// A page of an illuminated book: coloured margins with gold scrolls round a ruled panel.
Panel ManuscriptGround(gfx::Bitmap& b, int tone, std::uint32_t seed);

}  // namespace varendal::disc::pictures
