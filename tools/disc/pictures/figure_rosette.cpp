/*
 * Colours one point of a rosette at a time, so a painter can ask for each pixel without drawing
 * shapes. RosetteAt turns the point into a radius and an angle, folds the angle into one share of
 * a ring, and asks MotifDistance how far the point lies from that share's motif. The signed
 * distances become soft coverages laid over one another: ground, accented motif, outline, then the
 * ring's band, and after the rings the rules between them. Nothing is kept between calls.
 */
#include "tools/disc/pictures/figure_rosette.h"

#include <algorithm>
#include <cmath>

namespace varendal::disc::pictures::figures {
namespace {

// A motif's distance (pixels, negative inside) in the coordinates of its share of the ring:
// u outwards from the inner edge (0 to depth), v across, 0 on the share's middle line.
double MotifDistance(const Ring& ring, double u, double v, double span, double depth) {
  // In pixels at the point's own radius: span is the arc length of one share there, so a motif
  // widens outwards with its ring.
  const double half = span / 2 * ring.width;
  switch (ring.motif) {
    case Ring::kPlain:
    case Ring::kChecks:
      return 1e9;
    case Ring::kPetals: {
      const double t = std::clamp(u / depth, 0.0, 1.0);
      const double w = half * std::pow(std::sin(kPi * t), 0.75) * (t < 0.5 ? 1.0 : 1.0);
      const double ends = std::max(-u, u - depth);
      return std::max(std::abs(v) - w, ends) * 0.8;
    }
    case Ring::kRound: {
      const double t = std::clamp(u / depth, 0.0, 1.0);
      const double w = half * std::sqrt(std::max(0.0, 1 - (1 - t) * (1 - t))) * std::sqrt(std::max(0.0, 1 - t * t * t * t));
      return std::max(std::abs(v) - w, std::max(-u, u - depth)) * 0.85;
    }
    case Ring::kScallops: {
      const double r = std::min(half, depth);
      return std::sqrt(u * u + v * v) - r;
    }
    case Ring::kTeeth: {
      const double w = half * (1 - std::clamp(u / depth, 0.0, 1.0));
      // Scaling by the cosine of the side's slant turns the sideways gap into a distance square to
      // the edge: depth 14 and half 5 give a factor of 14 / 14.87, about 0.94.
      return (std::abs(v) - w) * depth / std::sqrt(depth * depth + half * half);
    }
    case Ring::kBeads: {
      const double r = std::min(half, depth / 2) * 0.9;
      return std::sqrt((u - depth / 2) * (u - depth / 2) + v * v) - r;
    }
    case Ring::kStar: {
      const double w = half * (1 - std::clamp(u / depth, 0.0, 1.0)) + 0.5;
      return (std::abs(v) - w) * 0.7;
    }
    case Ring::kLeaves: {
      // Two leaves from the middle of the inner edge, leaning out to either side.
      const double av = std::abs(v);
      // Taking |v| folds both leaves into one, and (0.8, 0.6) has length 1, so the turned axes
      // still measure pixels.
      const double lu = u * 0.8 + av * 0.6, lv = -u * 0.6 + av * 0.8;
      const double len = depth * 1.05;
      const double t = std::clamp(lu / len, 0.0, 1.0);
      const double w = half * 0.55 * std::pow(std::sin(kPi * t), 0.8);
      return std::max(std::abs(lv - half * 0.1) - w, std::max(-lu, lu - len)) * 0.8;
    }
  }
  return 1e9;
}

}  // namespace

double RosetteReach(const Rosette& rosette) { return rosette.rings.empty() ? 0 : rosette.rings.back().outer; }

Rgb RosetteAt(const Rosette& ro, double x, double y, Rgb under) {
  const double dx = x - ro.centre.x, dy = y - ro.centre.y;
  const double r = std::sqrt(dx * dx + dy * dy);
  const double reach = RosetteReach(ro);
  if (r > reach + ro.line_width + 1) return under;
  const double angle = FastAtan2(dy, dx);
  Rgb c = under;
  for (const Ring& ring : ro.rings) {
    if (r < ring.inner - 1 || r > ring.outer + 1) continue;
    const double share = kTau / ring.count;
    double a = angle - ring.turn;
    // Rounds to the nearest motif: with 12 motifs a share is 30 degrees, so an angle of 50 becomes
    // 50 - 2 * 30 = -10.
    a -= share * std::floor(a / share + 0.5);  // -share/2 .. share/2 around the motif's middle line
    const double depth = ring.outer - ring.inner;
    const double u = r - ring.inner;
    const double v = a * r;
    const double span = share * std::max(r, 1.0);
    Rgb ground = ring.ground;
    if (ring.motif == Ring::kChecks) {
      // Two columns to a share make an even number round the ring, so the colours still alternate
      // where the angle wraps.
      const int column = static_cast<int>(std::floor((angle - ring.turn) / share * 2 + 1000));
      const int row = static_cast<int>(std::floor(u / depth * 2));
      ground = (column + row) % 2 == 0 ? ring.motif_colour : ring.ground;
    }
    // A gentle shade across the ring: darker at its inner edge.
    ground = ground * (0.82 + 0.18 * Clamp01(u / depth));
    const double d = MotifDistance(ring, u, v, span, depth);
    Rgb m = ring.motif_colour * (1.08 - 0.25 * Clamp01(u / depth));
    // A vein (or a dot) of the accent colour along the motif's middle.
    if (ring.motif == Ring::kPetals || ring.motif == Ring::kRound || ring.motif == Ring::kStar) {
      const double vein = std::abs(v) - std::max(0.6, span * ring.width * 0.07) * (1 - Clamp01(u / depth));
      m = Over(m, ring.accent, Coverage(vein) * (u < depth * 0.8 ? 1.0 : 0.0));
    } else if (ring.motif == Ring::kScallops || ring.motif == Ring::kBeads) {
      const double cu = ring.motif == Ring::kBeads ? depth / 2 : 0;
      const double dot = std::sqrt((u - cu) * (u - cu) + v * v) - std::min(span * ring.width, depth) * 0.22;
      m = Over(m, ring.accent, Coverage(dot));
    }
    Rgb inside = Over(ground, m, Coverage(d));
    inside = Over(inside, ro.outline, Coverage(std::abs(d) - ro.outline_width / 2) * 0.85);
    const double band = std::max(ring.inner - r, r - ring.outer);
    c = Over(c, inside, Coverage(band));
  }
  // The rules between rings.
  for (const Ring& ring : ro.rings) {
    // Drawn after the bands, so that a rule covers the seam where two soft edges meet; the last
    // ring gets one as its rim.
    c = Over(c, ro.line, Coverage(std::abs(r - ring.outer) - ro.line_width / 2));
  }
  return c;
}

}  // namespace varendal::disc::pictures::figures
