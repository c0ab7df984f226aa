#pragma once

#include <vector>

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_sculpt.h"

// Trees, shrubs, flowers and branches for the garden and animal pictures.
namespace varendal::disc::pictures::figures {

// A date palm from `base` up to its crown at `crown`, fronds of `size` pixels; with clusters
// of dates hanging below the crown when `dates`.
void DrawPalm(gfx::Bitmap& picture, Vec base, Vec crown, double size, Rgb fronds, bool dates, const Look& look,
              std::uint32_t seed);
// A branch from `from` to `to` with twigs and leaves (and blossom when `blossom` has a
// colour); the returned points lie along its top, for perching.
struct Foliage {
  Rgb bark = Hex(0x5A3E2A);
  Rgb leaf = Hex(0x4A8A3A);
  Rgb blossom{-1, -1, -1};  // none when negative
  int leaves = 14;
};
std::vector<Vec> DrawBranch(gfx::Bitmap& picture, Vec from, Vec to, double thickness, const Foliage& foliage,
                            const Look& look, std::uint32_t seed);

enum class Bloom { kRose, kTulip, kDaisy, kPoppy, kLily, kHibiscus, kJasmine, kIris, kCarnation, kLotus };
// One flower head at `centre`, `size` pixels across, facing up by `tilt` (0: facing us,
// 1: seen from the side).
void DrawBloom(gfx::Bitmap& picture, Bloom bloom, Vec centre, double size, Rgb colour, double tilt, double turn,
               const Look& look);
// A flower on its stem with two leaves, from the ground at `base`.
void DrawFlower(gfx::Bitmap& picture, Bloom bloom, Vec base, double height, double size, Rgb colour, Rgb leaf,
                const Look& look, std::uint32_t seed);
// A rounded shrub of leaves, dotted with flowers (or fruit) when `dots` has a colour.
void DrawBush(gfx::Bitmap& picture, Vec centre, double rx, double ry, Rgb leaf, Rgb dots, const Look& look,
              std::uint32_t seed);
// A tall cypress, dark and flame-shaped.
void DrawCypress(gfx::Bitmap& picture, Vec base, double height, double width, Rgb colour, const Look& look,
                 std::uint32_t seed);
// A tree with a trunk and a round crown hung with fruit of `fruit` (none when negative).
void DrawFruitTree(gfx::Bitmap& picture, Vec base, double height, double crown, Rgb leaf, Rgb fruit, const Look& look,
                   std::uint32_t seed);
// A flat-topped acacia of the savanna.
void DrawAcacia(gfx::Bitmap& picture, Vec base, double height, double width, Rgb leaf, const Look& look, std::uint32_t seed);
// Reeds or tall grass along a bank.
void DrawReeds(gfx::Bitmap& picture, double left, double right, double base, double height, Rgb colour, int count,
               std::uint32_t seed);

}  // namespace varendal::disc::pictures::figures
