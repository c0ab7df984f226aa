/*
 * Builds shapes as signed distance functions paired with bounding boxes. The basic forms compute a
 * distance directly, stars, regular polygons and leaves become corner lists for Polygon, and the
 * combining functions wrap the distances of existing shapes in a new one. The closures hold copies
 * of what they need, so a shape stays valid after its arguments are gone. Whoever adds a form must
 * keep its box a pixel wider than its edge, since the combining functions derive their boxes from
 * those they are given.
 */
#include "tools/disc/art/shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace varendal::disc::art {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Faster than std::hypot, which guards against overflow that pixel distances never reach.
double Length(double x, double y) { return std::sqrt(x * x + y * y); }

// The extra pixel on each side leaves room for the anti-aliased edge.
Box Around(double cx, double cy, double rx, double ry) { return {cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1}; }

Box Hull(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Boxes that do not meet give a negative size: 0 to 10 and 20 to 30 yield left 20 and right 10.
Box Common(const Box& a, const Box& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

double DistanceToSegment(double x, double y, Vec a, Vec b) {
  const double ex = b.x - a.x, ey = b.y - a.y;
  const double wx = x - a.x, wy = y - a.y;
  const double len2 = ex * ex + ey * ey;
  // The clamp holds the nearest point between the ends, which is what makes thick lines
  // round-ended. From (0,0) to (10,0), the point (13,4) gives t = 1.3, clamped to 1, and a
  // distance of 5. A segment of no length counts as the point `a` instead of dividing by zero.
  const double t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0, 1.0) : 0.0;
  return Length(wx - ex * t, wy - ey * t);
}

// Needs at least one point, as the first one seeds the box.
Box BoundsOf(const std::vector<Vec>& points, double margin) {
  Box box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Vec& p : points) {
    box.left = std::min(box.left, p.x);
    box.top = std::min(box.top, p.y);
    box.right = std::max(box.right, p.x);
    box.bottom = std::max(box.bottom, p.y);
  }
  return box.Inset(-margin);
}

}  // namespace

Shape Circle(double cx, double cy, double r) {
  return {[=](double x, double y) { return Length(x - cx, y - cy) - r; }, Around(cx, cy, r, r)};
}

Shape Ellipse(double cx, double cy, double rx, double ry) {
  // The usual first-order estimate: the implicit value over its gradient.
  return {[=](double x, double y) {
            const double px = (x - cx) / rx, py = (y - cy) / ry;
            const double k0 = Length(px, py);
            const double k1 = Length(px / rx, py / ry);
            // At the exact centre the gradient is zero, so the depth is given directly as the
            // shorter radius.
            if (k1 == 0) return -std::min(rx, ry);
            // Exact on the axes: with radii 10 and 5, a point 12 to the right has k0 = 1.2 and k1
            // = 0.12, giving 2. Elsewhere it is an approximation.
            return k0 * (k0 - 1) / k1;
          },
          Around(cx, cy, rx, ry)};
}

Shape RoundRect(const Box& box, double radius) {
  const double cx = box.cx(), cy = box.cy();
  // Capped at half the shorter side, so an oversized radius gives a pill shape and hx and hy
  // cannot turn negative.
  const double r = std::min({radius, box.width() / 2, box.height() / 2});
  const double hx = box.width() / 2 - r, hy = box.height() / 2 - r;
  return {[=](double x, double y) {
            const double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
            // The first term measures outside the inner box, the second inside it. A 20 x 10 box
            // with radius 4 has hx = 6 and hy = 1: its right edge gives 4 + 0 - 4 = 0, its centre
            // 0 - 1 - 4 = -5.
            return Length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
          },
          box.Inset(-1)};
}

Shape Segment(Vec a, Vec b, double width) {
  const double half = width / 2;
  return {[=](double x, double y) { return DistanceToSegment(x, y, a, b) - half; },
          BoundsOf({a, b}, half + 1)};
}

Shape Polygon(std::vector<Vec> corners) {
  // Taken before the corners are moved into the closure, which leaves the vector unusable here.
  Box bounds = BoundsOf(corners, 1);
  return {[corners = std::move(corners)](double x, double y) {
            double d = 1e18;
            bool inside = false;
            // `j` trails `i` and starts at the last corner, so the closing edge is included
            // without repeating the first corner.
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
              const Vec& a = corners[i];
              const Vec& b = corners[j];
              d = std::min(d, DistanceToSegment(x, y, a, b));
              // Counts the edges crossed by a ray to the right; an odd count means inside.
              // Comparing with > on both ends counts a shared corner once and skips level edges,
              // so the division never meets a zero height.
              if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return inside ? -d : d;
          },
          bounds};
}

Shape RegularPolygon(double cx, double cy, double r, int sides, double turn) {
  std::vector<Vec> corners;
  for (int i = 0; i < sides; ++i) {
    // The quarter turn back puts the first corner straight up, so four sides with `turn` 0 make a
    // diamond.
    const double a = turn - std::numbers::pi / 2 + kTau * i / sides;
    corners.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return Polygon(std::move(corners));
}

Shape Star(double cx, double cy, double outer, double inner, int points, double turn) {
  std::vector<Vec> corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Tips and notches alternate at half the tip spacing: five points give ten corners 36 degrees
    // apart, the even ones being tips.
    const double a = turn - std::numbers::pi / 2 + std::numbers::pi * i / points;
    const double r = i % 2 == 0 ? outer : inner;
    corners.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return Polygon(std::move(corners));
}

Shape Arc(double cx, double cy, double r, double a0, double a1, double width) {
  const double half = width / 2;
  const double span = a1 - a0;
  const Vec end0{cx + r * std::cos(a0), cy + r * std::sin(a0)};
  const Vec end1{cx + r * std::cos(a1), cy + r * std::sin(a1)};
  return {[=](double x, double y) {
            // Measured onwards from a0 and wrapped into one turn, so an arc may cross the seam of
            // atan2. With a0 = 3, a point at angle -3 gives -6, then about 0.28. a1 must not be
            // below a0, or the band vanishes and only its end dots remain.
            double t = std::fmod(std::atan2(y - cy, x - cx) - a0, kTau);
            if (t < 0) t += kTau;
            if (t <= span) return std::abs(Length(x - cx, y - cy) - r) - half;
            return std::min(Length(x - end0.x, y - end0.y), Length(x - end1.x, y - end1.y)) - half;
          },
          Around(cx, cy, r + half, r + half)};
}

Shape Curve(Vec a, Vec c, Vec b, double width) {
  constexpr int kPieces = 24;
  std::vector<Vec> points;
  for (int i = 0; i <= kPieces; ++i) {
    const double t = static_cast<double>(i) / kPieces, u = 1 - t;
    points.push_back({u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y});
  }
  const double half = width / 2;
  Box bounds = BoundsOf(points, half + 1);
  return {[points = std::move(points), half](double x, double y) {
            double d = 1e18;
            // The curve is treated as 24 straight pieces whose round ends close the joints; a
            // query measures against them all.
            for (std::size_t i = 1; i < points.size(); ++i) d = std::min(d, DistanceToSegment(x, y, points[i - 1], points[i]));
            return d - half;
          },
          bounds};
}

Shape Leaf(Vec base, Vec c, Vec tip, double width) {
  constexpr int kPieces = 16;
  std::vector<Vec> left, right;
  for (int i = 0; i <= kPieces; ++i) {
    const double t = static_cast<double>(i) / kPieces, u = 1 - t;
    const Vec p{u * u * base.x + 2 * u * t * c.x + t * t * tip.x, u * u * base.y + 2 * u * t * c.y + t * t * tip.y};
    // The tangent, turned a quarter, gives the direction across the blade.
    const double tx = 2 * u * (c.x - base.x) + 2 * t * (tip.x - c.x), ty = 2 * u * (c.y - base.y) + 2 * t * (tip.y - c.y);
    // The tangent vanishes where `c` coincides with an end, and the floor avoids dividing by zero
    // there.
    const double len = std::max(Length(tx, ty), 1e-9);
    // Zero at both ends and full at t = 0.5. The power below 1 fills out the blade: at t = 0.25 it
    // has about 0.76 of its width, where a plain sine gives 0.71.
    const double half = width / 2 * std::pow(std::sin(std::numbers::pi * t), 0.8);
    left.push_back({p.x - ty / len * half, p.y + tx / len * half});
    right.push_back({p.x + ty / len * half, p.y - tx / len * half});
  }
  // One side runs from base to tip and the other is added backwards, so the outline closes without
  // crossing itself.
  left.insert(left.end(), right.rbegin(), right.rend());
  return Polygon(std::move(left));
}

Shape Union(const Shape& a, const Shape& b) {
  return {[da = a.distance, db = b.distance](double x, double y) { return std::min(da(x, y), db(x, y)); },
          Hull(a.bounds, b.bounds)};
}

Shape Intersect(const Shape& a, const Shape& b) {
  return {[da = a.distance, db = b.distance](double x, double y) { return std::max(da(x, y), db(x, y)); },
          Common(a.bounds, b.bounds)};
}

Shape Subtract(const Shape& a, const Shape& cut) {
  // Negating the cut's distance swaps its inside and outside. Cutting only removes, so the box of
  // `a` still holds the result.
  return {[da = a.distance, dc = cut.distance](double x, double y) { return std::max(da(x, y), -dc(x, y)); }, a.bounds};
}

Shape Outline(const Shape& s, double width) {
  const double half = width / 2;
  return {[d = s.distance, half](double x, double y) { return std::abs(d(x, y)) - half; }, s.bounds.Inset(-half)};
}

Shape Grow(const Shape& s, double by) {
  // A negative `by` leaves the box as it was: larger than needed, but still holding the shape.
  return {[d = s.distance, by](double x, double y) { return d(x, y) - by; }, s.bounds.Inset(-std::max(by, 0.0))};
}

Shape Translate(const Shape& s, double dx, double dy) {
  // The shape moves right when the point asked about is moved left, hence the minus signs.
  return {[d = s.distance, dx, dy](double x, double y) { return d(x - dx, y - dy); },
          {s.bounds.left + dx, s.bounds.top + dy, s.bounds.right + dx, s.bounds.bottom + dy}};
}

Shape Rotate(const Shape& s, double cx, double cy, double angle) {
  const double c = std::cos(angle), n = std::sin(angle);
  // `sign` 1 turns with the angle and -1 undoes it. The box corners below turn forwards with the
  // shape, while a queried point turns back into the unrotated shape's coordinates.
  const auto turn = [=](double x, double y, double sign) {
    const double dx = x - cx, dy = y - cy;
    return Vec{cx + dx * c - sign * dy * n, cy + sign * dx * n + dy * c};
  };
  const Box& b = s.bounds;
  std::vector<Vec> corners = {turn(b.left, b.top, 1), turn(b.right, b.top, 1), turn(b.left, b.bottom, 1),
                              turn(b.right, b.bottom, 1)};
  return {[d = s.distance, turn](double x, double y) {
            const Vec p = turn(x, y, -1);
            return d(p.x, p.y);
          },
          BoundsOf(corners, 0)};
}

}  // namespace varendal::disc::art
