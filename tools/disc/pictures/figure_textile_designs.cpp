/*
 * Holds the settings of the arabesque and kilim pictures and paints the one asked for by number.
 * An arabesque goes either straight onto the picture or onto a bitmap of its own, which is then
 * read back point by point inside a frame, an arch or around a cartouche. A kilim is described in
 * one struct that the chosen case fills in, and a single call after the switch paints it. Numbers
 * without a case of their own, negative ones included, get the last design.
 */
#include <cmath>

#include "tools/disc/pictures/figure_arabesque.h"
#include "tools/disc/pictures/figure_compositions.h"
#include "tools/disc/pictures/figure_kilim.h"
#include "tools/disc/pictures/figure_palette.h"
#include "tools/disc/pictures/figure_pattern_designs.h"
#include "tools/disc/pictures/picture_families.h"

namespace varendal::disc::pictures::figures {

using namespace colours;

namespace {

// Seven colours of one type stand in a row, so two swapped arguments still compile; keep the
// order. Fields not named here keep the struct's defaults, which the designs override afterwards.
Arabesque Vine(Rgb ground, Rgb ghost, Rgb stem, Rgb leaf, Rgb leaf_dark, Rgb flower, Rgb heart, int period, int row) {
  Arabesque a;
  a.ground = ground;
  a.ghost = ghost;
  a.stem = stem;
  a.leaf = leaf;
  a.leaf_dark = leaf_dark;
  a.flower = flower;
  a.flower_heart = heart;
  a.period = period;
  a.row = row;
  return a;
}

// The returned function holds a reference, so the bitmap must outlive it; the callers keep theirs
// in a local until painting is done. Points outside read the nearest border pixel: on a width of
// 400, x = 412.5 reads column 399.
Field Sampled(const gfx::Bitmap& b) {
  return [&b](double x, double y) {
    return ToRgb(b.at(std::clamp(static_cast<int>(x), 0, b.width() - 1), std::clamp(static_cast<int>(y), 0, b.height() - 1)));
  };
}

}  // namespace

void PaintArabesqueDesign(gfx::Bitmap& p, int design) {
  switch (design) {
    case 0: {  // gold and teal on lapis
      PaintArabesque(p, Vine(kNavy, Hex(0x24357A), kGold, Hex(0x3E9A7A), Hex(0x1E5A4A), kTomato, kSaffron, 200, 134), 0, 0);
      return;
    }
    case 1: {  // velvet red, gold stems, cream flowers, every other row shifted
      Arabesque a = Vine(Hex(0x8A1420), Hex(0x9A2430), kGold, Hex(0x4A8A3A), Hex(0x2A4A1A), kCream, kGold, 240, 160);
      a.mirror_rows = false;
      a.shift = 0.5;
      a.petals = 8;
      a.amplitude = 0.22;
      PaintArabesque(p, a, 0, -20);
      return;
    }
    case 2: {  // Iznik white, cobalt stems, a braided frame
      // The vines need a bitmap of their own because the framing call reads them while it writes
      // the picture.
      gfx::Bitmap field(p.width(), p.height());
      Arabesque a = Vine(kWhite, Hex(0xD8E2F0), kCobalt, kSky, Hex(0x1A6A7A), kTomato, kCobalt, 170, 112);
      a.petals = 5;
      PaintArabesque(field, a, 30, 30);
      PaintFramed(p, Sampled(field), {Frieze::kBraid, kCobalt, kWhite, kTomato}, 30, kCobalt);
      return;
    }
    case 3: {  // black lacquer and gold under an arch
      gfx::Bitmap field(p.width(), p.height());
      Arabesque a = Vine(Hex(0x161214), Hex(0x2A2220), kGold, Hex(0xC89A3A), Hex(0x6A4A1A), kCoral, kGold, 180, 120);
      a.petals = 7;
      PaintArabesque(field, a, 20, 40);
      PaintArched(p, Sampled(field), [](double x, double y) { return Lerp(kSandLight, kSand, Clamp01(y / 400)) * (0.94 + 0.08 * Noise(x / 5, y / 5, 2)); },
                  kGold, 170);
      return;
    }
    case 4: {  // emerald with ivory stems and pink flowers, close rows
      Arabesque a = Vine(kEmerald, Hex(0x3A8560), kIvory, kGold, Hex(0x8A6A2A), Hex(0xE87A8A), kIvory, 170, 100);
      a.shift = 0.5;
      a.mirror_rows = false;
      a.amplitude = 0.24;
      PaintArabesque(p, a, 0, 0);
      return;
    }
    case 5: {  // carved rose plaster: all in the one colour, the relief lit from above
      Arabesque a = Vine(Hex(0xB0705E), Hex(0xA06252), Hex(0xFAE6D8), Hex(0xEEC8B4), Hex(0x8A5040), Hex(0xF4D8C8),
                         Hex(0xFFF0E4), 210, 136);
      a.petals = 8;
      PaintArabesque(p, a, 0, 0);
      return;
    }
    default: {  // turquoise with a cream cartouche in the middle
      gfx::Bitmap field(p.width(), p.height());
      Arabesque a = Vine(Hex(0x1A8A9A), Hex(0x2A9AAA), kWhite, kCobalt, Hex(0x0E2A6A), kSaffron, kTomato, 190, 124);
      PaintArabesque(field, a, 0, 14);
      const Rosette ro = SimpleRosette({200, 200}, 70, 8, kCream, kCobalt, kTomato, kCobalt);
      PaintEvery(p, [&](double x, double y) {
        // Negative inside the cartouche and positive outside. The centre is a fixed pixel
        // position, shared with the rosette, and does not follow the picture's size.
        const double d = LobedDistance(x, y, {200, 200}, 112, 12, 14);
        // Not clamped as in Sampled: this relies on the points lying within the picture, whose
        // size the field shares.
        Rgb c = ToRgb(field.at(static_cast<int>(x), static_cast<int>(y)));
        // A shadow around the cartouche, up to 35 percent at the outline and gone 14 pixels out.
        // It must come before the fill, which covers the part falling inside.
        c = c * (1 - 0.35 * SmoothStep(14, 0, d));
        const Rgb inside = Lerp(kCream, kSandLight, Clamp01((y - 90) / 220));
        c = Over(c, inside, Coverage(d));
        // The absolute value turns the distance into a line: this one is 3 pixels wide, centred 4
        // inside the outline, and the white one below is 2 wide on the outline itself.
        c = Over(c, kCobalt, Coverage(std::abs(d + 4) - 1.5));
        c = Over(c, kWhite, Coverage(std::abs(d) - 1.0));
        return RosetteAt(ro, x, y, c);
      });
      return;
    }
  }
}

void PaintKilimDesign(gfx::Bitmap& p, int design) {
  Kilim k;
  // Gives every design its own seed, starting at 1 for design 0. Converting before adding keeps
  // the sum in unsigned arithmetic.
  k.seed = static_cast<std::uint32_t>(design) + 1;
  switch (design) {
    case 0:
      k.layout = Kilim::kMedallions;
      k.wool = {Hex(0xA8302A), Hex(0x2A3A6A), Hex(0xD8A03A), Hex(0x2A1A18), Hex(0xEDE0C4)};
      k.fringe = true;
      k.motif = 13;
      break;
    case 1:
      k.layout = Kilim::kBands;
      k.wool = {Hex(0xC8602A), Hex(0x1E3A6A), Hex(0xE8B040), Hex(0x3A1A14), Hex(0xF2E6CC)};
      k.motif = 12;
      break;
    case 2:
      k.layout = Kilim::kLattice;
      k.wool = {Hex(0x8A1E22), Hex(0x23305A), Hex(0xE6D6B0), Hex(0x1A1210), Hex(0xD89A3A)};
      k.motif = 16;
      break;
    case 3:
      k.layout = Kilim::kStars;
      k.wool = {Hex(0x2A3A6A), Hex(0xB42A2A), Hex(0xE8C070), Hex(0x141018), Hex(0xF0E6D0)};
      k.motif = 18;
      k.fringe = true;
      break;
    case 4:
      k.layout = Kilim::kMedallions;
      k.wool = {Hex(0x3A6A3A), Hex(0xD87030), Hex(0xF0D080), Hex(0x201810), Hex(0xF4ECD8)};
      k.cell = 4;
      k.border = 11;
      k.motif = 17;
      break;
    case 5:
      k.layout = Kilim::kBands;
      k.wool = {Hex(0x6A4A32), Hex(0x1A1614), Hex(0xD8C8A8), Hex(0x3A2A20), Hex(0xB8683A)};
      k.cell = 6;
      k.motif = 10;
      break;
    default:
      k.layout = Kilim::kLattice;
      k.wool = {Hex(0x2A8A8A), Hex(0x6A3A22), Hex(0xF0E0C0), Hex(0x1A2A2A), Hex(0xE0A050)};
      k.motif = 12;
      k.fringe = true;
      break;
  }
  // The cases must leave by break, not return, to get here.
  PaintKilim(p, k);
}

}  // namespace varendal::disc::pictures::figures
