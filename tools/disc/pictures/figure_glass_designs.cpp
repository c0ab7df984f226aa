#include "tools/disc/pictures/figure_palette.h"
#include "tools/disc/pictures/figure_pattern_designs.h"
#include "tools/disc/pictures/figure_stained_glass.h"
#include "tools/disc/pictures/figure_tessellation.h"

namespace varendal::disc::pictures::figures {

using namespace colours;

void PaintGlassDesign(gfx::Bitmap& p, int design) {
  StainedGlass g;
  g.seed = static_cast<std::uint32_t>(design) * 7 + 3;
  switch (design) {
    case 0:  // a rose window in blues and reds
      g.layout = StainedGlass::kRose;
      g.glass = {Hex(0x1E50B0), Hex(0xC0282A), Hex(0x2A8A4A), Hex(0xF0C030), Hex(0x7A3A9A), Hex(0x40A0D0)};
      break;
    case 1:  // jewel colours in a star pattern
      g.layout = StainedGlass::kStars;
      g.glass = {Hex(0xC02040), Hex(0xF0B030), Hex(0x2060C0), Hex(0x30A060), Hex(0x8040B0), Hex(0xE07020)};
      g.wall = Hex(0x5A4A3A);
      break;
    case 2:  // a garden scene: sky, sun, hills and a cypress
      g.layout = StainedGlass::kMosaic;
      g.glass = {Hex(0x9AD0F0), Hex(0x5AA040), Hex(0x2A7A30), Hex(0xF8D030), Hex(0x1E5A2A), Hex(0x8A5A2A), Hex(0x3A80D0)};
      g.wall = Hex(0x6A5A4A);
      break;
    case 3:  // pale panes with painted flowers, a border of red and blue
      g.layout = StainedGlass::kQuarries;
      g.glass = {Hex(0xD8E8D0), Hex(0xB02030), Hex(0x2040A0), Hex(0xF0C040)};
      g.wall = Hex(0x3A3A40);
      break;
    case 4:  // three lancets in ruby, blue and gold
      g.layout = StainedGlass::kLancets;
      g.glass = {Hex(0x2040A0), Hex(0xB01828), Hex(0xE8A020), Hex(0xF0D870), Hex(0x1A6A9A)};
      g.wall = Hex(0x4A4440);
      break;
    default:  // large shards of strong colour
      g.layout = StainedGlass::kShards;
      g.glass = {Hex(0xE03030), Hex(0xF0A020), Hex(0x2050C0), Hex(0x30A0A0), Hex(0x9030A0), Hex(0x50B040), Hex(0xF0E040)};
      g.wall = Hex(0x2A2A2A);
      break;
  }
  PaintStainedGlass(p, g);
}

void PaintTessellationDesign(gfx::Bitmap& p, int design) {
  Tessellation t;
  t.seed = static_cast<std::uint32_t>(design) + 11;
  switch (design) {
    case 0:  // stacked cubes in walnut, oak and maple
      t.kind = Tessellation::kBlocks;
      t.cell = 46;
      t.colours = {Hex(0xB8864A), Hex(0x9A6A3A), Hex(0xC89A5A)};
      t.grout = Hex(0x3A2214);
      break;
    case 1:  // fish scales from turquoise to cobalt, a few gold
      t.kind = Tessellation::kScales;
      t.cell = 30;
      t.colours = {Hex(0x40C0C0), Hex(0x1A3A9A), kGold};
      t.grout = Hex(0x0E1A30);
      break;
    case 2:  // a chevron parquet
      t.kind = Tessellation::kParquet;
      t.cell = 80;
      t.colours = {Hex(0xC8904A), Hex(0xA8703A), Hex(0xD8A460), Hex(0x8A5A30)};
      t.grout = Hex(0x2A180C);
      break;
    case 3:  // woven reed
      t.kind = Tessellation::kBasket;
      t.cell = 42;
      t.colours = {Hex(0xE0C080), Hex(0xC8A060)};
      t.grout = Hex(0x4A3418);
      break;
    case 4:  // hexagonal floor tiles in terracotta shades
      t.kind = Tessellation::kHexFloor;
      t.cell = 52;
      t.colours = {Hex(0xB4553A), Hex(0xA04A30), Hex(0xC8683E), Hex(0x8A3E2A), Hex(0xE8D8B8)};
      t.grout = Hex(0xD8CCB8);
      break;
    case 5:  // linked rings of teal on cream and rust
      t.kind = Tessellation::kTruchet;
      t.cell = 64;
      t.colours = {Hex(0xE8D4A8), Hex(0xB4553A), Hex(0x2A7A8A)};
      t.grout = Hex(0x1A1A1A);
      break;
    default:  // triangles drifting from violet through rose to gold
      t.kind = Tessellation::kTriangles;
      t.cell = 52;
      t.colours = {kNight, kViolet, kRose, Hex(0xE8804A), Hex(0xFFCB7D)};
      t.grout = Hex(0xF4E8D0);
      break;
  }
  PaintEvery(p, [&](double x, double y) { return TessellationAt(t, x, y); });
}

}  // namespace varendal::disc::pictures::figures
