#pragma once

#include <vector>

#include "tools/disc/pictures/figure_canvas.h"
#include "tools/disc/pictures/figure_tilings.h"

namespace varendal::disc::pictures::figures {

// What the pieces are made of.
enum class Material {
  kGlaze,  // glazed tile: every piece of its own tone, a soft sheen
  kPaint,  // flat paint with a little grain
  kWood,   // inlaid wood, the grain of each piece running its own way
  kStone,  // veined marble
  kMetal,  // brushed brass or silver
};

// How a star pattern is laid and coloured: strapwork lines between coloured pieces, or
// glazed tile pieces set in grout (zellige).
struct StarField {
  Tiling tiling = Tiling::kOctagonSquare;
  StarRule rule;
  double cell = 100;   // pixels from one lattice point to the next
  double turn = 0;     // the whole pattern turned, radians
  Vec origin{200, 200};
  double strap = 6;    // width of the lines, pixels
  Rgb strap_colour{0.95, 0.92, 0.84};
  double strap_edge = 0.8;  // how dark the two thin edges of a line are (0: none)
  bool strap_middle = false;  // a thin line along the middle of each strap
  // Stars of the polygons, largest polygon first; the pieces around the corners.
  Rgb stars[3] = {{0.2, 0.3, 0.6}, {0.7, 0.5, 0.2}, {0.3, 0.5, 0.3}};
  Rgb corners{0.1, 0.2, 0.4};
  // When not empty, the corner pieces take their colours from here, by a hash of the piece.
  std::vector<Rgb> corner_mix;
  Rgb inner{0.9, 0.75, 0.3};  // inside the inner star, when the rule has one
  bool spokes = false;        // lines from the centre to the star's inner corners
  Material material = Material::kGlaze;
  double glaze = 0.5;         // how strongly the material shows (0: flat colour)
};

// The texture of a material over one piece of colour `c` at x, y (pixels).
Rgb Textured(Material material, double strength, Rgb c, std::uint32_t piece, double depth, double x, double y);

// A star field ready to paint: its pattern worked out once.
class StarPainter {
 public:
  explicit StarPainter(const StarField& field);
  Rgb At(double x, double y) const;

 private:
  StarField field_;
  StarPattern pattern_;
  double cos_, sin_;
};

}  // namespace varendal::disc::pictures::figures
