/*
 * Holds a numbered set of rosette pictures as tables of rings and palettes. Build stacks a table's
 * ring widths outwards from the centre into a Rosette, turning palette indices into colours. A
 * design with one rosette hands it to PaintWithRosette with a function for the ground; a design
 * with several goes through PaintRosettes, which picks one rosette for each pixel. The coordinates
 * are fixed in pixels for a picture about 400 square, with the middle at 200, 200, so a change to
 * a ring's width moves the rings outside it and may close the gap to a neighbour.
 */
#include <cmath>
#include <vector>

#include "tools/disc/pictures/figure_compositions.h"
#include "tools/disc/pictures/figure_palette.h"
#include "tools/disc/pictures/figure_pattern_designs.h"
#include "tools/disc/pictures/figure_tessellation.h"

namespace varendal::disc::pictures::figures {

using namespace colours;

namespace {

// One row of a design's table. The rows are written as bare lists, so the order of the fields
// matters: a new field belongs at the end with a default, or the existing rows change their
// meaning.
struct RingSpec {
  Ring::Motif motif;
  int count;
  double width;  // pixels of the ring
  // Build uses these without a range check, so each must be at least 0 and below the size of the
  // palette passed with the table.
  int ground, motif_colour, accent;  // indices into the palette
  double share = 0.7;
  bool offset = false;  // motifs half a share round
};

// Each ring starts where the one before it ended, which keeps the rule that the rings touch and
// run outwards. Widths of 26 and 30 at scale 1 give rings from 0 to 26 and from 26 to 56. The
// scale also thins the rules, though not below one pixel, while the outline of the motifs keeps
// its default width.
Rosette Build(Vec centre, const std::vector<RingSpec>& specs, const std::vector<Rgb>& palette, Rgb line, double scale) {
  Rosette ro;
  ro.centre = centre;
  ro.line = line;
  ro.line_width = std::max(1.0, 1.6 * scale);
  double r = 0;
  for (const RingSpec& s : specs) {
    Ring ring;
    ring.inner = r;
    ring.outer = r + s.width * scale;
    r = ring.outer;
    ring.motif = s.motif;
    ring.count = s.count;
    ring.ground = palette[static_cast<std::size_t>(s.ground)];
    ring.motif_colour = palette[static_cast<std::size_t>(s.motif_colour)];
    ring.accent = palette[static_cast<std::size_t>(s.accent)];
    ring.width = s.share;
    // Half of a full share of 2 pi / count: with 8 motifs the ring turns by 22.5 degrees, and its
    // motifs stand between those of an unturned ring of 8.
    ring.turn = s.offset ? kPi / s.count : 0;
    ro.rings.push_back(ring);
  }
  return ro;
}

// Several rosettes over a ground: each point asks the nearest.
void PaintRosettes(gfx::Bitmap& p, const std::vector<Rosette>& rosettes, const Field& ground) {
  PaintEvery(p, [&](double x, double y) {
    // The list must hold at least one rosette, since the first is taken before the search begins.
    const Rosette* nearest = &rosettes[0];
    double best = 1e18;
    for (const Rosette& ro : rosettes) {
      // Measured from the rim and not from the centre, so a small rosette beside a large one keeps
      // the points near it. The value is negative inside a rosette.
      const double d = std::hypot(x - ro.centre.x, y - ro.centre.y) - RosetteReach(ro);
      if (d < best) {
        best = d;
        nearest = &ro;
      }
    }
    Rgb c;
    // Deeper than 2 pixels inside the rim the rings hide the ground, so it isn't worked out there.
    // Outside, a soft shadow darkens it by up to 30 percent at the rim and is gone 14 pixels away.
    if (best > -2) c = ground(x, y) * (1 - 0.3 * SmoothStep(14, -2, best));
    return RosetteAt(*nearest, x, y, c);
  });
}

Field Plain(Rgb colour, double grain) {
  // The colour and grain are captured by value because the returned function outlives this call.
  // For noise between 0 and 1, a grain of 0.08 scales the colour by 0.96 to 1.04.
  return [colour, grain](double x, double y) { return colour * (1 - grain * 0.5 + grain * Noise(x / 4, y / 4, 77)); };
}

// A ground of small dots on a diagonal grid.
Field Dotted(Rgb ground, Rgb dot, double step) {
  return [=](double x, double y) {
    // The two diagonals serve as axes, and rounding finds the nearest dot. A step along a diagonal
    // changes x + y by about 1.41 for each pixel, hence the division when going back to pixels: a
    // step of 22 sets the dots about 15.6 pixels apart, with a radius of about 2.
    const double u = (x + y) / step, v = (x - y) / step;
    const double du = (u - std::round(u)) * step / 1.41, dv = (v - std::round(v)) * step / 1.41;
    return Over(ground * (0.95 + 0.08 * Noise(x / 5, y / 5, 3)), dot, Coverage(std::hypot(du, dv) - step * 0.09));
  };
}

}  // namespace

// The numbers 0 to 8 have their own cases, and any other number, a negative one too, gets the
// default design. The palette indices have a meaning only within their own case.
void PaintRosetteDesign(gfx::Bitmap& p, int design) {
  using R = Ring;
  switch (design) {
    case 0: {  // Iznik: a great sixteen-fold rosette in cobalt, tomato and turquoise on white
      const std::vector<Rgb> pal = {kWhite, kCobalt, kTomato, kSky, Hex(0x2E8F5A)};
      // The widths add up to 174, so the rosette ends 26 pixels short of the edge of a 400-pixel
      // picture. The corner rosettes reach 50 pixels from centres about 283 away, which leaves a
      // gap of some 59 pixels of ground.
      const Rosette ro = Build({200, 200}, {{R::kStar, 8, 26, 0, 1, 2, 1.0}, {R::kRound, 8, 30, 0, 3, 1, 0.8, true},
                                            {R::kBeads, 32, 12, 1, 0, 2}, {R::kPetals, 16, 40, 0, 1, 3, 0.85},
                                            {R::kLeaves, 16, 30, 0, 4, 2, 0.9, true}, {R::kTeeth, 48, 14, 0, 1, 2, 0.9},
                                            {R::kScallops, 32, 22, 0, 2, 0, 0.95}},
                               pal, kCobalt, 1.0);
      PaintRosettes(p, {ro, Build({0, 0}, {{R::kPetals, 12, 50, 0, 1, 2}}, pal, kCobalt, 1.0),
                        Build({400, 0}, {{R::kPetals, 12, 50, 0, 1, 2}}, pal, kCobalt, 1.0),
                        Build({0, 400}, {{R::kPetals, 12, 50, 0, 1, 2}}, pal, kCobalt, 1.0),
                        Build({400, 400}, {{R::kPetals, 12, 50, 0, 1, 2}}, pal, kCobalt, 1.0)},
                    Dotted(kWhite, kSky, 22));
      return;
    }
    case 1: {  // lapis and gold: a twelve-fold rosette on a star field
      const std::vector<Rgb> pal = {kNavy, kGold, kTurquoise, kLapis, kCream};
      const Rosette ro = Build({200, 200}, {{R::kStar, 12, 30, 0, 1, 2, 1.0}, {R::kPetals, 12, 36, 3, 4, 1, 0.8, true},
                                            {R::kChecks, 48, 10, 0, 1, 0}, {R::kRound, 24, 34, 0, 2, 1, 0.8},
                                            {R::kBeads, 48, 12, 3, 1, 0}, {R::kPetals, 24, 36, 0, 1, 2, 0.9, true}},
                               pal, kGold, 1.0);
      StarField f = MakeStarField(Tiling::kOctagonSquare, 67.5, 70, 3, kGold, kLapis, kNavy, kNavy, Hex(0x141E50));
      const StarPainter painter(f);
      // The lambda holds a reference to the painter, so the painter has to live until
      // PaintWithRosette returns.
      PaintWithRosette(p, [&](double x, double y) { return painter.At(x, y); }, ro);
      return;
    }
    case 2: {  // four rosettes in emerald and coral on cream
      const std::vector<Rgb> a = {kEmerald, kCream, kCoral, kGold, kPine};
      const std::vector<Rgb> b = {kCoral, kCream, kEmerald, kGold, kOxblood};
      // One table serves two palettes. Entries 0 and 2 are swapped between them, so the emerald
      // parts of one rosette are coral in the other. The reach is 87, and centres 200 apart leave
      // 26 pixels between neighbours, with room for the small rosette of reach 34 in the middle.
      const std::vector<RingSpec> rings = {{R::kStar, 8, 16, 0, 1, 2, 1.0}, {R::kRound, 8, 22, 1, 0, 2, 0.8, true},
                                           {R::kBeads, 24, 9, 4, 3, 2}, {R::kPetals, 16, 24, 1, 0, 2, 0.85},
                                           {R::kScallops, 24, 16, 1, 2, 3, 0.95}};
      PaintRosettes(p, {Build({100, 100}, rings, a, kGold, 1.0), Build({300, 100}, rings, b, kGold, 1.0),
                        Build({100, 300}, rings, b, kGold, 1.0), Build({300, 300}, rings, a, kGold, 1.0),
                        Build({200, 200}, {{R::kStar, 4, 20, 1, 3, 2, 1.0}, {R::kPetals, 8, 14, 1, 2, 3, 0.8}}, a, kGold, 1.0)},
                    Dotted(kCream, kGold, 26));
      return;
    }
    case 3: {  // lacquer: nine small rosettes in red, gold and green on black
      const std::vector<Rgb> pal = {Hex(0x141012), Hex(0xC8302A), kGold, Hex(0x3A8A5A), kCream};
      std::vector<Rosette> all;
      for (int i = 0; i < 9; ++i) {
        // Row by row over a three by three grid: i = 5 is column 2, row 1, at 333, 200. Each
        // rosette reaches 58, so 17 pixels of ground remain between neighbours.
        const Vec c{67.0 + 133 * (i % 3), 67.0 + 133 * (i / 3)};
        const bool odd = i % 2 == 1;
        all.push_back(Build(c, {{R::kStar, odd ? 6 : 8, 14, 0, 2, 1, 1.0}, {R::kRound, odd ? 12 : 8, 18, 0, odd ? 1 : 3, 2, 0.8, true},
                                {R::kBeads, 24, 8, 0, 2, 1}, {R::kPetals, odd ? 12 : 16, 18, 0, odd ? 3 : 1, 4, 0.85}},
                            pal, kGold, 1.0));
      }
      PaintRosettes(p, all, [](double x, double y) {
        // Black lacquer with fine gold tendrils.
        const double t = std::abs(std::sin(x / 17 + 2 * std::sin(y / 23))) ;
        // The tendrils follow the zeros of the sine: the coverage's edge lies where t is 0.05, and
        // they are laid on at half strength.
        return Over(Hex(0x141012) * (0.9 + 0.2 * Noise(x / 40, y / 40, 5)), Hex(0x8A6A2A), Coverage(t * 12 - 0.6) * 0.5);
      });
      return;
    }
    case 4: {  // a pastel mandala, twenty-fold
      const std::vector<Rgb> pal = {Hex(0xE8DDF2), Hex(0x9A84C8), Hex(0xF4B89A), Hex(0x9ED8C0), Hex(0xFFF4E0), Hex(0x6A5A9A)};
      // The counts are multiples of ten, so the pattern of the rings repeats every tenth of a
      // turn. The widths add up to 178.
      const Rosette ro = Build({200, 200}, {{R::kStar, 10, 22, 4, 1, 2, 1.0}, {R::kRound, 10, 26, 0, 2, 5, 0.85, true},
                                            {R::kLeaves, 20, 26, 4, 3, 1, 0.9}, {R::kBeads, 40, 10, 0, 5, 4},
                                            {R::kPetals, 20, 34, 4, 1, 2, 0.85, true}, {R::kRound, 40, 24, 0, 3, 2, 0.8},
                                            {R::kTeeth, 60, 14, 4, 2, 1, 0.9}, {R::kScallops, 40, 22, 0, 1, 4, 0.95}},
                               pal, Hex(0x6A5A9A), 1.0);
      PaintWithRosette(p, Plain(Hex(0xD8CCE8), 0.08), ro);
      return;
    }
    case 5: {  // a sun of the desert: rays of ochre and terracotta
      const std::vector<Rgb> pal = {kSandLight, kOchre, kBrick, kOxblood, Hex(0xFFF0C0)};
      // A plain ring still needs a count of at least 1, because RosetteAt divides the full turn by
      // it before it looks at the motif.
      const Rosette ro = Build({200, 200}, {{R::kPlain, 1, 20, 4, 4, 4}, {R::kStar, 24, 40, 1, 2, 3, 1.0},
                                            {R::kBeads, 36, 12, 3, 4, 1}, {R::kStar, 36, 60, 0, 2, 1, 0.9, true},
                                            {R::kTeeth, 48, 20, 1, 3, 2, 0.9}, {R::kScallops, 36, 26, 0, 2, 4, 0.95}},
                               pal, kOxblood, 1.0);
      PaintWithRosette(p, [](double x, double y) {
        const double a = std::atan2(y - 200, x - 200);
        // A whole number of rays closes without a seam where atan2 jumps from pi to -pi, and 24
        // matches the number of points in the first star ring.
        const double ray = 0.5 + 0.5 * std::cos(a * 24);
        return Lerp(Hex(0xE8804A), Hex(0xFFCB7D), ray * 0.4 + 0.3) * (0.9 + 0.1 * Noise(x / 6, y / 6, 8));
      }, ro);
      return;
    }
    case 6: {  // indigo and white: eight broad petals
      const std::vector<Rgb> pal = {Hex(0x1A2A5A), Hex(0xF2F2F0), Hex(0x3A5A9A), Hex(0x0E1A3A)};
      const Rosette ro = Build({200, 200}, {{R::kStar, 8, 30, 0, 1, 2, 1.0}, {R::kRound, 8, 60, 0, 1, 2, 0.9, true},
                                            {R::kBeads, 32, 14, 3, 1, 2}, {R::kPetals, 16, 50, 0, 1, 2, 0.8},
                                            {R::kScallops, 32, 20, 0, 1, 3, 0.95}},
                               pal, Hex(0xF2F2F0), 1.0);
      PaintWithRosette(p, Dotted(Hex(0x22346A), Hex(0xC8D2E8), 20), ro);
      return;
    }
    case 7: {  // an Ottoman ceiling: red, gold and green, quarter rosettes in the corners
      const std::vector<Rgb> pal = {Hex(0x8A1A1A), kGold, Hex(0x1E6A4A), kCream, Hex(0x4A0E10)};
      const std::vector<RingSpec> rings = {{R::kStar, 16, 34, 0, 1, 2, 1.0}, {R::kPetals, 16, 40, 4, 3, 0, 0.85, true},
                                           {R::kChecks, 64, 8, 0, 1, 0}, {R::kRound, 32, 40, 0, 2, 1, 0.85},
                                           {R::kBeads, 48, 12, 4, 1, 3}};
      // The same table at two scales: its widths add up to 134, giving a reach of about 127 in the
      // middle and 94 in the corners, which together stay under the 283 pixels between the
      // centres.
      PaintRosettes(p, {Build({200, 200}, rings, pal, kGold, 0.95), Build({0, 0}, rings, pal, kGold, 0.7),
                        Build({400, 0}, rings, pal, kGold, 0.7), Build({0, 400}, rings, pal, kGold, 0.7),
                        Build({400, 400}, rings, pal, kGold, 0.7)},
                    Dotted(Hex(0x1E6A4A), kGold, 18));
      return;
    }
    case 8: {  // a painted dish on a wooden table
      const std::vector<Rgb> pal = {kCream, Hex(0xA8202A), Hex(0x2A5A9A), Hex(0x2E8F5A), kGold};
      // The plain ring, 28 pixels wide, leaves a blank band between the petals and the scalloped
      // rim.
      const Rosette ro = Build({200, 200}, {{R::kStar, 6, 24, 0, 1, 4, 1.0}, {R::kRound, 12, 34, 0, 2, 1, 0.8, true},
                                            {R::kLeaves, 12, 30, 0, 3, 1, 0.9}, {R::kBeads, 36, 12, 2, 0, 4},
                                            {R::kPetals, 24, 34, 0, 1, 2, 0.85, true}, {R::kPlain, 1, 28, 0, 0, 0},
                                            {R::kScallops, 48, 12, 0, 2, 2, 0.95}},
                               pal, kGold, 1.0);
      Tessellation wood;
      wood.kind = Tessellation::kParquet;
      wood.cell = 400;
      wood.colours = {kWoodMid};
      PaintWithRosette(p, [&](double x, double y) { return TessellationAt(wood, x, y) * 0.8; }, ro);
      return;
    }
    default: {  // turquoise: a ten-fold rosette on a field of hexagons
      const std::vector<Rgb> pal = {Hex(0x0F5A66), kSky, kWhite, kSaffron, kCobalt};
      const Rosette ro = Build({200, 200}, {{R::kStar, 10, 28, 0, 3, 4, 1.0}, {R::kPetals, 10, 36, 0, 2, 1, 0.85, true},
                                            {R::kTeeth, 40, 12, 4, 1, 2, 0.9}, {R::kRound, 20, 34, 0, 1, 3, 0.8},
                                            {R::kLeaves, 20, 28, 4, 2, 3, 0.9, true}, {R::kBeads, 40, 12, 0, 3, 2}},
                               pal, kWhite, 1.0);
      StarField f = MakeStarField(Tiling::kHexagon, 60, 48, 2, kWhite, kSky, kSky, kSky, Hex(0x1A7A86));
      const StarPainter painter(f);
      PaintWithRosette(p, [&](double x, double y) { return painter.At(x, y); }, ro);
      return;
    }
  }
}

}  // namespace varendal::disc::pictures::figures
