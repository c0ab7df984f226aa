/*
 * Turns a picture point into a colour for one of seven tilings. TessellationAt picks the painter
 * by kind, and the painter finds the piece under the point, hashes the piece's position into a
 * number, and lets that number and the seed settle the piece's own variation. Distances to the
 * piece's border are worked out in pixels, so grout lines keep their width whatever the cell size.
 * Nothing is kept between calls: neighbouring points agree because they arrive at the same piece
 * number. The cell must not be zero, and several painters index three colours directly.
 */
#include "tools/disc/pictures/figure_tessellation.h"

#include <algorithm>
#include <cmath>

#include "tools/disc/pictures/figure_star_field.h"
#include "tools/disc/pictures/figure_tilings.h"

namespace varendal::disc::pictures::figures {
namespace {

// Floor rather than truncation keeps the result in 0 to 1 left of zero too: -0.25 gives 0.75.
double Fract(double v) { return v - std::floor(v); }

// Values within the same whole unit share a number, so callers scale close centres apart first.
// The step through a signed integer lets negative positions wrap, where a direct cast of a
// negative double to unsigned is undefined.
std::uint32_t CellId(double a, double b) {
  return Hash(static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(a))),
              static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(b))));
}

// The remainder needs a palette that is not empty.
const Rgb& Pick(const Tessellation& t, std::uint32_t id) { return t.colours[Hash(id, t.seed) % t.colours.size()]; }

Rgb Blocks(const Tessellation& t, double x, double y) {
  const double c = t.cell;
  // TileAt works in lattice units with neighbouring centres 1 apart, so the cell is the pixel
  // distance between hexagon centres.
  const Tile tile = TileAt(Tiling::kHexagon, x / c, y / c);
  const double dx = x / c - tile.centre.x, dy = y / c - tile.centre.y;
  // The three faces of a cube seen corner on: top, right and left of the three edges from the centre.
  const double a = std::atan2(dy, dx) * 180 / kPi;
  // Angles run clockwise on screen because y grows downwards, so -90 is straight up. The limits
  // -150, -30 and 90 are the same three directions as the inner edges drawn below; change them
  // together.
  const int face = a > -150 && a < -30 ? 0 : a >= -30 && a < 90 ? 1 : 2;
  const std::uint32_t id = CellId(tile.centre.x * 4 + 100, tile.centre.y * 4 + 100);
  const Rgb base = Pick(t, id);
  const double shade[] = {1.15, 0.8, 0.55};
  Rgb col = base * shade[face];
  // Edges: the hexagon's outline and the three edges from the centre.
  double edge = 1e9;
  for (int k = 0; k < 6; ++k) {
    const double na = kTau * k / 6;
    // 0.5 is the hexagon's apothem in lattice units. At the centre with a cell of 40 every side is
    // 20 pixels away.
    edge = std::min(edge, (0.5 - (dx * std::cos(na) + dy * std::sin(na))) * c);
  }
  for (double ea : {90.0, 210.0, 330.0}) {
    const double r = ea * kPi / 180;
    const double along = dx * std::cos(r) + dy * std::sin(r);
    const double across = std::abs(-dx * std::sin(r) + dy * std::cos(r));
    // Without this test the line would run on through the centre and cut the opposite face in two.
    if (along > 0) edge = std::min(edge, across * c);
  }
  return Over(col, t.grout, Coverage(edge - 0.8));
}

Rgb Scales(const Tessellation& t, double x, double y) {
  const double r = t.cell;
  // Rows lie closer than a scale's radius, so a scale hangs over the row below. A point is at
  // least 1.24 radii below the centres two rows above its own, out of their reach, which is why
  // the search starts one row up.
  const double h = r * 0.62;
  const int row0 = static_cast<int>(std::floor(y / h));
  // The topmost scale holding the point shows: rows lower down lie under the ones above.
  for (int row = row0 - 1; row <= row0 + 2; ++row) {
    const double cy = row * h;
    // The double remainder keeps odd rows odd above zero: -1 % 2 is -1, which becomes 1. Odd rows
    // shift by half the spacing of 2r.
    const double off = (row % 2 + 2) % 2 ? r : 0;
    // Rounds to the nearest centre in the row: with r = 40 and x = 100, an even row gives 80 and
    // an odd one 120.
    const double cx = off + 2 * r * std::round((x - off) / (2 * r));
    const double d = std::hypot(x - cx, y - cy);
    if (d < r && y >= cy) {
      const std::uint32_t id = CellId(cx + 1000, row + 1000);
      const double drift = Clamp01(y / 400);
      Rgb base = Lerp(t.colours[0], t.colours[1], drift);
      if (Hash(id, t.seed) % 7 == 0) base = t.colours[2];
      Rgb col = base * (0.65 + 0.45 * (1 - d / r)) + Rgb{0.15, 0.15, 0.12} * std::pow(Clamp01(1 - std::hypot(x - cx + r * 0.3, y - cy - r * 0.45) / (r * 0.5)), 2.0);
      col = Over(col, t.grout, Coverage(r - d - 1.4));
      return Over(col, base * 1.3, Coverage(std::abs(r - d - 3.2) - 0.6) * 0.5);
    }
  }
  // Reached in the small gaps between scales, such as midway between two neighbours and half a
  // radius below their centres.
  return t.grout;
}

Rgb Parquet(const Tessellation& t, double x, double y) {
  const double w = t.cell;        // column width
  const double plank = w * 0.32;  // plank width across
  const int column = static_cast<int>(std::floor(x / w));
  const double lx = x - column * w;
  // Mirrored in odd columns, so the slant is w on both sides of one joint and 0 on both sides of
  // the next, and the planks meet in a chevron.
  const double slant = column % 2 == 0 ? lx : w - lx;
  const double v = (y + slant) / plank;
  const int index = static_cast<int>(std::floor(v));
  const std::uint32_t id = CellId(column + 500, index + 500);
  const Rgb base = Pick(t, id);
  const Rgb grain = Textured(Material::kWood, 1.0, base, id, 0, x * 0.7 + y * 0.7, (y - x) * 0.7);
  // The planks run at 45 degrees, so the vertical distance is divided by about the root of 2. With
  // w = 40, x = 10 and y = 20, v is 2.34 and the seam lies 3.1 pixels away.
  const double seam = std::min(Fract(v), 1 - Fract(v)) * plank / 1.41;
  const double joint = std::min(lx, w - lx);
  return Over(grain, t.grout, Coverage(std::min(seam, joint) - 0.6));
}

Rgb Basket(const Tessellation& t, double x, double y) {
  const double s = t.cell;
  const int i = static_cast<int>(std::floor(x / s)), j = static_cast<int>(std::floor(y / s));
  const double lx = x / s - i, ly = y / s - j;
  const bool across = (i + j) % 2 == 0;
  const double pos = across ? ly : lx;  // across the strips
  const double along = across ? lx : ly;
  const double strip = pos * 3 - std::floor(pos * 3);
  const int k = static_cast<int>(std::floor(pos * 3));
  // j * 3 + k numbers the strips down a column of tiles without repeats: strip 2 of tile 1 is 5,
  // strip 0 of tile 2 is 6.
  Rgb base = t.colours[static_cast<std::size_t>(k % 2)] * (0.92 + 0.16 * Unit(CellId(i + 700, j * 3 + k + 700), t.seed));
  // Each strip rounded, darker where it dives under its neighbours at the tile's ends.
  const double round = std::sqrt(std::max(0.0, 1 - (2 * strip - 1) * (2 * strip - 1)));
  const double dive = 1 - 0.45 * std::pow(std::abs(2 * along - 1), 6.0);
  Rgb col = base * (0.55 + 0.5 * round) * dive;
  // The noise is stretched fivefold along the strip, so it reads as fibres.
  col = col * (0.95 + 0.1 * Noise(x / 1.5 * (across ? 0.2 : 1), y / 1.5 * (across ? 1 : 0.2), 4));
  const double gap = std::min(strip, 1 - strip) * s / 3;
  return Over(col, t.grout, Coverage(gap - 0.5) * 0.8);
}

Rgb HexFloor(const Tessellation& t, double x, double y) {
  const double c = t.cell;
  const Tile tile = TileAt(Tiling::kHexagon, x / c, y / c);
  const double dx = x / c - tile.centre.x, dy = y / c - tile.centre.y;
  double edge = 1e9;
  for (int k = 0; k < 6; ++k) {
    const double na = kTau * k / 6;
    edge = std::min(edge, (0.5 - (dx * std::cos(na) + dy * std::sin(na))) * c);
  }
  const std::uint32_t id = CellId(tile.centre.x * 4 + 100, tile.centre.y * 4 + 100);
  Rgb col = Textured(Material::kGlaze, 1.0, Pick(t, id), id, std::hypot(dx, dy) * 2, x, y);
  // A bevelled edge catches the light on the upper left.
  col = col * (1 + 0.12 * (1 - Clamp01(edge / 4)) * ((-dx - dy) > 0 ? 1 : -1));
  // Both neighbours give up 1.5 pixels, which makes a joint about 3 wide.
  return Over(col, t.grout, Coverage(edge - 1.5));
}

Rgb Truchet(const Tessellation& t, double x, double y) {
  const double s = t.cell;
  const int i = static_cast<int>(std::floor(x / s)), j = static_cast<int>(std::floor(y / s));
  double lx = x / s - i, ly = y / s - j;
  const bool flip = Hash(CellId(i + 300, j + 300), t.seed) % 2 == 0;
  // Mirroring moves the arcs to the other two corners. They still end at the middles of the sides,
  // so straps join up whichever way a tile is turned.
  if (flip) lx = 1 - lx;
  // Two arcs of radius a half around opposite corners.
  const double d0 = std::hypot(lx, ly), d1 = std::hypot(1 - lx, 1 - ly);
  const double band = 0.17;
  const double a0 = std::abs(d0 - 0.5), a1 = std::abs(d1 - 0.5);
  const double a = std::min(a0, a1);
  // The regions between the arcs take two colours, alternating like a chessboard.
  const bool middle = d0 > 0.5 && d1 > 0.5;
  // Both a step to the next tile and a flip swap which half of a shared side is a corner region,
  // so both must swap the colours, or the areas would break at tile borders.
  const bool parity = ((i + j) % 2 == 0) != flip;
  Rgb col = (middle != parity) ? t.colours[0] : t.colours[1];
  col = col * (0.9 + 0.1 * Noise(x / 20, y / 20, t.seed));
  const double ridge = a / band;
  Rgb strap = t.colours[2] * (0.7 + 0.4 * std::sqrt(std::max(0.0, 1 - ridge * ridge)));
  // The outline goes down first, 1.2 pixels wider than the strap, and the strap then covers all
  // but its rim.
  col = Over(col, t.grout, Coverage((a - band) * s - 1.2));
  return Over(col, strap, Coverage((a - band) * s));
}

Rgb Triangles(const Tessellation& t, double x, double y) {
  const double c = t.cell;
  const Tile tile = TileAt(Tiling::kTriangle, x / c, y / c);
  const double dx = x / c - tile.centre.x, dy = y / c - tile.centre.y;
  double edge = 1e9;
  for (int k = 0; k < 3; ++k) {
    const double na = kTau * (tile.turn / 48.0 + k / 3.0);
    edge = std::min(edge, (tile.apothem - (dx * std::cos(na) + dy * std::sin(na))) * c);
  }
  const double px = tile.centre.x * c, py = tile.centre.y * c;
  // Taken from the tile's centre, not from x and y, so a triangle has one base colour.
  const double drift = Clamp01(0.5 + 0.5 * std::sin(px / 130 + py / 170) + 0.25 * (Unit(CellId(px, py), t.seed) - 0.5));
  const double f = drift * static_cast<double>(t.colours.size() - 1);
  const std::size_t k0 = static_cast<std::size_t>(std::floor(f));
  // Keeps the upper index inside the palette. With three colours, a drift of 0.75 mixes colours 1
  // and 2 equally, and a drift of 1 gives 2 for both.
  const std::size_t k1 = std::min(k0 + 1, t.colours.size() - 1);
  Rgb col = Lerp(t.colours[k0], t.colours[k1], f - std::floor(f));
  col = col * (0.92 + 0.16 * Unit(CellId(px, py), t.seed + 1));
  col = Textured(Material::kGlaze, 0.6, col, CellId(px, py), 0.5, x, y);
  return Over(col, t.grout, Coverage(edge - 1.2));
}

}  // namespace

Rgb TessellationAt(const Tessellation& t, double x, double y) {
  switch (t.kind) {
    case Tessellation::kBlocks: return Blocks(t, x, y);
    case Tessellation::kScales: return Scales(t, x, y);
    case Tessellation::kParquet: return Parquet(t, x, y);
    case Tessellation::kBasket: return Basket(t, x, y);
    case Tessellation::kHexFloor: return HexFloor(t, x, y);
    case Tessellation::kTruchet: return Truchet(t, x, y);
    case Tessellation::kTriangles: return Triangles(t, x, y);
  }
  return {};
}

}  // namespace varendal::disc::pictures::figures
