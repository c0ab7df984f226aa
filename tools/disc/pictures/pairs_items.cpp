/*
 * Draws the pictures of every picture pairs item and writes them into four data packs. Each item
 * has an entry in one table that gives its painter, colours and emblem. Its things are painted
 * large once, then cut and shrunk for both the card faces and the preview, while the card backs
 * and name plaques need only the table's colours and the item's name. Items are made on parallel
 * tasks that share nothing they change. The packs are filled in item order afterwards and written
 * only when every item has succeeded.
 */
#include "tools/disc/pictures/pairs_items.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <future>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "games/picture_pairs/item_pictures.h"
#include "games/picture_pairs/rules.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/jpeg.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/raster.h"
#include "tools/disc/art/style.h"
#include "tools/disc/pack_writer.h"
#include "tools/disc/pictures/board_pictures.h"
#include "tools/disc/pictures/pairs_things.h"
#include "tools/disc/texts/pairs_item_names.h"

namespace varendal::disc {

namespace pictures {
namespace {

namespace pp = games::picture_pairs;
using namespace art::palette;
using art::Box;

using Painter = void (*)(gfx::Bitmap&, int, art::Lettering&);
// Gives a painter that needs no lettering the signature of Painter, so that one table can hold
// both kinds. The painter is a template argument, so each use becomes a plain function whose
// address fits the table.
template <void (*Paint)(gfx::Bitmap&, int)>
void Plain(gfx::Bitmap& picture, int thing, art::Lettering&) {
  Paint(picture, thing);
}

// The emblem in the middle of an item's card backs.
enum class Motif { kStar8, kRosette, kCrescent, kDiamond, kStar6, kFlower };

// How an item is painted: its things, and the colours and emblem of its backs.
struct ItemLook {
  // Takes the thing counted from 0, while the functions outside the table count from 1. It is null
  // in the empty entries.
  Painter paint;
  // Used as it is on the card backs, and darkened for the board's ground and the name plaques.
  gfx::Pixel glaze;
  gfx::Pixel emblem;
  Motif motif;
};

// Every drawing function gets its look here, so a number that is no item ends in out_of_range
// whichever of them is called first.
const ItemLook& LookOf(int item) {
  // The index is the item number, so entries 0 and 12 stay in place though empty; without them all
  // later items would take their neighbour's look. The size is the highest item, 25, plus one. The
  // table is built once, and the language makes that first use safe among the parallel tasks.
  static const std::array<ItemLook, 26> looks = {{
      {},                                                                      // 0
      {&Plain<pairs::PaintBirdScene>, kLapis, kGoldLight, Motif::kStar8},      // 1
      {&Plain<pairs::PaintFruit>, kTerracotta, kGoldLight, Motif::kFlower},   // 2
      {&Plain<pairs::PaintFlower>, kPlum, 0xFFF8D0E0u, Motif::kRosette},      // 3
      {&Plain<pairs::PaintAnimal>, 0xFFA8633Fu, kParchment, Motif::kDiamond}, // 4
      {&Plain<pairs::PaintFish>, kTeal, 0xFFBFF0EAu, Motif::kStar6},          // 5
      {&Plain<pairs::PaintButterfly>, kEmerald, kGoldLight, Motif::kFlower},  // 6
      {&Plain<pairs::PaintVessel>, 0xFF8A5A1Cu, kParchment, Motif::kCrescent},// 7
      {&Plain<pairs::PaintPalmGrove>, kOlive, kGoldLight, Motif::kStar8},     // 8
      {&Plain<pairs::PaintRosette>, kIndigo, kGoldLight, Motif::kRosette},    // 9
      {&Plain<pairs::PaintStarPattern>, 0xFF1E5A8Au, kWhite, Motif::kStar8},  // 10
      {&Plain<pairs::PaintRug>, 0xFF8A2A22u, kGoldLight, Motif::kDiamond},    // 11
      {},                                                                      // 12: none
      {&Plain<pairs::PaintStainedGlass>, 0xFF5A2A8Au, 0xFFFFD0F0u, Motif::kRosette},  // 13
      {&Plain<pairs::PaintShape>, 0xFFD63A3Au, kWhite, Motif::kDiamond},      // 14
      {&Plain<pairs::PaintColour>, 0xFF2A6AC0u, kPlayerYellow, Motif::kFlower},  // 15
      {&Plain<pairs::PaintNumber>, 0xFF2F9A50u, kWhite, Motif::kStar6},       // 16
      {&pairs::PaintLetter, 0xFF3B2312u, kGoldLight, Motif::kCrescent},       // 17
      {&Plain<pairs::PaintSeaScene>, 0xFF1A4A7Au, 0xFF9FE0F0u, Motif::kStar6},   // 18
      {&Plain<pairs::PaintTree>, 0xFF3A6A2Au, 0xFFE8F0A0u, Motif::kFlower},   // 19
      {&Plain<pairs::PaintLandscape>, 0xFF4A2F72u, kSkyGold, Motif::kCrescent},  // 20
      {&Plain<pairs::PaintTown>, 0xFF6A6A78u, kParchment, Motif::kStar8},      // 21
      {&Plain<pairs::PaintFlowerGarden>, 0xFFB83A6Au, kWhite, Motif::kRosette},  // 22
      {&pairs::PaintCalligraphy, 0xFF1D1B4Bu, kGold, Motif::kCrescent},       // 23
      {&Plain<pairs::PaintCourtyard>, 0xFF5A7A9Au, kParchment, Motif::kDiamond},    // 24
      {&Plain<pairs::PaintFruitBowl>, 0xFFC8802Au, kWhite, Motif::kFlower},   // 25
  }};
  // The check must come before the lookup: operator[] tests no bounds, and an empty entry would
  // hand out a null painter. A new item therefore needs both an entry above and a yes from IsItem.
  if (!pp::IsItem(item)) {
    std::string what = "no picture pairs item ";
    what += std::to_string(item);
    throw std::out_of_range(what);
  }
  return looks[static_cast<std::size_t>(item)];
}

constexpr double kCardRadius = 6;
// Faces and backs begin kCardBand + 1 = 3 pixels inside the card's box, with corners of radius
// kCardRadius - kCardBand = 4, so the band has to stay narrower than the radius.
constexpr double kCardBand = 2;

// The ground between the cards: the item's glaze deep and dark, a faint lattice over it.
gfx::Bitmap BoardGround(int item) {
  const gfx::Pixel deep = art::Darker(LookOf(item).glaze, 0.62);
  gfx::Bitmap ground(pp::kBoardWidth, pp::kBoardHeight, deep);
  const Box all{0, 0, static_cast<double>(pp::kBoardWidth), static_cast<double>(pp::kBoardHeight)};
  art::Fill(ground, art::RoundRect(all, 0), art::Vertical(all, art::Lighter(deep, 0.08), art::Darker(deep, 0.25)));
  // Laid after the shading, which covers the whole board and would hide it.
  art::StarLattice(ground, art::RoundRect(all, 0), 22, kGoldLight, 0.07);
  return ground;
}

// A card is drawn once on a clear layer with room round it for its shadow, then laid at the
// places of the cards that look alike.
constexpr int kLayerMargin = 4;
constexpr gfx::Rect kCardOnLayer{kLayerMargin, kLayerMargin, pp::kCardWidth, pp::kCardHeight};

// Half a pixel in from the whole-numbered edges, so that the outline runs through the middle of
// the border pixels.
Box CardBox(const gfx::Rect& at) { return art::BoxOf(at).Inset(0.5); }

// Steps back by the margin so that the card itself, which starts at (4, 4) on its layer, lands
// exactly on `at`, and only its shadow reaches beyond.
void LayCard(gfx::Bitmap& target, const gfx::Bitmap& layer, const gfx::Rect& at) {
  art::Composite(target, layer, at.left - kLayerMargin, at.top - kLayerMargin);
}

// The gold frame of a face, with its shadow.
gfx::Bitmap FaceFrame() {
  gfx::Bitmap layer = art::NewLayer(pp::kCardWidth + 2 * kLayerMargin, pp::kCardHeight + 2 * kLayerMargin);
  art::CardFrame(layer, CardBox(kCardOnLayer), kCardRadius, kCardBand, false);
  return layer;
}

// A face: the thing's picture in the gold frame; the ground shows round its corners.
gfx::Bitmap Face(const gfx::Bitmap& frame, const gfx::Bitmap& picture) {
  // A copy, since the same frame serves all the faces of an item.
  gfx::Bitmap layer = frame;
  const Box inner = CardBox(kCardOnLayer).Inset(kCardBand + 1);
  art::Fill(layer, art::RoundRect(inner, kCardRadius - kCardBand), [&picture](double x, double y) {
    // Turns layer positions into picture positions: x = 7.5, the left edge of the opening, gives 7
    // - 4 = 3. The picture must therefore be card-sized, and its outermost three or so pixels stay
    // hidden under the frame. The clamp keeps samples at the edge inside the picture.
    const int px = std::clamp(static_cast<int>(x) - kLayerMargin, 0, picture.width() - 1);
    const int py = std::clamp(static_cast<int>(y) - kLayerMargin, 0, picture.height() - 1);
    return picture.at(px, py);
  });
  art::Stroke(layer, art::RoundRect(inner, kCardRadius - kCardBand), 0.8, kOutline, 0.5);
  return layer;
}

// The shapes are sized as fractions of r so that all emblems fill about the same round; the
// widest, the ring of the diamond, reaches 1.02 r.
art::Shape MotifShape(Motif motif, double cx, double cy, double r) {
  switch (motif) {
    case Motif::kStar8:
      return art::Star(cx, cy, r, r * 0.62, 8, 0);
    case Motif::kRosette: {
      // The petals sit 0.6 r out with a radius of 0.34 r, so they overlap the middle and each
      // other (neighbours are about 0.46 r apart) and the union is one piece, reaching 0.94 r.
      art::Shape petals = art::Circle(cx, cy, r * 0.34);
      for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        petals = art::Union(petals, art::Circle(cx + r * 0.6 * std::cos(a), cy + r * 0.6 * std::sin(a), r * 0.34));
      }
      return petals;
    }
    case Motif::kCrescent:
      // A smaller disc, moved right and a little up, is cut from the large one. The star lies
      // wholly inside that cut, so it stands free in the opening.
      return art::Union(art::Subtract(art::Circle(cx, cy, r), art::Circle(cx + r * 0.42, cy - r * 0.12, r * 0.8)),
                        art::Star(cx + r * 0.42, cy - r * 0.05, r * 0.32, r * 0.14, 5, 0));
    case Motif::kDiamond:
      // The upper and lower tips, at r, run into the ring between 0.9 r and 1.02 r, while the side
      // tips end free at 0.72 r.
      return art::Union(art::Polygon({{cx, cy - r}, {cx + r * 0.72, cy}, {cx, cy + r}, {cx - r * 0.72, cy}}),
                        art::Subtract(art::Circle(cx, cy, r * 1.02), art::Circle(cx, cy, r * 0.9)));
    case Motif::kStar6:
      return art::Star(cx, cy, r, r * 0.55, 6, 0);
    case Motif::kFlower:
    default: {
      art::Shape flower = art::Circle(cx, cy, r * 0.3);
      for (int k = 0; k < 5; ++k) {
        // Subtracting a quarter turn points the first petal straight up, as y grows downwards.
        const double a = k * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
        flower = art::Union(flower, art::Ellipse(cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.38, r * 0.38));
      }
      return flower;
    }
  }
}

// A back: the item's glaze in a gold frame, its emblem in the middle within a ring, four
// small stars in the corners.
gfx::Bitmap Back(const ItemLook& look) {
  gfx::Bitmap target = art::NewLayer(pp::kCardWidth + 2 * kLayerMargin, pp::kCardHeight + 2 * kLayerMargin);
  const Box card = CardBox(kCardOnLayer);
  art::CardFrame(target, card, kCardRadius, kCardBand, false);
  const Box inner = card.Inset(kCardBand + 1);
  art::GlazedTile(target, inner, kCardRadius - kCardBand, look.glaze, false);
  // The ring's radius of 1.35 r is 0.405 of the inner height, which leaves about a tenth of the
  // height free above and below it.
  const double cx = inner.cx(), cy = inner.cy(), r = inner.height() * 0.3;
  art::Stroke(target, art::RoundRect(inner.Inset(5), 3), 1.2, look.emblem, 0.55);
  art::Fill(target, art::Circle(cx, cy, r * 1.35), art::Darker(look.glaze, 0.3), 0.6);
  art::Stroke(target, art::Circle(cx, cy, r * 1.35), 1.4, look.emblem, 0.8);
  const art::Shape emblem = MotifShape(look.motif, cx, cy, r);
  // The shadow goes down before the emblem's fill, and the outline comes last, so that neither is
  // covered.
  art::DropShadow(target, emblem, 0.8, 1.2, 1, 0.5);
  art::Fill(target, emblem, art::Vertical({cx - r, cy - r, cx + r, cy + r}, art::Lighter(look.emblem, 0.3), look.emblem));
  art::Stroke(target, emblem, 0.8, kOutline, 0.5);
  for (const double dx : {-1.0, 1.0}) {
    for (const double dy : {-1.0, 1.0}) {
      const double x = cx + dx * (inner.width() / 2 - 11), y = cy + dy * (inner.height() / 2 - 11);
      art::Fill(target, art::Star(x, y, 4.5, 1.8, 4, 0), look.emblem, 0.8);
    }
  }
  return target;
}

// A thing's painting cut to the shape of width x height around its middle.
gfx::Bitmap CutToShape(const gfx::Bitmap& painting, int width, int height) {
  // Only the side that is too long is trimmed. For 44 x 30 the wanted ratio is 1.467; a 400 x 300
  // painting has 1.333, so its width stays and the height becomes 400 / 1.467 = 273.
  const double wanted = static_cast<double>(width) / height;
  int w = painting.width(), h = painting.height();
  if (static_cast<double>(w) / h > wanted) {
    w = static_cast<int>(std::lround(h * wanted));
  } else {
    h = static_cast<int>(std::lround(w / wanted));
  }
  gfx::Bitmap cut(w, h);
  // Halving drops the remainder, so an odd surplus loses one row or column more at the bottom or
  // right: of 27 spare rows, 13 go above and 14 below.
  gfx::Canvas(cut).CopyRect({0, 0, w, h}, painting, {(painting.width() - w) / 2, (painting.height() - h) / 2, w, h});
  return cut;
}



// Gold lettering on the dark ground of a plaque, as large as fits the strip.
void GoldName(gfx::Bitmap& target, art::Lettering& lettering, std::string_view name, const Box& strip, int largest) {
  // The size is settled from the strip's width alone; the caller must choose `largest` to suit its
  // height.
  const int em = lettering.FittingEm(name, largest, 10, true, strip.width());
  const art::Mask ink = lettering.Ink(name, em, true, strip.cx(), strip.cy());
  art::Letters(target, ink, kGoldLight, kShadow, 2, 1.2);
}

// The dark plaque of a bitmap, width x height: the item's glaze deep down, a gold rule inside.
gfx::Bitmap Plaque(int item, int width, int height) {
  const gfx::Pixel deep = art::Darker(LookOf(item).glaze, 0.55);
  gfx::Bitmap plaque(width, height, deep);
  const Box all{0, 0, static_cast<double>(width), static_cast<double>(height)};
  art::Fill(plaque, art::RoundRect(all, 0), art::Vertical(all, art::Lighter(deep, 0.12), art::Darker(deep, 0.3)));
  art::Stroke(plaque, art::RoundRect(all.Inset(1.5), 2), 1.2, kGold, 0.9);
  return plaque;
}

}  // namespace

// Averages by area, so that fine lines fade evenly instead of dropping out. Each channel is
// averaged by itself, without weighting colour by alpha, which suits the opaque paintings made
// here.
gfx::Bitmap Shrink(const gfx::Bitmap& source, int width, int height) {
  gfx::Bitmap small(width, height);
  const double sx = static_cast<double>(source.width()) / width, sy = static_cast<double>(source.height()) / height;
  for (int y = 0; y < height; ++y) {
    const double y0 = y * sy, y1 = y0 + sy;
    for (int x = 0; x < width; ++x) {
      const double x0 = x * sx, x1 = x0 + sx;
      double r = 0, g = 0, b = 0, a = 0, total = 0;
      // Starts at the source row that holds y0 and runs to the last one touched. The limit at the
      // source's height matters because rounding can carry y1 slightly past it.
      for (int py = static_cast<int>(y0); py < std::min<double>(y1, source.height()); ++py) {
        const double wy = std::min<double>(py + 1, y1) - std::max<double>(py, y0);
        for (int px = static_cast<int>(x0); px < std::min<double>(x1, source.width()); ++px) {
          // The weight is the covered part of the source pixel. Shrinking 400 columns to 250 gives
          // steps of 1.6, so column 1 spans 1.6 to 3.2 and takes 0.4 of pixel 1, all of pixel 2
          // and 0.2 of pixel 3.
          const double w = wy * (std::min<double>(px + 1, x1) - std::max<double>(px, x0));
          const gfx::Pixel p = source.at(px, py);
          r += w * gfx::RedOf(p);
          g += w * gfx::GreenOf(p);
          b += w * gfx::BlueOf(p);
          a += w * gfx::AlphaOf(p);
          total += w;
        }
      }
      // Dividing by the weight actually gathered keeps the mean right where the edge was clipped.
      // Adding 0.5 makes the cast round to nearest.
      const auto channel = [total](double v) { return static_cast<std::uint8_t>(std::clamp(v / total + 0.5, 0.0, 255.0)); };
      small.set(x, y, gfx::MakePixel(channel(r), channel(g), channel(b), channel(a)));
    }
  }
  return small;
}

gfx::Bitmap PaintPairsThing(int item, int thing, art::Lettering& lettering) {
  // Checked here because the painters below use the number, less one, to pick from their own
  // tables.
  if (thing < 1 || thing > pairs::kThings) throw std::out_of_range("a picture pairs item has things 1 to 8");
  gfx::Bitmap painting(pairs::kThingWidth, pairs::kThingHeight, 0xFF000000u);
  LookOf(item).paint(painting, thing - 1, lettering);
  // Painters may leave partly clear pixels; setting the alpha bits keeps the painting opaque, so
  // nothing shows through when it is laid on a card.
  for (gfx::Pixel& p : painting.pixels()) p |= 0xFF000000u;
  return painting;
}

// The result counts from 1, as PaintPairsThing expects: 6 for item 14 reaches PaintShape as 5, its
// star.
int PairsCellThing(int item) {
  // The signs whose first thing is a plain red round would look alike in their small cells.
  switch (item) {
    case 14: return 6;  // the star of the shapes
    case 15: return 2;  // blue among the colours
    case 16: return 5;  // five pieces
    default: return 1;
  }
}

// Cutting comes first so that both directions shrink by nearly the same factor and the thing isn't
// stretched.
gfx::Bitmap ThingPicture(const gfx::Bitmap& painting, int width, int height) {
  return Shrink(CutToShape(painting, width, height), width, height);
}

gfx::Bitmap DrawPairsFaces(int item, const std::vector<gfx::Bitmap>& things) {
  gfx::Bitmap faces = BoardGround(item);
  const gfx::Bitmap frame = FaceFrame();
  for (int thing = 1; thing <= pp::kPairs; ++thing) {
    // Each face is made once and laid twice: thing 3 goes to pieces 5 and 6. Fewer than kPairs
    // things end in out_of_range from at().
    const gfx::Bitmap face =
        Face(frame, ThingPicture(things.at(static_cast<std::size_t>(thing - 1)), pp::kCardWidth, pp::kCardHeight));
    // Pieces 2j-1 and 2j, the two cards of pair j.
    for (int piece : {2 * thing - 1, 2 * thing}) LayCard(faces, face, pp::CardRect(piece));
  }
  return faces;
}

gfx::Bitmap DrawPairsBoard(int item) {
  gfx::Bitmap board = BoardGround(item);
  // A single back serves all positions, so no card can be told from another before it is turned.
  const gfx::Bitmap back = Back(LookOf(item));
  for (int position = 1; position <= pp::kCards; ++position) LayCard(board, back, pp::CardRect(position));
  return board;
}

gfx::Bitmap DrawPairsPreview(int item, const std::vector<gfx::Bitmap>& things, art::Lettering& lettering) {
  constexpr int kWidth = 250, kHeight = 38, kThumbWidth = 44, kThumbHeight = 30, kGap = 4;
  gfx::Bitmap preview = Plaque(item, kWidth, kHeight);
  const std::string_view name = PairsItemName(item);
  // The name where reading starts, on the right; as many of the things as fit on the left.
  const int name_width = std::min(lettering.InkWidth(name, 17, true), 118);
  // The strip ends 8 pixels from the right edge and is as wide as the name at size 17, but at most
  // 118; GoldName sets a longer name smaller to fit.
  const Box name_strip{kWidth - 8.0 - name_width, 3, kWidth - 8.0, kHeight - 3.0};
  GoldName(preview, lettering, name, name_strip, 17);
  // With the widest strip, left is 124 and (124 - 8) / 48 gives 2 pictures. A name of 42 pixels or
  // less leaves room for all 4, the last ending at 194, before the strip at 200.
  const int fits = std::min(4, static_cast<int>((name_strip.left - 8) / (kThumbWidth + kGap)));
  for (int k = 0; k < fits; ++k) {
    const gfx::Rect at{6 + k * (kThumbWidth + kGap), (kHeight - kThumbHeight) / 2, kThumbWidth, kThumbHeight};
    gfx::Canvas(preview).Draw(at.left, at.top, ThingPicture(things.at(static_cast<std::size_t>(k)), kThumbWidth, kThumbHeight));
    // The negative inset moves the line half a pixel outwards, so that it covers less of the small
    // picture.
    art::Stroke(preview, art::RoundRect(art::BoxOf(at).Inset(-0.5), 1), 1, kGoldLight, 0.85);
  }
  return preview;
}

gfx::Bitmap DrawPairsTitle(int item, art::Lettering& lettering) {
  constexpr int kWidth = 262, kHeight = 36;
  gfx::Bitmap title = Plaque(item, kWidth, kHeight);
  // Keeps 40 pixels free at each end for the ornaments, whose inner dashes stop 36 pixels from the
  // edge.
  const Box strip{40, 2, kWidth - 40.0, kHeight - 2.0};
  GoldName(title, lettering, PairsItemName(item), strip, 24);
  for (double side : {-1.0, 1.0}) {
    // The stars mirror each other at 22 and 240. Multiplying by `side` mirrors the dashes too, one
    // on the outer and one on the inner side of each star.
    const double x = side < 0 ? 22 : kWidth - 22.0, cy = kHeight / 2.0, r = 5;
    const art::Shape star = art::Star(x, cy, r * 1.6, r * 0.7, 8, 0);
    art::Fill(title, star, art::Vertical({x - r, cy - r, x + r, cy + r}, kGoldLight, kGold));
    art::Fill(title, art::Segment({x + side * 10, cy}, {x + side * 14, cy}, 1.2), kGoldLight, 0.7);
    art::Fill(title, art::Segment({x - side * 10, cy}, {x - side * 14, cy}, 1.2), kGoldLight, 0.7);
  }
  return title;
}

}  // namespace pictures

namespace {

// What a task hands back. It carries the item number so that the packing loop can name and number
// the entries without looking at the list of items again.
struct ItemFiles {
  int item = 0;
  std::vector<std::uint8_t> faces;
  std::vector<std::uint8_t> board;
  gfx::Bitmap preview;
  gfx::Bitmap title;
};

ItemFiles MakeItem(const std::filesystem::path& disc, int item) {
  // Each task opens its own lettering, because one belongs to the thread that uses it.
  art::Lettering lettering(disc);
  std::vector<gfx::Bitmap> things;
  // Painted in order, so that thing j stands at j - 1 as the drawing functions expect. The same
  // paintings then serve both faces and preview.
  for (int thing = 1; thing <= games::picture_pairs::kPairs; ++thing) things.push_back(pictures::PaintPairsThing(item, thing, lettering));
  ItemFiles files;
  files.item = item;
  files.faces = gfx::EncodeJpeg(pictures::DrawPairsFaces(item, things), kBoardPictureQuality);
  files.board = gfx::EncodeJpeg(pictures::DrawPairsBoard(item), kBoardPictureQuality);
  files.preview = pictures::DrawPairsPreview(item, things, lettering);
  files.title = pictures::DrawPairsTitle(item, lettering);
  return files;
}

}  // namespace

void BuildPairsItems(const std::filesystem::path& disc) {
  namespace pp = games::picture_pairs;
  // Every item on a task of its own; the packs take them in item order, so that they are the
  // same whichever task finished first.
  std::vector<std::future<ItemFiles>> tasks;
  // The launch policy forces a real thread for each item. Capturing `disc` by reference holds even
  // if an error leaves this function early, since futures from std::async wait for their task when
  // destroyed.
  for (int item : pp::Items()) tasks.push_back(std::async(std::launch::async, [&disc, item] { return MakeItem(disc, item); }));
  PackWriter faces, boards, previews, titles;
  for (auto& task : tasks) {
    // Waits for this item and rethrows whatever its task threw, so a failed item ends the build
    // before any pack is written.
    ItemFiles files = task.get();
    const std::string name = pp::ItemResourceName(files.item);
    const auto id = static_cast<std::uint32_t>(files.item);
    // The string under the item's number holds the JPEG's length in bytes. It has to be read
    // before the next line moves the data away.
    faces.AddString(id, std::to_string(files.faces.size()));
    faces.AddResource("JPG", name, std::move(files.faces));
    boards.AddString(id, std::to_string(files.board.size()));
    boards.AddResource("JPG", name, std::move(files.board));
    previews.AddBitmap(name, files.preview);
    titles.AddBitmap(name, files.title);
  }
  const std::filesystem::path data1 = disc / "data1";
  // Does nothing if the folder is already there.
  std::filesystem::create_directories(data1);
  faces.WriteTo(data1 / "data012.dat");
  boards.WriteTo(data1 / "data013.dat");
  previews.WriteTo(data1 / "data014.dat");
  titles.WriteTo(data1 / "data015.dat");
}

}  // namespace varendal::disc
