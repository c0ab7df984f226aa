#include "tools/disc/pictures/figure_stained_glass.h"

#include <algorithm>
#include <cmath>

#include "tools/disc/pictures/figure_frames.h"
#include "tools/disc/pictures/figure_tilings.h"

namespace varendal::disc::pictures::figures {
namespace {

// Where a point lies in the window: which piece of glass, how far from the nearest lead,
// and how far inside the opening (negative outside).
struct Pane {
  std::uint32_t piece = 0;
  double lead = 1e9;     // pixels from the middle of the nearest lead line
  double opening = -1;   // pixels inside the window's opening
  int colour = -1;       // a colour chosen by the layout, or -1 to pick by the piece
};

// The nearest two points of a jittered grid: the Voronoi cell and its edge.
struct Cell {
  std::uint32_t id;
  double edge;
  Vec site;
};

Cell Voronoi(double x, double y, double size, std::uint32_t seed) {
  const double gx = x / size, gy = y / size;
  const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
  Vec sites[9];
  std::uint32_t ids[9];
  int best = 0;
  double best_d = 1e18;
  for (int k = 0; k < 9; ++k) {
    const int cx = ix + k % 3 - 1, cy = iy + k / 3 - 1;
    const std::uint32_t id = Hash(static_cast<std::uint32_t>(cx), static_cast<std::uint32_t>(cy)) ^ seed;
    const std::uint32_t h = Hash(id);
    sites[k] = {(cx + 0.15 + 0.7 * ((h & 0xFFFF) / 65536.0)) * size, (cy + 0.15 + 0.7 * ((h >> 16) / 65536.0)) * size};
    ids[k] = id;
    const double d = (sites[k].x - x) * (sites[k].x - x) + (sites[k].y - y) * (sites[k].y - y);
    if (d < best_d) {
      best_d = d;
      best = k;
    }
  }
  // The edge: half the difference of the distances to the nearest two sites (exact on the
  // line between them, close enough elsewhere for a lead line).
  double second = 1e18;
  for (int k = 0; k < 9; ++k) {
    if (k == best) continue;
    const double d = (sites[k].x - x) * (sites[k].x - x) + (sites[k].y - y) * (sites[k].y - y);
    second = std::min(second, d);
  }
  const double edge = (std::sqrt(second) - std::sqrt(best_d)) / 2;
  return {ids[best], edge, sites[best]};
}

Pane RoseAt(double x, double y) {
  const double cx = 200, cy = 200;
  const double dx = x - cx, dy = y - cy;
  const double r = std::sqrt(dx * dx + dy * dy);
  const double a = FastAtan2(dy, dx) + kPi;  // 0 .. 2 pi
  Pane p;
  p.opening = 186 - r;
  const double rings[] = {34, 70, 118, 150, 186};
  const int counts[] = {8, 16, 16, 32, 32};
  int ring = 0;
  while (ring < 4 && r > rings[ring]) ++ring;
  double lead = std::abs(r - rings[0]);
  for (double edge : rings) lead = std::min(lead, std::abs(r - edge));
  const int n = counts[ring];
  const double share = kTau / n;
  const double seg = a / share;
  const int index = static_cast<int>(seg) % n;
  const double inner = ring == 0 ? 0 : rings[ring - 1];
  // Radial leads between the segments; in the third ring, petals instead: arcs bowing out.
  const double off = (seg - std::floor(seg)) - 0.5;
  const double radial = std::abs(std::abs(off) - 0.5) * share * r;
  if (ring == 2) {
    const double t = (r - inner) / (rings[2] - inner);
    const double petal = std::abs(std::abs(off) - 0.5 * std::sin(kPi * std::clamp(t, 0.0, 1.0)) * 0.9 - 0.02) * share * r;
    lead = std::min(lead, petal);
    p.colour = std::abs(off) < 0.45 * std::sin(kPi * std::clamp(t, 0.0, 1.0)) ? 2 : 0;
  } else {
    lead = std::min(lead, radial);
    p.colour = ring == 0 ? (index % 2 ? 3 : 4) : ring == 1 ? 1 + index % 2 : ring == 3 ? 3 + index % 2 : (index % 2 ? 0 : 5);
  }
  if (ring == 0 && r < 10) {
    lead = std::min(lead, std::abs(r - 10));
    p.colour = 4;
  }
  p.piece = Hash(static_cast<std::uint32_t>(ring), static_cast<std::uint32_t>(index));
  p.lead = lead;
  return p;
}

Pane StarsAt(const StarPattern& pattern, double x, double y) {
  Pane p;
  const Box arch{70, 20, 330, 400};
  p.opening = -ArchDistance(x, y, arch, 150);
  const StarHit h = pattern.Hit((x - 200) / 72, (y - 170) / 72);
  p.piece = h.piece;
  p.lead = h.line * 72;
  p.colour = h.in_star ? (h.sides >= 8 ? 0 : 1) : 2 + static_cast<int>(Hash(h.piece) % 3);
  // A border of small panes inside the arch.
  const double band = p.opening;
  if (band < 20) {
    p.lead = std::min(std::abs(band - 20), std::abs(band));
    const double along = (x + y) / 16;
    p.lead = std::min(p.lead, std::abs(along - std::round(along)) * 16 / 1.41);
    p.colour = 5;
    p.piece = static_cast<std::uint32_t>(std::floor(along) + 5000);
  }
  return p;
}

// A little scene of sky, sun, hills and a cypress: the colour index of a piece by its site.
int SceneColour(Vec s) {
  const double sun = std::hypot(s.x - 270, s.y - 120);
  if (sun < 50) return 3;  // yellow
  const double tree = std::abs(s.x - 120) - 38 * Clamp01((s.y - 70) / 220) * (1 - Clamp01((s.y - 290) / 40));
  if (tree < 0 && s.y > 70 && s.y < 330) return 4;  // green
  if (s.y > 330) return 5;  // the trunk's ground
  const double hill = 250 + 30 * std::sin(s.x / 60) - s.y;
  if (hill < 0) return s.y > 300 ? 2 : 1;
  return sun < 90 ? 0 : 6;  // sky near the sun, sky
}

Pane MosaicAt(double x, double y, std::uint32_t seed) {
  Pane p;
  const Box arch{40, 16, 360, 400};
  p.opening = -ArchDistance(x, y, arch, 200);
  const Cell c = Voronoi(x, y, 30, seed);
  p.piece = c.id;
  p.lead = c.edge;
  p.colour = SceneColour(c.site);
  return p;
}

Pane QuarriesAt(double x, double y) {
  Pane p;
  const Box box{34, 20, 366, 400};
  p.opening = -ArchDistance(x, y, box, 190);
  const double band = p.opening;
  const double u = (x + y) / 56, v = (x - y) / 56;
  const double fu = u - std::floor(u), fv = v - std::floor(v);
  p.lead = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv)) * 56 / 1.41;
  p.piece = Hash(static_cast<std::uint32_t>(static_cast<int>(std::floor(u)) + 500), static_cast<std::uint32_t>(static_cast<int>(std::floor(v)) + 500));
  // A painted quatrefoil in yellow stain in the middle of each pane.
  const double du = (fu - 0.5) * 56 / 1.41, dv = (fv - 0.5) * 56 / 1.41;
  const double ang = FastAtan2(dv, du);
  const double flower = std::hypot(du, dv) - 8 * (0.6 + 0.4 * std::abs(std::cos(2 * ang)));
  p.colour = flower < 0 ? 3 : 0;
  if (band < 26) {
    p.lead = std::min(std::abs(band - 26), std::abs(band));
    const double along = (x - 200) / 22 + (y < 190 ? 0 : 0);
    const double across = y / 22;
    p.lead = std::min(p.lead, std::min(std::abs(along - std::round(along)), std::abs(across - std::round(across))) * 22);
    const int k = static_cast<int>(std::floor(along) + std::floor(across));
    p.colour = (k % 2 + 2) % 2 == 0 ? 1 : 2;
    p.piece = static_cast<std::uint32_t>(k + 9000);
  }
  return p;
}

Pane LancetsAt(double x, double y) {
  Pane p;
  const double centres[] = {82, 200, 318};
  int which = 0;
  double best = -1e9;
  for (int i = 0; i < 3; ++i) {
    const Box b{centres[i] - 52, i == 1 ? 16.0 : 50.0, centres[i] + 52, 400};
    const double o = -ArchDistance(x, y, b, i == 1 ? 120 : 150);
    if (o > best) {
      best = o;
      which = i;
    }
  }
  p.opening = best;
  const double cx = centres[which];
  // Medallions down each light, panes of a grid between them.
  const double step = 86;
  const double my = 110 + step * std::round((y - 110) / step);
  const double dm = std::hypot(x - cx, y - my);
  const double gx = (x - cx) / 26, gy = y / 26;
  const double grid = std::min(std::abs(gx - std::round(gx)), std::abs(gy - std::round(gy))) * 26;
  if (dm < 36) {
    p.lead = std::min(std::abs(dm - 36), std::abs(dm - 20));
    const double a = FastAtan2(y - my, x - cx) / kTau * 8;
    if (dm > 20) p.lead = std::min(p.lead, std::abs(a - std::round(a)) * kTau / 8 * dm);
    p.colour = dm < 20 ? 3 : 1 + (static_cast<int>(std::floor(a + 8)) % 2);
    p.piece = static_cast<std::uint32_t>(which * 100 + static_cast<int>(my) + (dm < 20 ? 0 : 50 + static_cast<int>(std::floor(a + 8))));
  } else {
    p.lead = std::min(grid, std::abs(dm - 36));
    p.colour = (static_cast<int>(std::floor(gx + 10) + std::floor(gy)) % 2) ? 0 : 4;
    p.piece = Hash(static_cast<std::uint32_t>(std::floor(gx + 10)), static_cast<std::uint32_t>(std::floor(gy)));
  }
  return p;
}

Pane ShardsAt(double x, double y, std::uint32_t seed) {
  Pane p;
  p.opening = -BoxDistance(x, y, {26, 26, 374, 374});
  const Cell c = Voronoi(x + 12 * std::sin(y / 37), y + 12 * std::sin(x / 41), 70, seed);
  p.piece = c.id;
  p.lead = c.edge;
  return p;
}

double Opening(StainedGlass::Layout layout, double x, double y) {
  switch (layout) {
    case StainedGlass::kRose: return 186 - std::hypot(x - 200, y - 200);
    case StainedGlass::kStars: return -ArchDistance(x, y, {70, 20, 330, 400}, 150);
    case StainedGlass::kMosaic: return -ArchDistance(x, y, {40, 16, 360, 400}, 200);
    case StainedGlass::kQuarries: return -ArchDistance(x, y, {34, 20, 366, 400}, 190);
    case StainedGlass::kLancets: {
      double best = -1e9;
      for (int i = 0; i < 3; ++i) {
        const double cx = 82 + 118 * i;
        best = std::max(best, -ArchDistance(x, y, {cx - 52, i == 1 ? 16.0 : 50.0, cx + 52, 400}, i == 1 ? 120 : 150));
      }
      return best;
    }
    case StainedGlass::kShards: return -BoxDistance(x, y, {26, 26, 374, 374});
  }
  return 0;
}

}  // namespace

void PaintStainedGlass(gfx::Bitmap& picture, const StainedGlass& w) {
  const StarPattern stars(Tiling::kOctagonSquare, {1.2, 0, 1.2});
  const int colours = static_cast<int>(w.glass.size());
  PaintEvery(picture, [&](double x, double y) {
    Pane p;
    // Far outside the opening only the wall is wanted.
    const double opening = Opening(w.layout, x, y);
    if (opening < -8) {
      p.opening = opening;
    } else switch (w.layout) {
      case StainedGlass::kRose: p = RoseAt(x, y); break;
      case StainedGlass::kStars: p = StarsAt(stars, x, y); break;
      case StainedGlass::kMosaic: p = MosaicAt(x, y, w.seed); break;
      case StainedGlass::kQuarries: p = QuarriesAt(x, y); break;
      case StainedGlass::kLancets: p = LancetsAt(x, y); break;
      case StainedGlass::kShards: p = ShardsAt(x, y, w.seed); break;
    }
    // The wall: dressed stone in courses, darker away from the light of the window.
    const double course = std::floor(y / 40);
    const double bx = x + (static_cast<int>(course) % 2) * 30;
    const double joint = std::max(std::abs(std::fmod(y, 40.0) - 20) - 19, std::abs(std::fmod(bx, 60.0) - 30) - 29);
    Rgb wall = w.wall * (0.85 + 0.2 * Noise(x / 9, y / 9, w.seed + 4) + 0.1 * (Unit(static_cast<std::uint32_t>(course), static_cast<std::uint32_t>(bx / 60)) - 0.5));
    if (joint > -1.5) wall = wall * 0.55;  // the mortar
    wall = wall * (0.55 + 0.45 * std::exp(-p.opening * p.opening / 9000.0));
    if (p.opening < -7.5) return wall;
    // The glass: each piece its colour, uneven in thickness, brightest where the light is.
    const int index = p.colour >= 0 ? p.colour % colours : static_cast<int>(Hash(p.piece, w.seed) % static_cast<std::uint32_t>(colours));
    Rgb glass = w.glass[static_cast<std::size_t>(index)];
    // Streaks run through each piece its own way, as in hand-blown glass.
    const double sa = Unit(p.piece, 5) * kPi;
    const double su = x * std::cos(sa) + y * std::sin(sa), sv = -x * std::sin(sa) + y * std::cos(sa);
    const double thick = 0.62 + 0.5 * Noise(su / 60 + p.piece % 31, sv / 9, w.seed + 9);
    const double light = 0.75 + 0.45 * std::exp(-((x - 200) * (x - 200) + (y - 150) * (y - 150)) / 30000.0);
    glass = glass * (thick * light * (0.9 + 0.2 * Unit(p.piece, 3)));
    // Where the light is strongest the glass glows towards white.
    glass = glass + Rgb{1, 0.95, 0.8} * (0.18 * light * light * thick * thick - 0.1);
    // Lead came, rounded, with a dull shine along its middle.
    const double half = 2.3;
    const double lw = Coverage(p.lead - half);
    const Rgb lead = Hex(0x242428) * (1 + 0.6 * std::max(0.0, 1 - p.lead / half));
    Rgb c = Over(glass, lead, lw);
    // The stone reveal around the opening.
    const double rim = std::abs(p.opening - 1) - 4;
    c = Over(c, Hex(0x2A2420), Coverage(rim));
    return Over(wall, c, Coverage(-p.opening - 5));
  });
}

}  // namespace varendal::disc::pictures::figures
