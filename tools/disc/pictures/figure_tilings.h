#pragma once

#include <cstdint>

#include "tools/disc/pictures/figure_canvas.h"

// Star patterns in the manner of the old tile makers: a tiling of regular polygons, and in
// every polygon two lines from the middle of each edge, leaning inwards at one contact
// angle, that meet their neighbours' lines in a star. The lines of neighbouring polygons
// join across their common edge, so the stars link up over the whole plane.
namespace varendal::disc::pictures::figures {

enum class Tiling {
  kSquare,                  // 4.4.4.4
  kHexagon,                 // 6.6.6
  kTriangle,                // 3.3.3.3.3.3
  kOctagonSquare,           // 4.8.8
  kDodecagonTriangle,       // 3.12.12
  kTrihexagon,              // 3.6.3.6
  kDodecagonHexagonSquare,  // 4.6.12
};

// Every direction the tilings need is a whole number of these steps (7.5 degrees).
inline constexpr int kTurnSteps = 48;

// One polygon of a tiling, in lattice units (neighbouring lattice points 1 apart).
struct Tile {
  Vec centre;
  int sides = 4;
  double apothem = 0.5;
  int turn = 0;  // the direction from the centre to the middle of one edge, in turn steps
};

Tile TileAt(Tiling tiling, double x, double y);

struct StarRule {
  double contact = 1.2;   // radians between a line and the edge it leaves
  double inner = 0;       // an inner star at this fraction of the apothem (0: none)
  double inner_contact = 1.2;
};

// Where a point lies in the pattern.
struct StarHit {
  int sides = 4;            // of the polygon it lies in
  bool in_star = false;     // inside that polygon's star (else in a piece around a corner)
  bool in_inner = false;    // inside the inner star
  double line = 0;          // distance to the nearest line of the star, lattice units
  double inner_line = 1e9;  // distance to the inner star's line
  double radius = 0;        // distance from the polygon's centre over its apothem
  double spoke = 0;         // distance to the line from the centre to the star's inner corner
  std::uint32_t piece = 0;  // the same number over each piece, different between pieces
  double depth = 0;         // 0 at the piece's centre to about 1 at its edge
  int wedge = 0;            // which half-wedge of the polygon (0 to 2 * sides - 1)
};

// The pattern of one tiling and rule, its corners worked out once for every kind of polygon.
class StarPattern {
 public:
  StarPattern(Tiling tiling, const StarRule& rule);
  StarHit Hit(double x, double y) const;
  Tiling tiling() const { return tiling_; }

 private:
  struct Kind {
    Vec corner;        // where the line from the middle of an edge meets the mirror line
    Vec inner_corner;  // the same for the inner star
    bool centre_sign = false;
    bool inner_centre_sign = false;
    double star_reach = 1;  // centre to the star's tip
    double corner_reach = 1;  // the star's inner corner to the polygon's corner
    double half_tan = 1;    // tan(pi / sides): the polygon's corner lies at (1, half_tan)
    double circumradius = 1;
  };
  const Kind& KindOf(int sides) const;

  Tiling tiling_;
  StarRule rule_;
  Kind kinds_[13];  // by number of sides
  double cos_[kTurnSteps];
  double sin_[kTurnSteps];
};

}  // namespace varendal::disc::pictures::figures
