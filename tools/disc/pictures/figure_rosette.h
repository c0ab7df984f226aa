#pragma once

#include <vector>

#include "tools/disc/pictures/figure_canvas.h"

namespace varendal::disc::pictures::figures {

// One ring of a rosette: a band between two radii holding `count` copies of a motif.
struct Ring {
  enum Motif {
    kPlain,     // the ground only
    kPetals,    // pointed petals standing on the inner edge
    kRound,     // round-tipped petals
    kScallops,  // a lobed edge: half discs on the inner edge
    kTeeth,     // triangles pointing outwards
    kBeads,     // a string of round beads
    kStar,      // a star whose tips reach the outer edge
    kLeaves,    // pairs of leaves leaning to both sides
    kChecks,    // a chequered band
  };
  double inner = 0;  // pixels
  double outer = 50;
  Motif motif = kPetals;
  int count = 12;
  Rgb ground{0.1, 0.15, 0.35};
  Rgb motif_colour{0.9, 0.7, 0.3};
  Rgb accent{0.8, 0.2, 0.2};  // a vein or a dot in each motif
  double width = 0.5;         // the motif's width, as a part of its share of the ring
  double turn = 0;            // radians; half a share puts the motifs between the previous ring's
};

struct Rosette {
  Vec centre{200, 200};
  std::vector<Ring> rings;  // from the centre outwards, each inner edge the previous outer edge
  Rgb line{0.95, 0.8, 0.45};  // the thin rule between rings
  double line_width = 1.6;
  Rgb outline{0.1, 0.06, 0.04};  // the outline of the motifs
  double outline_width = 1.1;
};

// The colour of the rosette at x, y, over `under` (what lies outside its last ring), and how
// far outside the last ring the point lies (negative inside).
Rgb RosetteAt(const Rosette& rosette, double x, double y, Rgb under);
double RosetteReach(const Rosette& rosette);

}  // namespace varendal::disc::pictures::figures
