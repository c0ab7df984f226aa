/*
 * Turns a variant number into one ornament by a table lookup and hands the painting to the figures
 * function of that kind. The table decides which kind and which of its designs a variant shows;
 * the picture is then finished the same way for every kind.
 */
#include "tools/disc/pictures/figure_canvas.h"
#include "tools/disc/pictures/figure_pattern_designs.h"
#include "tools/disc/pictures/picture_families.h"

// Geometric ornament: star patterns in tile, wood, stone and metal, rosettes, arabesques,
// kilims, stained glass and tessellations, the kinds taking turns down the variants.
namespace varendal::disc::pictures {

namespace {

enum Kind { kStars, kRosette, kArabesque, kKilim, kGlass, kTessellation };

struct Design {
  Kind kind;
  int index;
};

// Indexed by variant, with the design numbers of each kind running on from 0, so no pair occurs
// twice. A row too few would still compile and leave {kStars, 0} at the end, repeating the first
// picture.
constexpr Design kDesigns[kVariantsPerFamily] = {
    {kStars, 0}, {kRosette, 0}, {kStars, 1}, {kArabesque, 0}, {kKilim, 0}, {kTessellation, 0},
    {kGlass, 0}, {kStars, 2}, {kRosette, 1}, {kStars, 3}, {kStars, 4}, {kArabesque, 1},
    {kKilim, 1}, {kTessellation, 1}, {kGlass, 1}, {kRosette, 2}, {kStars, 5}, {kStars, 6},
    {kStars, 7}, {kRosette, 3}, {kArabesque, 2}, {kKilim, 2}, {kTessellation, 2}, {kStars, 8},
    {kGlass, 2}, {kStars, 9}, {kRosette, 4}, {kStars, 10}, {kArabesque, 3}, {kKilim, 3},
    {kTessellation, 3}, {kStars, 11}, {kRosette, 5}, {kStars, 12}, {kGlass, 3}, {kStars, 13},
    {kArabesque, 4}, {kKilim, 4}, {kTessellation, 4}, {kRosette, 6}, {kStars, 14}, {kStars, 15},
    {kGlass, 4}, {kRosette, 7}, {kStars, 16}, {kArabesque, 5}, {kKilim, 5}, {kTessellation, 5},
    {kStars, 17}, {kStars, 18}, {kRosette, 8}, {kStars, 19}, {kGlass, 5}, {kArabesque, 6},
    {kKilim, 6}, {kTessellation, 6}, {kStars, 20}, {kRosette, 9}, {kStars, 21},
};

}  // namespace

// The variant must be 0 to 58, as the lookup has no range check. Variant 3 finds {kArabesque, 0},
// the first arabesque.
void PaintPattern(gfx::Bitmap& picture, int variant) {
  const Design d = kDesigns[variant];
  switch (d.kind) {
    case kStars: figures::PaintStarDesign(picture, d.index); break;
    case kRosette: figures::PaintRosetteDesign(picture, d.index); break;
    case kArabesque: figures::PaintArabesqueDesign(picture, d.index); break;
    case kKilim: figures::PaintKilimDesign(picture, d.index); break;
    case kGlass: figures::PaintGlassDesign(picture, d.index); break;
    case kTessellation: figures::PaintTessellationDesign(picture, d.index); break;
  }
  // Runs after the switch because it finishes whatever the design has painted.
  figures::MakeOpaque(picture);
}

}  // namespace varendal::disc::pictures
