#include <array>
#include <cstdint>
#include <functional>

#include "tools/disc/pictures/figure_animal_scenes.h"
#include "tools/disc/pictures/figure_garden_scenes.h"
#include "tools/disc/pictures/figure_kilim.h"
#include "tools/disc/pictures/figure_palette.h"
#include "tools/disc/pictures/figure_pattern_designs.h"
#include "tools/disc/pictures/figure_stained_glass.h"
#include "tools/disc/pictures/pairs_things.h"
#include "tools/disc/pictures/picture_families.h"

// The themes of whole scenes and designs: each thing one of the picture painters' 400 x 400
// pictures, of which the card shows the middle band.
namespace varendal::disc::pictures::pairs {
namespace {

using namespace figures;

constexpr int kSceneSize = 400;
// The band of a scene that the card shows: a little below the middle, where most painters
// put their subjects.
constexpr int kBandTop = 55;

// Paints a scene at its own size and keeps its band from row `band_top`.
void FromScene(gfx::Bitmap& p, const std::function<void(gfx::Bitmap&)>& paint, int band_top = kBandTop) {
  gfx::Bitmap scene(kSceneSize, kSceneSize);
  paint(scene);
  for (int y = 0; y < kThingHeight; ++y) {
    const gfx::Pixel* from = scene.row(band_top + y);
    gfx::Pixel* to = p.row(y);
    for (int x = 0; x < kThingWidth; ++x) to[x] = from[x] | 0xFF000000u;
  }
}

// The scene of each thing among those a painter has.
template <std::size_t N>
int Pick(const std::array<int, N>& scenes, int thing) {
  return scenes.at(static_cast<std::size_t>(thing));
}

}  // namespace

void PaintBirdScene(gfx::Bitmap& p, int thing) {
  // A falcon, an owl, a peacock, flamingos, a hoopoe, parrots, swans, a kingfisher.
  static constexpr std::array<int, kThings> scenes = {0, 3, 5, 7, 9, 11, 16, 18};
  FromScene(p, [&](gfx::Bitmap& s) { figures::PaintBirdScene(s, Pick(scenes, thing)); });
}

void PaintPalmGrove(gfx::Bitmap& p, int thing) {
  // The crowns stand high.
  FromScene(p, [&](gfx::Bitmap& s) { figures::PaintPalmGrove(s, thing); }, 25);
}

void PaintRosette(gfx::Bitmap& p, int thing) {
  FromScene(p, [&](gfx::Bitmap& s) { PaintRosetteDesign(s, thing); });
}

void PaintStarPattern(gfx::Bitmap& p, int thing) {
  // Eight of the star designs, of eight different colourings.
  static constexpr std::array<int, kThings> designs = {0, 1, 3, 6, 7, 10, 12, 17};
  FromScene(p, [&](gfx::Bitmap& s) { PaintStarDesign(s, Pick(designs, thing)); });
}

void PaintRug(gfx::Bitmap& p, int thing) {
  if (thing < kKilimDesigns) {
    FromScene(p, [&](gfx::Bitmap& s) { PaintKilimDesign(s, thing); });
    return;
  }
  // One more of our own: stars in saffron and white on indigo.
  Kilim kilim;
  kilim.layout = Kilim::kStars;
  kilim.wool = {colours::kCobalt, colours::kSaffron, colours::kWhite, colours::kNavy * 0.6, colours::kIvory};
  kilim.seed = 77;
  FromScene(p, [&](gfx::Bitmap& s) { PaintKilim(s, kilim); });
}

void PaintStainedGlass(gfx::Bitmap& p, int thing) {
  if (thing < kGlassDesigns) {
    FromScene(p, [&](gfx::Bitmap& s) { PaintGlassDesign(s, thing); });
    return;
  }
  // Two more of our own: shards in greens and golds, and a rose in violets.
  StainedGlass window;
  if (thing == kGlassDesigns) {
    window.layout = StainedGlass::kShards;
    window.glass = {colours::kEmerald, colours::kSaffron, colours::kGreen, colours::kOchre, colours::kMint};
  } else {
    window.layout = StainedGlass::kRose;
    window.glass = {colours::kViolet, colours::kRose, colours::kAubergine, colours::kBlush, colours::kGold};
  }
  window.seed = static_cast<std::uint32_t>(thing) * 31 + 5;
  FromScene(p, [&](gfx::Bitmap& s) { figures::PaintStainedGlass(s, window); });
}

void PaintSeaScene(gfx::Bitmap& p, int thing) {
  // Clownfish on coral, a turtle over the lagoon, a turtle in the blue, dolphins leaping, a
  // dolphin under water, angelfish, fish in a pond, a turtle on the beach.
  static constexpr std::array<int, kThings> scenes = {0, 1, 2, 3, 4, 5, 9, 10};
  FromScene(p, [&](gfx::Bitmap& s) { PaintWaterScene(s, Pick(scenes, thing)); });
}

void PaintLandscape(gfx::Bitmap& p, int thing) {
  FromScene(p, [&](gfx::Bitmap& s) { pictures::PaintLandscape(s, thing); });
}

void PaintTown(gfx::Bitmap& p, int thing) {
  FromScene(p, [&](gfx::Bitmap& s) { pictures::PaintBuilding(s, thing); });
}

void PaintFlowerGarden(gfx::Bitmap& p, int thing) {
  FromScene(p, [&](gfx::Bitmap& s) { PaintFlowerBed(s, thing); });
}

void PaintCalligraphy(gfx::Bitmap& p, int thing, art::Lettering& lettering) {
  FromScene(p, [&](gfx::Bitmap& s) { pictures::PaintCalligraphy(s, thing, lettering); });
}

void PaintCourtyard(gfx::Bitmap& p, int thing) {
  FromScene(p, [&](gfx::Bitmap& s) { figures::PaintCourtyard(s, thing); });
}

void PaintFruitBowl(gfx::Bitmap& p, int thing) {
  // The bowls stand on the table low in the picture.
  FromScene(p, [&](gfx::Bitmap& s) { figures::PaintFruitBowl(s, thing); }, kSceneSize - kThingHeight);
}

}  // namespace varendal::disc::pictures::pairs
