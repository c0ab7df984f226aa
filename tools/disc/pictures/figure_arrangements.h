#pragma once

#include <vector>

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_objects.h"
#include "tools/disc/pictures/figure_plants.h"

// Things put together: flowers in a vase, fruit in a bowl, trees in pots, beds of flowers.
namespace varendal::disc::pictures::figures {

struct Posy {
  Bloom bloom;
  Rgb colour;
};

// A bunch of flowers rising from the vase's mouth, then the vase over their stems.
void DrawBouquet(gfx::Bitmap& picture, const Vessel& vase, const std::vector<Posy>& flowers, int count, double spread,
                 double size, Rgb leaf, const Look& look, std::uint32_t seed);
// A bowl with fruit heaped in it: its far side, the fruit, then its near wall over them.
void DrawFruitBowl(gfx::Bitmap& picture, const Vessel& bowl, const std::vector<Fruit>& fruit, double size, const Look& look,
                   std::uint32_t seed);
// A terracotta pot with a round-crowned tree (or a flowering shrub) in it.
void DrawPottedTree(gfx::Bitmap& picture, Vec foot, double size, Rgb pot, Rgb leaf, Rgb fruit, const Look& look,
                    std::uint32_t seed);
// Rows of flowers in perspective from `top` (far, small) to the bottom (near, large).
void DrawFlowerBed(gfx::Bitmap& picture, double top, const std::vector<Posy>& rows, Rgb leaf, int per_row, const Look& look,
                   std::uint32_t seed);

}  // namespace varendal::disc::pictures::figures
