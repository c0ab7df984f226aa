/*
 * Fills a whole picture by working out one colour for each pixel: the layouts wrap the caller's
 * field, wall, frieze or rosette in a single function and hand it to PaintEvery. Distances are in
 * pixels. Two helpers fill in the settings of a rosette and a star field for such fields.
 */
#include "tools/disc/pictures/figure_compositions.h"

#include <cmath>

#include "tools/disc/pictures/picture_families.h"

namespace varendal::disc::pictures::figures {

void PaintField(gfx::Bitmap& p, const Field& field) { PaintEvery(p, field); }

void PaintFramed(gfx::Bitmap& p, const Field& field, const FriezeStyle& frieze, double width, Rgb rule) {
  const Box box{0, 0, static_cast<double>(p.width()), static_cast<double>(p.height())};
  PaintEvery(p, [&](double x, double y) { return Bordered(x, y, box, width, frieze, rule, field); });
}

void PaintArched(gfx::Bitmap& p, const Field& field, const Field& wall, Rgb rim, double spring) {
  const Box arch{50, 26, p.width() - 50.0, static_cast<double>(p.height())};
  PaintEvery(p, [&](double x, double y) {
    const double d = ArchDistance(x, y, arch, spring);
    // d is negative inside the arch. Between -1 and 1 both field and wall are worked out and mixed
    // by coverage for a smooth edge; elsewhere just the one that shows is called.
    Rgb c = d < 1 ? field(x, y) : Rgb{};
    if (d > -1) c = Over(c, wall(x, y), Coverage(-d));
    // A moulded rim: a shadow inside it, a band and a light line along the band.
    c = Over(c, rim * 0.3, Coverage(std::abs(d + 3) - 4) * 0.5);
    c = Over(c, rim, Coverage(std::abs(d - 4) - 4));
    c = Over(c, rim * 1.25, Coverage(std::abs(d - 2.5) - 0.8) * 0.7);
    return c;
  });
}

void PaintWithRosette(gfx::Bitmap& p, const Field& field, const Rosette& ro) {
  const double reach = RosetteReach(ro);
  PaintEvery(p, [&](double x, double y) {
    const double r = std::hypot(x - ro.centre.x, y - ro.centre.y);
    Rgb c;
    // Nearer the centre c stays black, so RosetteAt must cover it there. The shadow leaves the
    // field at 65% at reach - 2 and ends 16 pixels beyond the reach.
    if (r > reach - 2) c = field(x, y) * (1 - 0.35 * SmoothStep(reach + 16, reach - 2, r));
    return RosetteAt(ro, x, y, c);
  });
}

Rosette SimpleRosette(Vec centre, double reach, int fold, Rgb ground, Rgb motif, Rgb accent, Rgb line) {
  Rosette ro;
  ro.centre = centre;
  ro.line = line;
  const double step = reach / 5;
  const Ring::Motif motifs[] = {Ring::kStar, Ring::kPetals, Ring::kBeads, Ring::kRound, Ring::kScallops};
  for (int i = 0; i < 5; ++i) {
    Ring r;
    r.inner = i * step;
    r.outer = (i + 1) * step;
    r.motif = motifs[i];
    r.count = fold * (i < 2 ? 1 : 2);
    r.ground = i % 2 ? Lerp(ground, motif, 0.15) : ground;
    r.motif_colour = i % 2 ? accent : motif;
    r.accent = i % 2 ? motif : accent;
    r.width = i == 0 ? 1.0 : 0.75;
    // Odd rings turn by half a motif's spacing: with a fold of 8, ring 1 has motifs 45 degrees
    // apart and turns by 22.5.
    r.turn = i % 2 ? kPi / r.count : 0;
    ro.rings.push_back(r);
  }
  return ro;
}

StarField MakeStarField(Tiling tiling, double contact, double cell, double strap, Rgb strap_colour, Rgb star0, Rgb star1,
                        Rgb star2, Rgb corners, Material material, double strength) {
  StarField f;
  f.tiling = tiling;
  f.rule.contact = Degrees(contact);
  f.cell = cell;
  f.strap = strap;
  f.strap_colour = strap_colour;
  f.stars[0] = star0;
  f.stars[1] = star1;
  f.stars[2] = star2;
  f.corners = corners;
  f.material = material;
  f.glaze = strength;
  return f;
}

}  // namespace varendal::disc::pictures::figures
