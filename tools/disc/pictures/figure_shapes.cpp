/*
 * Describes forms by signed distance: each result pairs a function giving a point's distance to
 * the outline, below zero inside, with a box around the form. The functions hold copies of their
 * numbers and of the shapes they build on, so the inputs need not be kept. Single forms work their
 * distance out from geometry, while the joining ones take the least of their parts' distances,
 * plain or smoothed. The boxes do more than frame a form, for the many-part unions use them to
 * decide which parts to ask at all.
 */
#include "tools/disc/pictures/figure_shapes.h"

#include <algorithm>
#include <cmath>

#include "tools/disc/art/shape.h"

namespace varendal::disc::pictures::figures {
namespace {

Box Hull(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Where the two distances are within k of each other the result dips below both, by k / 4 when
// they are equal. With k = 4, a = 1 and b = 3, h is 0.5 and the result 0.75. k divides, so it must
// be above zero.
double SmoothMin(double a, double b, double k) {
  const double h = std::max(k - std::abs(a - b), 0.0) / k;
  return std::min(a, b) - h * h * k * 0.25;
}

}  // namespace

Shape Limb(Vec a, Vec b, double ra, double rb) {
  // The exact distance to a round cone (two circles and the lines tangent to both).
  const double bx = b.x - a.x, by = b.y - a.y;
  const double l2 = bx * bx + by * by;
  const double rr = ra - rb;
  const double a2 = l2 - rr * rr;
  const double il2 = 1.0 / std::max(l2, 1e-9);
  const double reach = std::max(ra, rb) + 1;
  return {[=](double x, double y) {
            const double px = x - a.x, py = y - a.y;
            // Positions along the axis, times its length to spare a root: yv runs from 0 at a to
            // l2 at b, and zv is the same measured from b.
            const double yv = px * bx + py * by;
            const double zv = yv - l2;
            const double qx = px * l2 - bx * yv, qy = py * l2 - by * yv;
            const double x2 = qx * qx + qy * qy;
            const double y2 = yv * yv * l2;
            const double z2 = zv * zv * l2;
            const double k = (rr > 0 ? 1.0 : -1.0) * rr * rr * x2;
            // Past the b end the nearest outline is b's circle, before the a end it is a's, and
            // between them the slanted side. The limits move with rr, since the tangent lines meet
            // the circles off the square when the radii differ.
            if ((zv > 0 ? 1.0 : -1.0) * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - rb;
            if ((yv > 0 ? 1.0 : -1.0) * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - ra;
            return (std::sqrt(x2 * a2 * il2) + yv * rr) * il2 - ra;
          },
          {std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::max(a.x, b.x) + reach, std::max(a.y, b.y) + reach}};
}

Shape Limbs(const std::vector<Vec>& points, const std::vector<double>& radii) {
  // Needs at least two points and a radius for each. Neighbouring limbs share a joint and its
  // radius, so the chain has no step in it.
  Shape s = Limb(points[0], points[1], radii[0], radii[1]);
  for (std::size_t i = 2; i < points.size(); ++i) s = art::Union(s, Limb(points[i - 1], points[i], radii[i - 1], radii[i]));
  return s;
}

Shape Blend(const Shape& a, const Shape& b, double k) {
  return {[da = a.distance, db = b.distance, k](double x, double y) { return SmoothMin(da(x, y), db(x, y), k); },
          Hull(a.bounds, b.bounds)};
}

namespace {

// How far a point lies outside a box (0 inside): no part can come nearer than this.
double OutsideBox(const Box& b, double x, double y) {
  const double dx = std::max({b.left - x, 0.0, x - b.right}), dy = std::max({b.top - y, 0.0, y - b.bottom});
  return std::sqrt(dx * dx + dy * dy);
}

struct Part {
  std::function<double(double, double)> distance;
  Box bounds;
};

std::vector<Part> PartsOf(const std::vector<Shape>& shapes, Box& hull) {
  // Starting from the first box keeps whatever the caller had in `hull` out of the result. The
  // list must hold at least one shape.
  hull = shapes[0].bounds;
  std::vector<Part> parts;
  for (const Shape& s : shapes) {
    hull = Hull(hull, s.bounds);
    parts.push_back({s.distance, s.bounds});
  }
  return parts;
}

}  // namespace

// Parts whose boxes lie farther off than the nearest distance found so far are passed
// over: with many parts (the leaflets of a frond) most lie far from any one point.
Shape BlendAll(const std::vector<Shape>& shapes, double k) {
  Box bounds;
  std::vector<Part> parts = PartsOf(shapes, bounds);
  return {[parts = std::move(parts), k](double x, double y) {
            double d = 1e9;
            for (const Part& p : parts) {
              // A part farther than d + k could not change d, as SmoothMin is a plain minimum
              // beyond k. With d = 3 and k = 2, a box 6 pixels off is skipped.
              if (OutsideBox(p.bounds, x, y) > d + k) continue;
              d = d >= 1e9 ? p.distance(x, y) : SmoothMin(d, p.distance(x, y), k);
            }
            return d;
          },
          bounds.Inset(-k * 0.25)};
}

Shape UnionAll(const std::vector<Shape>& shapes) {
  Box bounds;
  std::vector<Part> parts = PartsOf(shapes, bounds);
  return {[parts = std::move(parts)](double x, double y) {
            double d = 1e9;
            for (const Part& p : parts) {
              if (OutsideBox(p.bounds, x, y) > d) continue;
              d = std::min(d, p.distance(x, y));
            }
            return d;
          },
          bounds};
}

// The box's sides change places so that left stays the lesser: about axis 10, a box from 12 to 15
// becomes one from 5 to 8.
Shape Mirror(const Shape& s, double axis) {
  return {[d = s.distance, axis](double x, double y) { return d(2 * axis - x, y); },
          {2 * axis - s.bounds.right, s.bounds.top, 2 * axis - s.bounds.left, s.bounds.bottom}};
}

Shape Scale(const Shape& s, Vec about, double k) {
  // The answer is multiplied by k to stay in pixels. For a circle of radius 5 about `about`,
  // doubled, a point 14 away is looked up at 7, giving 2 and then 4. k must be above zero.
  return {[d = s.distance, about, k](double x, double y) { return d(about.x + (x - about.x) / k, about.y + (y - about.y) / k) * k; },
          {about.x + (s.bounds.left - about.x) * k, about.y + (s.bounds.top - about.y) * k,
           about.x + (s.bounds.right - about.x) * k, about.y + (s.bounds.bottom - about.y) * k}};
}

Shape TurnedEllipse(Vec centre, double rx, double ry, double turn) {
  return art::Rotate(art::Ellipse(centre.x, centre.y, rx, ry), centre.x, centre.y, turn);
}

Shape Egg(Vec centre, double rx, double ry, double turn, double taper) {
  const double c = std::cos(turn), s = std::sin(turn);
  const double reach = std::max(rx, ry * (1 + std::max(0.0, -taper))) + 1;
  return {[=](double x, double y) {
            const double dx = x - centre.x, dy = y - centre.y;
            const double u = dx * c + dy * s, v = -dx * s + dy * c;
            // The half with u > 0 is narrower.
            const double k = u > 0 ? 1 - taper * std::min(1.0, u / rx) : 1.0;
            // With rx = 20, ry = 10 and taper = 0.25, a point at u = 10 has k = 0.875 and a
            // half-height of 8.75; the other half keeps the full 10.
            const double ryk = ry * k;
            const double px = u / rx, py = v / ryk;
            const double k0 = std::sqrt(px * px + py * py);
            const double k1 = std::sqrt(px * px / (rx * rx) + py * py / (ryk * ryk));
            return k1 == 0 ? -std::min(rx, ryk) : k0 * (k0 - 1) / k1;
          },
          {centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach}};
}

Shape Triangle(Vec a, Vec b, Vec c, double round) {
  const Vec m{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
  const auto in = [&](Vec p) {
    const double dx = p.x - m.x, dy = p.y - m.y, l = std::sqrt(dx * dx + dy * dy);
    // Corners are drawn in towards the middle before the shape is grown by `round`, so that
    // rounding hardly enlarges it. The clamp stops a corner at the middle when the triangle is too
    // small for its rounding.
    const double k = std::max(0.0, l - round * 1.8) / std::max(l, 1e-9);
    return Vec{m.x + dx * k, m.y + dy * k};
  };
  return art::Grow(art::Polygon({in(a), in(b), in(c)}), round);
}

Shape Blade(Vec base, Vec c, Vec tip, double width) {
  const double dx = tip.x - base.x, dy = tip.y - base.y;
  const double length = std::max(std::sqrt(dx * dx + dy * dy), 1e-6);
  const double ux = dx / length, uy = dy / length;
  const double nx = -uy, ny = ux;
  // A quadratic curve strays from its chord by half its control point's distance.
  const double bow = ((c.x - base.x) * nx + (c.y - base.y) * ny) / 2;
  const double half = width / 2;
  const double reach = half + std::abs(bow) + 1;
  return {[=](double x, double y) {
            const double px = x - base.x, py = y - base.y;
            const double u = px * ux + py * uy, v = px * nx + py * ny;
            const double t = u / length;
            if (t <= 0) return std::sqrt(px * px + py * py);
            if (t >= 1) return std::hypot(x - tip.x, y - tip.y);
            // A parabola in place of sin(pi t), shaped to a full middle and pointed ends.
            const double s = 4 * t * (1 - t);
            const double w = half * s * (1.6 - 0.6 * s);
            const double middle = bow * s;
            // v is measured square to the chord, which overstates the distance where the edge
            // slants; the edge's slope is used to correct it.
            const double slope = (half * 4 * (1 - 2 * t) * (1.6 - 1.2 * s) + std::abs(bow) * 4 * (1 - 2 * t)) / length;
            return (std::abs(v - middle) - w) / std::sqrt(1 + slope * slope);
          },
          {std::min({base.x, tip.x, c.x}) - reach, std::min({base.y, tip.y, c.y}) - reach, std::max({base.x, tip.x, c.x}) + reach,
           std::max({base.y, tip.y, c.y}) + reach}};
}

Shape Stem(Vec a, Vec c, Vec b, double width) {
  const double half = width / 2;
  const Vec e{c.x - a.x, c.y - a.y};
  const Vec f{a.x - 2 * c.x + b.x, a.y - 2 * c.y + b.y};
  const double ff = f.x * f.x + f.y * f.y;
  const double reach = half + 1;
  const Box bounds{std::min({a.x, b.x, c.x}) - reach, std::min({a.y, b.y, c.y}) - reach, std::max({a.x, b.x, c.x}) + reach,
                   std::max({a.y, b.y, c.y}) + reach};
  // f is zero when c is midway between a and b. The cubic below divides by ff, so that straight
  // case goes to a limb of even width.
  if (ff < 1e-9) return Limb(a, b, half, half);
  return {[=](double x, double y) {
            // The nearest point's parameter is a root of a cubic; solved in closed form.
            const Vec d{a.x - x, a.y - y};
            const double kk = 1 / ff;
            const double kx = kk * (e.x * f.x + e.y * f.y);
            const double ky = kk * (2 * (e.x * e.x + e.y * e.y) + (d.x * f.x + d.y * f.y)) / 3;
            const double kz = kk * (d.x * e.x + d.y * e.y);
            const double p = ky - kx * kx;
            const double q = kx * (2 * kx * kx - 3 * ky) + kz;
            const double h = q * q + 4 * p * p * p;
            const auto at = [&](double t) {
              t = std::clamp(t, 0.0, 1.0);
              const double px = d.x + (2 * e.x + f.x * t) * t, py = d.y + (2 * e.y + f.y * t) * t;
              return px * px + py * py;
            };
            double best;
            // With h at or above zero the cubic is solved by cube roots; below zero it has three
            // real roots and needs the cosine form, where p is sure to be negative.
            if (h >= 0) {
              const double r = std::sqrt(h);
              best = at(std::cbrt((r - q) / 2) + std::cbrt((-r - q) / 2) - kx);
            } else {
              const double z = std::sqrt(-p);
              const double v = std::acos(std::clamp(q / (p * z * 2), -1.0, 1.0)) / 3;
              const double m = std::cos(v), n = std::sin(v) * 1.732050808;
              // The root left out lies between these two, where the distance peaks, so it cannot
              // be the nearest.
              best = std::min(at((m + m) * z - kx), at((-n - m) * z - kx));
            }
            return std::sqrt(best) - half;
          },
          bounds};
}

// t runs from 0 at a to 1 at b. For a = (0, 0), c = (5, 10) and b = (10, 0), t = 0.5 gives (5, 5),
// half as high as c.
Vec Along(Vec a, Vec c, Vec b, double t) {
  const double u = 1 - t;
  return {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}

}  // namespace varendal::disc::pictures::figures
