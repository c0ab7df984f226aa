#include <cmath>

#include "tools/disc/pictures/figure_compositions.h"
#include "tools/disc/pictures/figure_palette.h"
#include "tools/disc/pictures/figure_pattern_designs.h"

namespace varendal::disc::pictures::figures {

using namespace colours;

// The star patterns.
void PaintStarDesign(gfx::Bitmap& p, int design) {
  switch (design) {
    case 0: {  // eight-pointed stars and crosses in lapis and turquoise, a braided frame
      StarField f = MakeStarField(Tiling::kOctagonSquare, 67.5, 92, 7, kGold, kLapis, kTurquoise, kLapis, kNavy);
      f.origin = {200 - 46, 200 - 46};
      const StarPainter painter(f);
      PaintFramed(p, [&](double x, double y) { return painter.At(x, y); }, {Frieze::kBraid, kNavy, kGold, kTurquoise}, 30, kGold);
      return;
    }
    case 1: {  // zellige: twelve-pointed stars in many colours set in white grout
      StarField f = MakeStarField(Tiling::kDodecagonTriangle, 65, 150, 2.2, Hex(0xE9E4D8), kGreen, kOchre, kGreen, kBlack,
                          Material::kGlaze, 1.0);
      f.corner_mix = {kGreen, kBlack, kWhite, kOchre, kCobalt, kWhite};
      f.strap_edge = 0;
      const StarPainter painter(f);
      PaintField(p, [&](double x, double y) { return painter.At(x, y); });
      return;
    }
    case 2: {  // inlaid woods: twelve-pointed stars with hexagons and squares, bone lines
      StarField f = MakeStarField(Tiling::kDodecagonHexagonSquare, 60, 190, 4, kBone, kWoodLight, kWoodMid, kWoodLight,
                          kWoodDark, Material::kWood, 1.0);
      f.turn = Degrees(15);
      f.strap_edge = 0.5;
      const StarPainter painter(f);
      PaintField(p, [&](double x, double y) { return painter.At(x, y); });
      return;
    }
    case 3: {  // six-pointed stars in cobalt and turquoise under an arch, on an aubergine wall
      StarField f = MakeStarField(Tiling::kHexagon, 60, 64, 5, kWhite, kCobalt, kSky, kSky, kSky);
      f.origin = {200, 150};
      const StarPainter wall_pattern(MakeStarField(Tiling::kSquare, 45, 28, 1.2, Hex(0x6A3A5A), kAubergine, kAubergine,
                                           kAubergine, Hex(0x3A1A30), Material::kPaint, 1.0));
      const StarPainter painter(f);
      PaintArched(p, [&](double x, double y) { return painter.At(x, y); }, [&](double x, double y) { return wall_pattern.At(x, y); }, kSaffron, 170);
      return;
    }
    case 4: {  // four-pointed stars and octagons in terracotta, a medallion in the middle
      StarField f = MakeStarField(Tiling::kSquare, 72, 80, 6, kCream, kBrick, kBrick, kBrick, kOxblood, Material::kGlaze, 0.7);
      f.origin = {160, 160};
      const StarPainter painter(f);
      PaintWithRosette(p, [&](double x, double y) { return painter.At(x, y); }, SimpleRosette({200, 200}, 118, 8, kOxblood, kCream, kOlive, kCream));
      return;
    }
    case 5: {  // marble inlay: black lines on white, porphyry and verde stars
      StarField f = MakeStarField(Tiling::kTrihexagon, 55, 120, 3.2, kSlate, kPorphyry, kVerde, kVerde, kMarble,
                          Material::kStone, 1.0);
      f.strap_edge = 0;
      const StarPainter painter(f);
      PaintField(p, [&](double x, double y) { return painter.At(x, y); });
      return;
    }
    case 6: {  // emerald stars with golden inner stars
      StarField f = MakeStarField(Tiling::kOctagonSquare, 72, 130, 5, kGold, kEmerald, kPine, kPine, kIvory);
      f.rule.inner = 0.5;
      f.rule.inner_contact = Degrees(60);
      f.inner = kGold;
      f.origin = {200 - 65, 200 - 65};
      const StarPainter painter(f);
      PaintField(p, [&](double x, double y) { return painter.At(x, y); });
      return;
    }
    case 7: {  // twelve-pointed stars by night, gold on violet, each strap with a middle line
      StarField f = MakeStarField(Tiling::kDodecagonTriangle, 72, 170, 7, kGold, kViolet, kRose, kRose, kNight);
      f.rule.inner = 0.45;
      f.rule.inner_contact = Degrees(55);
      f.inner = kRose;
      f.strap_middle = true;
      f.origin = {200, 200};
      const StarPainter painter(f);
      PaintField(p, [&](double x, double y) { return painter.At(x, y); });
      return;
    }
    case 8: {  // an engraved brass tray: hexagrams on a round plate, on dark wood
      StarField f = MakeStarField(Tiling::kTriangle, 60, 70, 3, kBronze * 0.7, kBrass, kBrass, kBrass, Hex(0xB48A3A),
                          Material::kMetal, 1.0);
      f.spokes = true;
      const StarPainter plate(f);
      const Rosette rim = SimpleRosette({200, 200}, 60, 12, kBronze, kBrass, Hex(0x6A4A1A), Hex(0xF0D890));
      PaintEvery(p, [&](double x, double y) {
        const double r = std::hypot(x - 200, y - 200);
        Rgb c = Textured(Material::kWood, 1.0, kWoodDark, 7, 0, x, y) * (1 - 0.5 * SmoothStep(205, 185, r));
        if (r < 186) {
          Rgb m = plate.At(x, y);
          // The rim of the tray, raised and lit from the upper left.
          const double lift = SmoothStep(160, 184, r) * (1 - SmoothStep(184, 186, r));
          const double light = ((200 - x) + (200 - y)) / std::max(r, 1.0) / 1.41;
          if (r > 164) m = kBrass * (1.0 + 0.35 * light * lift) * (0.9 + 0.1 * Noise(x / 30, y * 1.5, 3));
          c = Over(c, m, Coverage(r - 185.5));
        }
        c = Over(c, kBronze * 0.5, Coverage(std::abs(r - 164) - 1.2));
        return RosetteAt(rim, x, y, c);
      });
      return;
    }
    case 9: {  // blue and white zellige of Tetouan: twelve-pointed stars with hexagons
      StarField f = MakeStarField(Tiling::kDodecagonHexagonSquare, 70, 140, 2.4, Hex(0xE6E2DA), kCobalt, kWhite, kSky, kWhite,
                          Material::kGlaze, 1.0);
      f.corner_mix = {kWhite, kCobalt, kWhite, Hex(0x5A8AD8)};
      f.strap_edge = 0;
      f.origin = {200, 200};
      const StarPainter painter(f);
      PaintField(p, [&](double x, double y) { return painter.At(x, y); });
      return;
    }
    case 10: {  // Fez zellige: eight-pointed stars in green, black, white and yellow
      StarField f = MakeStarField(Tiling::kOctagonSquare, 67.5, 110, 2.2, Hex(0xEDEAE2), kWhite, kBlack, kWhite, kGreen,
                          Material::kGlaze, 1.0);
      f.corner_mix = {kGreen, kBlack, kOchre, kGreen, kCobalt};
      f.rule.inner = 0.42;
      f.rule.inner_contact = Degrees(67.5);
      f.inner = kOchre;
      f.strap_edge = 0;
      f.turn = Degrees(45);
      const StarPainter painter(f);
      PaintField(p, [&](double x, double y) { return painter.At(x, y); });
      return;
    }
    case 11: {  // carved red sandstone: an interlaced net of hexagons
      const Rgb pink = Hex(0xD88A6A), red = Hex(0xA84A3A), deep = Hex(0x6A2A22);
      StarField f = MakeStarField(Tiling::kHexagon, 38, 90, 9, pink, red, red, red, deep, Material::kStone, 0.5);
      f.strap_edge = 0.45;
      f.strap_middle = true;
      const StarPainter painter(f);
      PaintFramed(p, [&](double x, double y) { return painter.At(x, y); }, {Frieze::kKey, deep, pink, red}, 34, pink);
      return;
    }
    case 12: {  // Iznik colours: red and blue stars with octagons, a chevron border
      StarField f = MakeStarField(Tiling::kSquare, 62, 96, 5, kWhite, kTomato, kTomato, kTomato, kCobalt, Material::kGlaze, 0.6);
      f.rule.inner = 0.38;
      f.rule.inner_contact = Degrees(45);
      f.inner = kWhite;
      f.origin = {200, 200};
      const StarPainter painter(f);
      PaintFramed(p, [&](double x, double y) { return painter.At(x, y); }, {Frieze::kChevron, kCobalt, kWhite, Hex(0x2E8F5A)}, 26, kWhite);
      return;
    }
    case 13: {  // a wooden lattice screen against the evening light
      StarField f = MakeStarField(Tiling::kDodecagonTriangle, 60, 130, 11, kWoodDark, kWoodDark, kWoodDark, kWoodDark,
                          kWoodDark, Material::kPaint, 0.0);
      f.strap_edge = 0.6;
      const StarPattern pattern(f.tiling, f.rule);
      PaintEvery(p, [&](double x, double y) {
        // The light beyond: an evening sky with a low sun.
        const double sun = std::exp(-((x - 250) * (x - 250) + (y - 300) * (y - 300)) / 9000.0);
        Rgb c = Lerp(Lerp(Hex(0x4A2F72), Hex(0xE8804A), y / 400), Hex(0xFFF1C4), sun);
        const StarHit h = pattern.Hit((x - 200) / f.cell, (y - 200) / f.cell);
        const double d = h.line * f.cell;
        // The wooden bars, rounded, lit on one side by the light through the holes.
        const double half = f.strap / 2;
        // Dark against the light, a warm rim where it catches the sun through the holes.
        const double round = std::sqrt(std::max(0.0, 1 - d * d / (half * half)));
        Rgb wood = Textured(Material::kWood, 1.0, kWoodDark * (0.45 + 0.35 * round), h.piece, 0, x, y);
        wood = wood + Hex(0xFFB060) * (0.35 * sun * SmoothStep(half * 0.5, half, d));
        c = Over(c, kWoodDark * 0.4, Coverage(d - half - 1.5) * 0.6);
        return Over(c, wood, Coverage(d - half));
      });
      return;
    }
    case 14: {  // green and gold stars on triangles, under a pointed arch in plaster
      StarField f = MakeStarField(Tiling::kTriangle, 74, 60, 4, kGold, kEmerald, kEmerald, kEmerald, kIvory, Material::kGlaze, 0.6);
      f.origin = {200, 120};
      const StarPainter painter(f);
      PaintArched(p, [&](double x, double y) { return painter.At(x, y); }, [](double x, double y) { return Lerp(Hex(0xF4E9D2), Hex(0xD9C39A), Clamp01((x + y) / 800)) * (0.96 + 0.04 * Noise(x / 6, y / 6, 4)); },
             kGold, 150);
      return;
    }
    case 15: {  // one great eight-pointed star, framed in a meander
      StarField f = MakeStarField(Tiling::kOctagonSquare, 67.5, 330, 9, kGold, kNavy, kTurquoise, kNavy, kPorphyry);
      f.rule.inner = 0.55;
      f.rule.inner_contact = Degrees(67.5);
      f.inner = kTurquoise;
      f.spokes = true;
      f.origin = {200 - 165, 200 - 165};
      const StarPainter painter(f);
      PaintFramed(p, [&](double x, double y) { return painter.At(x, y); }, {Frieze::kKey, kNavy, kGold, kGold}, 30, kGold);
      return;
    }
    case 16: {  // turquoise stars with gold straps, the pattern turned
      StarField f = MakeStarField(Tiling::kTrihexagon, 70, 120, 6, kGold, kSky, kCobalt, kCobalt, Hex(0x0F3F5A));
      f.turn = Degrees(30);
      f.strap_middle = true;
      const StarPainter painter(f);
      PaintField(p, [&](double x, double y) { return painter.At(x, y); });
      return;
    }
    case 17: {  // terracotta and olive, with a frame of beads and reels
      StarField f = MakeStarField(Tiling::kDodecagonHexagonSquare, 50, 150, 5, kCream, kBrick, kOlive, kSandLight, kOxblood,
                          Material::kGlaze, 0.5);
      f.origin = {200, 200};
      const StarPainter painter(f);
      PaintFramed(p, [&](double x, double y) { return painter.At(x, y); }, {Frieze::kBeads, kOxblood, kSandLight, kOlive}, 28, kCream);
      return;
    }
    case 18: {  // red, white and black zellige with six-pointed stars
      StarField f = MakeStarField(Tiling::kHexagon, 72, 78, 2, Hex(0xE9E4D8), kTomato, kTomato, kTomato, kWhite,
                          Material::kGlaze, 1.0);
      f.corner_mix = {kWhite, kBlack, kWhite, kTomato};
      f.rule.inner = 0.45;
      f.rule.inner_contact = Degrees(60);
      f.inner = kBlack;
      f.strap_edge = 0;
      const StarPainter painter(f);
      PaintField(p, [&](double x, double y) { return painter.At(x, y); });
      return;
    }
    case 19: {  // black and white marble: twelve-pointed stars with a central medallion
      StarField f = MakeStarField(Tiling::kDodecagonTriangle, 58, 110, 3, kSlate, kMarble, kSlate, kSlate, kMarble,
                          Material::kStone, 1.0);
      f.strap_edge = 0;
      f.corner_mix = {kMarble, Hex(0x8C8C90)};
      const StarPainter painter(f);
      PaintWithRosette(p, [&](double x, double y) { return painter.At(x, y); }, SimpleRosette({200, 200}, 110, 12, kSlate, kMarble, kPorphyry, kMarble));
      return;
    }
    case 20: {  // silver on copper: engraved eight-pointed stars
      StarField f = MakeStarField(Tiling::kOctagonSquare, 60, 100, 3.5, kSilver, kCopper, Hex(0x9A5030), kCopper, Hex(0x7A3A22),
                          Material::kMetal, 1.0);
      f.spokes = true;
      f.rule.inner = 0.5;
      f.rule.inner_contact = Degrees(30);
      f.inner = Hex(0xD08A5A);
      f.turn = Degrees(22.5);
      const StarPainter painter(f);
      PaintField(p, [&](double x, double y) { return painter.At(x, y); });
      return;
    }
    case 21: {  // small stars in pastel zellige: pink, mint and white
      StarField f = MakeStarField(Tiling::kSquare, 78, 46, 1.6, Hex(0xFFFFFF), kBlush, kBlush, kBlush, kMint, Material::kGlaze, 1.0);
      f.corner_mix = {kMint, kWhite, Hex(0xF6E3A8), kMint};
      f.strap_edge = 0;
      f.turn = Degrees(45);
      const StarPainter painter(f);
      PaintField(p, [&](double x, double y) { return painter.At(x, y); });
      return;
    }
    default:
      break;
  }
}


}  // namespace varendal::disc::pictures::figures
