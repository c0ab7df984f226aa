#include "tools/disc/pictures/figure_tilings.h"

#include <algorithm>
#include <cmath>

namespace varendal::disc::pictures::figures {
namespace {

constexpr double kRowHeight = 0.8660254037844386;  // sqrt(3) / 2
constexpr double kHoleDistance = 0.5773502691896258;  // 1 / sqrt(3)

Vec LatticePoint(double i, double j) { return {i + 0.5 * j, kRowHeight * j}; }

double Distance(Vec a, Vec b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

// The direction from one point to another, in whole turn steps.
int StepsTowards(Vec from, Vec to) {
  const int steps = static_cast<int>(std::lround(FastAtan2(to.y - from.y, to.x - from.x) * kTurnSteps / kTau));
  return (steps + kTurnSteps) % kTurnSteps;
}

// The triangular lattice: the nearest point, and the centre of the triangle holding x, y.
struct HexLattice {
  Vec nearest;
  Vec hole;
};

HexLattice HexAt(double x, double y) {
  const double v = y / kRowHeight, u = x - 0.5 * v;
  const double i = std::floor(u), j = std::floor(v);
  HexLattice h{LatticePoint(i, j), {}};
  double best = 1e9;
  for (double di = 0; di <= 1; ++di) {
    for (double dj = 0; dj <= 1; ++dj) {
      const Vec p = LatticePoint(i + di, j + dj);
      const double d = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
      if (d < best) {
        best = d;
        h.nearest = p;
      }
    }
  }
  const bool lower = (u - i) + (v - j) < 1;
  h.hole = lower ? LatticePoint(i + 1.0 / 3, j + 1.0 / 3) : LatticePoint(i + 2.0 / 3, j + 2.0 / 3);
  return h;
}

// Distance of a point from a regular polygon's centre along the normal of its nearest edge
// (the polygon's edges facing the directions turn + k * 360 / sides).
double EdgeDepth(Vec p, Vec centre, int sides, double turn) {
  const double w = kTau / sides;
  double a = FastAtan2(p.y - centre.y, p.x - centre.x) - turn;
  a -= w * std::round(a / w);
  // cos(a) for |a| below 15 degrees, to well within a millionth.
  const double a2 = a * a;
  return Distance(p, centre) * (1 - a2 / 2 * (1 - a2 / 12 * (1 - a2 / 30)));
}

double SegmentDistance(Vec p, Vec a, Vec b) {
  const double ex = b.x - a.x, ey = b.y - a.y;
  const double wx = p.x - a.x, wy = p.y - a.y;
  const double len2 = ex * ex + ey * ey;
  const double t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0, 1.0) : 0.0;
  const double dx = wx - ex * t, dy = wy - ey * t;
  return std::sqrt(dx * dx + dy * dy);
}

double Cross(Vec a, Vec b, Vec p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// The corner P where the line from the middle M = (apothem, 0) of an edge, leaning at
// `contact` to it, meets the polygon's mirror line towards the next corner.
Vec StarCorner(double apothem, int sides, double contact) {
  const double k = std::tan(kPi / sides);
  const double t = apothem * k / (std::cos(contact) + std::sin(contact) * k);
  return {apothem - t * std::sin(contact), t * std::cos(contact)};
}

std::uint32_t PointId(Vec p) {
  return Hash(static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(p.x * 512))),
              static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(p.y * 512))));
}

}  // namespace

Tile TileAt(Tiling tiling, double x, double y) {
  switch (tiling) {
    case Tiling::kSquare:
      return {{std::floor(x) + 0.5, std::floor(y) + 0.5}, 4, 0.5, 0};
    case Tiling::kHexagon:
      return {HexAt(x, y).nearest, 6, 0.5, 0};
    case Tiling::kTriangle: {
      const HexLattice h = HexAt(x, y);
      // The middle of an edge lies opposite a corner; a corner of the triangle is a lattice point.
      return {h.hole, 3, kHoleDistance / 2, StepsTowards(h.nearest, h.hole)};
    }
    case Tiling::kOctagonSquare: {
      const double i = std::floor(x), j = std::floor(y);
      const double lx = x - i - 0.5, ly = y - j - 0.5;
      if (std::abs(lx) + std::abs(ly) <= 0.5 * std::sqrt(2.0)) return {{i + 0.5, j + 0.5}, 8, 0.5, 0};
      return {{i + (lx > 0 ? 1 : 0), j + (ly > 0 ? 1 : 0)}, 4, (std::sqrt(2.0) - 1) / 2, kTurnSteps / 8};
    }
    case Tiling::kDodecagonTriangle: {
      const HexLattice h = HexAt(x, y);
      if (EdgeDepth({x, y}, h.nearest, 12, 0) <= 0.5) return {h.nearest, 12, 0.5, 0};
      return {h.hole, 3, kHoleDistance - 0.5, StepsTowards(h.hole, h.nearest)};
    }
    case Tiling::kTrihexagon: {
      const HexLattice h = HexAt(x, y);
      if (EdgeDepth({x, y}, h.nearest, 6, kPi / 6) <= kRowHeight / 2) return {h.nearest, 6, kRowHeight / 2, kTurnSteps / 12};
      return {h.hole, 3, kHoleDistance - kRowHeight / 2, StepsTowards(h.hole, h.nearest)};
    }
    case Tiling::kDodecagonHexagonSquare: {
      const double edge = 1 / (2 + std::sqrt(3.0) + 1);  // 1 = two dodecagon apothems and a square
      const double apothem = edge * (2 + std::sqrt(3.0)) / 2;
      const HexLattice h = HexAt(x, y);
      if (EdgeDepth({x, y}, h.nearest, 12, 0) <= apothem) return {h.nearest, 12, apothem, 0};
      const double a = FastAtan2(y - h.nearest.y, x - h.nearest.x);
      const int sixth = static_cast<int>(std::lround(a / (kTau / 6)));
      const double dir = kTau / 6 * sixth;
      const Vec q{h.nearest.x + 0.5 * std::cos(dir), h.nearest.y + 0.5 * std::sin(dir)};
      const double along = (x - q.x) * std::cos(dir) + (y - q.y) * std::sin(dir);
      const double across = -(x - q.x) * std::sin(dir) + (y - q.y) * std::cos(dir);
      if (std::abs(along) <= edge / 2 && std::abs(across) <= edge / 2) {
        return {q, 4, edge / 2, ((sixth + 6) % 6) * kTurnSteps / 6};
      }
      return {h.hole, 6, kHoleDistance - apothem, StepsTowards(h.hole, h.nearest)};
    }
  }
  return {};
}

StarPattern::StarPattern(Tiling tiling, const StarRule& rule) : tiling_(tiling), rule_(rule) {
  // The apothems differ between tilings, but the corners scale with them: work them out for
  // an apothem of 1.
  for (int n : {3, 4, 6, 8, 12}) {
    Kind& k = kinds_[n];
    k.corner = StarCorner(1, n, rule.contact);
    k.centre_sign = Cross({1, 0}, k.corner, {0, 0}) > 0;
    k.star_reach = 1 + std::sqrt(k.corner.x * k.corner.x + k.corner.y * k.corner.y);
    k.half_tan = std::tan(kPi / n);
    k.circumradius = 1 / std::cos(kPi / n);
    k.corner_reach = std::max(1e-9, Distance(k.corner, {1, k.half_tan}));
    if (rule.inner > 0) {
      k.inner_corner = StarCorner(rule.inner, n, rule.inner_contact);
      k.inner_centre_sign = Cross({rule.inner, 0}, k.inner_corner, {0, 0}) > 0;
    }
  }
  for (int i = 0; i < kTurnSteps; ++i) {
    cos_[i] = std::cos(kTau * i / kTurnSteps);
    sin_[i] = std::sin(kTau * i / kTurnSteps);
  }
}

const StarPattern::Kind& StarPattern::KindOf(int sides) const { return kinds_[sides]; }

StarHit StarPattern::Hit(double x, double y) const {
  const Tile tile = TileAt(tiling_, x, y);
  const int n = tile.sides;
  const Kind& kind = KindOf(n);
  const int wedge_steps = kTurnSteps / n;
  const double ap = tile.apothem;
  // Work in units of the apothem, the polygon turned so that an edge's middle lies at (1, 0).
  const double dx = (x - tile.centre.x) / ap, dy = (y - tile.centre.y) / ap;
  const double tc = cos_[tile.turn], ts = sin_[tile.turn];
  const double lx = dx * tc + dy * ts, ly = -dx * ts + dy * tc;
  double a = FastAtan2(ly, lx);
  if (a < 0) a += kTau;
  const int m = std::min(n - 1, static_cast<int>(a * n / kTau));
  const double mc = cos_[m * wedge_steps], ms = sin_[m * wedge_steps];
  Vec f{lx * mc + ly * ms, -lx * ms + ly * mc};
  const bool mirrored = f.y > kind.half_tan * f.x;
  if (mirrored) {
    // Reflected in the mirror line through the polygon's corner.
    const double c2 = cos_[wedge_steps], s2 = sin_[wedge_steps];
    f = {f.x * c2 + f.y * s2, f.x * s2 - f.y * c2};
  }
  const double r = std::sqrt(dx * dx + dy * dy);

  const Vec mid{1, 0};
  StarHit hit;
  hit.sides = n;
  hit.radius = r;
  hit.wedge = m * 2 + (mirrored ? 1 : 0);
  hit.line = SegmentDistance(f, mid, kind.corner) * ap;
  hit.in_star = (Cross(mid, kind.corner, f) > 0) == kind.centre_sign;
  hit.spoke = SegmentDistance(f, {0, 0}, kind.corner) * ap;
  if (rule_.inner > 0) {
    const Vec inner_mid{rule_.inner, 0};
    hit.inner_line = SegmentDistance(f, inner_mid, kind.inner_corner) * ap;
    hit.in_inner = (Cross(inner_mid, kind.inner_corner, f) > 0) == kind.inner_centre_sign;
  }
  if (hit.in_star) {
    hit.piece = PointId(tile.centre) ^ (hit.in_inner ? 0x5BD1E995u : 0u);
    hit.depth = r / kind.star_reach * 2;
  } else {
    // The pieces around a corner of the tiling span several polygons: name them by the corner.
    const int corner_steps = (tile.turn + m * wedge_steps + wedge_steps / 2) % kTurnSteps;
    const double cr = ap * kind.circumradius;
    hit.piece = PointId({tile.centre.x + cr * cos_[corner_steps], tile.centre.y + cr * sin_[corner_steps]});
    hit.depth = Distance(f, {1, kind.half_tan}) / kind.corner_reach;
  }
  return hit;
}

}  // namespace varendal::disc::pictures::figures
