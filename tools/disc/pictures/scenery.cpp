/*
 * Paints the parts of a landscape straight into the bitmap: ranges, water, trees, grass and birds.
 * Shapes cover what lies under them, so callers paint from far to near, and water comes after
 * whatever it should mirror. Most colours are first lit by the shared Light and then hazed by
 * distance; grass is lit but not hazed, and birds keep the colour they are given. Variation comes
 * from seeded noise and hashes, so the same arguments repeat the same scene.
 */
#include "tools/disc/pictures/scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/style.h"
#include "tools/disc/pictures/picture_helpers.h"

namespace varendal::disc::pictures {
namespace {

// A point on the quadratic curve from a to b. The control point c comes second and only pulls the
// curve: at t = 0.5 the result is a / 4 + c / 2 + b / 4.
art::Vec OnCurve(art::Vec a, art::Vec c, art::Vec b, double t) {
  const double u = 1 - t;
  return {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}

// The control point is lifted and the tip lowered, as y grows downwards, so the frond rises and
// then droops. With length 100 and angle 0 the bend is at (60, -20) and the tip at (100, 45) from
// the crown.
void Frond(gfx::Bitmap& b, art::Vec crown, double angle, double length, gfx::Pixel rib, gfx::Pixel leaf) {
  const art::Vec tip{crown.x + length * std::cos(angle), crown.y + length * std::sin(angle) + length * 0.45};
  const art::Vec bend{crown.x + length * 0.6 * std::cos(angle), crown.y + length * 0.6 * std::sin(angle) - length * 0.2};
  constexpr int kLeaflets = 9;
  for (int i = 1; i <= kLeaflets; ++i) {
    // Leaflets sit from t = 0.198 to 0.98, leaving the first part of the rib bare.
    const double t = 0.1 + 0.88 * i / kLeaflets;
    const art::Vec p = OnCurve(crown, bend, tip, t);
    // A second point slightly further on gives the direction of the rib; the floor on len guards
    // the division if the two points coincide.
    const art::Vec q = OnCurve(crown, bend, tip, std::min(1.0, t + 0.02));
    double tx = q.x - p.x, ty = q.y - p.y;
    const double len = std::max(1e-6, std::hypot(tx, ty));
    tx /= len;
    ty /= len;
    const double reach = length * 0.3 * (1 - 0.6 * t);
    for (double side : {-1.0, 1.0}) {
      // Half a step along the rib, a full step to one side and 0.5 down for the droop. The first
      // two make a length of about 1.12, more than the 0.5, so d cannot be 0.
      double dx = tx * 0.5 - ty * side, dy = ty * 0.5 + tx * side + 0.5;
      const double d = std::hypot(dx, dy);
      dx /= d;
      dy /= d;
      const art::Vec end{p.x + dx * reach, p.y + dy * reach};
      // A leaflet as a thin round-ended stroke: far cheaper to fill than a leaf outline.
      art::Fill(b, art::Segment(p, end, std::max(1.4, reach * 0.24)), side > 0 ? art::Darker(leaf, 0.18) : leaf);
    }
  }
  // The rib goes on last to cover the roots of the leaflets.
  art::Fill(b, art::Curve(crown, bend, tip, std::max(1.2, length * 0.035)), rib);
}

}  // namespace

// Returns the y of the ridge, between base - amplitude (highest) and base in both modes, since the
// noise sum is brought back to 0 to 1.
double Ridge(double x, double base, double amplitude, double cell, std::uint32_t seed, bool sharp) {
  if (!sharp) return base - amplitude * Fbm(x, 17.0 * seed, cell, 3, seed);
  double sum = 0, weight = 1, total = 0;
  for (int i = 0; i < 4; ++i) {
    // Folds the noise so that its middle value becomes a crest: 0.5 gives 1, while 0.8 gives 0.4
    // and counts as 0.16 once squared. Squaring narrows the peaks and widens the valleys.
    const double n = 1 - std::abs(2 * ValueNoise(x, 31.0 * seed + i, cell, seed + static_cast<std::uint32_t>(i) * 7u) - 1);
    sum += weight * n * n;
    total += weight;
    weight *= 0.45;
    cell *= 0.5;
  }
  return base - amplitude * sum / total;
}

// Takes the heights at the column edges, one more than there are columns, and returns a smoothed
// slope per column. With side 1, ground falling to the right is positive, because y grows
// downwards.
std::vector<double> Facing(const std::vector<double>& top, double side, int window) {
  const int n = static_cast<int>(top.size()) - 1;
  std::vector<double> slope(static_cast<std::size_t>(n)), face(static_cast<std::size_t>(n));
  for (int x = 0; x < n; ++x) slope[static_cast<std::size_t>(x)] = (top[static_cast<std::size_t>(x) + 1] - top[static_cast<std::size_t>(x)]) * side;
  for (int x = 0; x < n; ++x) {
    double sum = 0;
    int count = 0;
    // The window is cut off at the picture's edges, so the mean divides by the columns really
    // added: with window 3, column 0 averages four.
    for (int k = std::max(0, x - window); k <= std::min(n - 1, x + window); ++k, ++count) sum += slope[static_cast<std::size_t>(k)];
    face[static_cast<std::size_t>(x)] = sum / count;
  }
  return face;
}

// Works down each column from the ridge to r.bottom (excluded). Below the anti-aliased ridge the
// fill is opaque, so nearer ranges must be painted after farther ones.
void FillRange(gfx::Bitmap& b, const Light& l, const Range& r) {
  const double side = l.SunSide();
  const int width = b.width(), bottom = std::min(r.bottom, b.height());
  // The ridge at every column edge, and how much each column's slope faces the sun.
  std::vector<double> edge(static_cast<std::size_t>(width) + 1);
  for (int x = 0; x <= width; ++x) edge[static_cast<std::size_t>(x)] = Ridge(x, r.base, r.amplitude, r.cell, r.seed, r.sharp);
  const std::vector<double> face = Facing(edge, side, r.sharp ? 3 : 8);
  // Faces run down from the ridge aslant, so that a peak shows a lit and a shaded flank.
  const double lean = r.sharp ? 0.55 : 0.3, fade = r.sharp ? 150 : 70;
  const double contrast = r.sharp ? 2.2 : 3.0;
  for (int x = 0; x < width; ++x) {
    const double t0 = edge[static_cast<std::size_t>(x)], t1 = edge[static_cast<std::size_t>(x) + 1];
    const double top = (t0 + t1) / 2;
    const int first = std::max(0, static_cast<int>(std::floor(std::min(t0, t1))));
    for (int y = first; y < bottom; ++y) {
      // Averages the coverage at both column edges: with the ridge at 10.2 and 10.6, row 10 is
      // covered 0.8 and 0.4, so 0.6.
      const double cover = (std::clamp(y + 1 - t0, 0.0, 1.0) + std::clamp(y + 1 - t1, 0.0, 1.0)) / 2;
      if (cover <= 0) continue;
      const double depth = y + 0.5 - top;
      // Takes the slope from a column nearer the sun's opposite side as depth grows: with side 1
      // and lean 0.55, a pixel 20 down reads 11 columns to the left.
      const int from = std::clamp(static_cast<int>(x - side * lean * depth), 0, width - 1);
      const double grain = depth < 150 ? Fbm(x + 0.5, y + 0.5, r.sharp ? 16 : 30, 2, r.seed + 5) - 0.5 : 0.0;
      // tanh holds steep slopes within -1 to 1, and the exponential lets the contrast die out
      // towards the foot.
      const double flank = std::tanh(face[static_cast<std::size_t>(from)] * contrast) * std::exp(-depth / fade);
      const double lit = 0.5 + 0.45 * flank + grain * (r.sharp ? 0.8 : 0.4);
      gfx::Pixel day = Blend(r.day, r.foot, std::clamp(depth / std::max(30.0, r.amplitude * 1.6), 0.0, 1.0));
      // A negative snow_line means no snow. Otherwise grain moves the line by up to 30 rows either
      // way, which makes it ragged, and the snow fades in over 3 rows.
      if (r.snow_line >= 0) {
        const double line = r.snow_line + grain * 60 + flank * 10;
        day = Blend(day, 0xFFF2F5FAu, std::clamp((line - y) / 3, 0.0, 1.0));
      }
      gfx::Pixel& p = b.row(y)[x];
      p = Blend(p, Hazed(Lit(day, l, lit), l, r.distance), cover);
    }
  }
}

// The returned paint keeps a reference to the bitmap, so the bitmap must outlive it, and it
// mirrors the pixels as they are when it is called.
art::Paint WaterPaint(const gfx::Bitmap& b, const Light& l, double axis, gfx::Pixel deep, std::uint32_t seed) {
  const gfx::Pixel body = Lit(deep, l, 0.6);
  const bool glitter = l.sun_r > 0;
  const gfx::Pixel sparkle = Blend(l.sun, 0xFFFFFFFFu, 0.3);
  const double sun_x = l.sun_x;
  return [&b, axis, body, glitter, sparkle, sun_x, seed](double x, double y) {
    const double below = std::max(0.0, y - axis);
    const double near = std::min(1.0, below / 160);
    // Stretching x and squeezing y makes ripples about 33 pixels wide and under 4 high.
    const double wave = ValueNoise(x * 0.12, y * 1.1, 4, seed) - 0.5;
    const int sx = std::clamp(static_cast<int>(x + wave * (3 + 10 * near)), 0, b.width() - 1);
    // Mirrors about the axis: with axis 200 and no wave, y = 210.5 reads row 188. The upper limit
    // keeps the source above a positive axis, so water already painted is not mirrored again.
    const int sy = std::clamp(static_cast<int>(axis - below * (1 + wave * 0.15) - 1), 0, std::max(0, static_cast<int>(axis) - 1));
    const gfx::Pixel mirrored = b.at(sx, sy);
    // The reflection weakens from 0.78 at the axis to 0.40 from 160 pixels below it.
    gfx::Pixel p = Blend(body, mirrored, 0.78 - 0.38 * near);
    // Wave crests catch the sky, troughs show the water's own colour.
    p = Blend(p, wave > 0 ? 0xFFFFFFFFu : body, std::abs(wave) * (0.12 + 0.2 * near));
    if (glitter) {
      // The glitter path widens towards the viewer, to 51 pixels on either side of the sun at 100
      // below the axis. Only noise above 0.62 sparkles, which breaks the path into glints.
      const double width = 6 + below * 0.45;
      const double off = std::abs(x - sun_x) / width;
      if (off < 1) {
        const double n = ValueNoise(x * 0.6, y * 2.2, 3, seed + 9);
        if (n > 0.62) p = Blend(p, sparkle, (n - 0.62) / 0.38 * (1 - off) * 0.9);
      }
    }
    return p;
  };
}

// Can overwrite the bitmap it reads from because, with top above 0, the paint looks only at rows
// above top.
void Water(gfx::Bitmap& b, const Light& l, int top, gfx::Pixel deep, std::uint32_t seed) {
  const art::Paint paint = WaterPaint(b, l, top, deep, seed);
  for (int y = std::max(top, 0); y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) b.set(x, y, paint(x + 0.5, y + 0.5));
  }
}

// Builds up from shadow and trunk to fronds, dates and the heart of the crown, which hides where
// the fronds meet.
void Palm(gfx::Bitmap& b, const Light& l, art::Vec base, art::Vec crown, double size, double distance) {
  const double side = l.SunSide();
  const gfx::Pixel bark = Hazed(Lit(0xFF8A6A48u, l, 0.5), l, distance);
  const gfx::Pixel bark_dark = Hazed(Lit(0xFF5A4030u, l, 0.3), l, distance);
  const art::Vec bend{(base.x + crown.x) / 2 + size * 0.18, (base.y + crown.y) / 2};
  const double width = size * 0.1;
  art::Fill(b, art::Ellipse(base.x, base.y, size * 0.3, size * 0.05), art::palette::kShadow, 0.25 * (1 - distance));
  art::Fill(b, art::Curve(base, bend, crown, width), [=](double x, double) {
    // Offset from the midpoint between base and crown, in trunk widths; half a width towards the
    // sun is already fully bright.
    const double across = (x - (base.x + crown.x) / 2) / width * side;
    return Blend(bark_dark, bark, std::clamp(0.5 + across, 0.0, 1.0));
  });
  for (int ring = 1; ring < 12; ++ring) {
    const art::Vec p = OnCurve(base, bend, crown, ring / 12.0);
    art::Fill(b, art::Segment({p.x - width * 0.5, p.y}, {p.x + width * 0.5, p.y + 1.2}, 0.9), bark_dark, 0.6);
  }
  const gfx::Pixel green = 0xFF4F7D35u;
  const gfx::Pixel rib = Hazed(Lit(0xFF6E7A3Au, l, 0.4), l, distance);
  // Negative angles point upwards. The last two hang out low on either side and are painted over
  // the others.
  const double angles[] = {-2.9, -2.45, -2.0, -1.55, -1.1, -0.65, -0.2, 2.6, 0.45};
  for (double a : angles) {
    const double facing = std::cos(a) * side;
    const gfx::Pixel leaf = Hazed(Lit(green, l, 0.45 + 0.4 * facing), l, distance);
    Frond(b, crown, a, size * (0.8 + 0.18 * std::cos(a * 2.3)), rib, leaf);
  }
  // Dates under the crown.
  art::Fill(b, art::Ellipse(crown.x + size * 0.03, crown.y + size * 0.1, size * 0.08, size * 0.06),
            Hazed(Lit(0xFFA8502Au, l, 0.5), l, distance));
  art::Fill(b, art::Circle(crown.x, crown.y, size * 0.06), Hazed(Lit(0xFF5C6A2Cu, l, 0.4), l, distance));
}

// For size 100 the crown is centred 85 above the ground. The trunk ends 70 above it, well inside
// the crown, which is filled later and hides the join.
void RoundTree(gfx::Bitmap& b, const Light& l, double x, double ground, double size, gfx::Pixel leaves,
               double distance, std::uint32_t seed) {
  const double side = l.SunSide();
  const double r = size / 2;
  const double cy = ground - size * 0.45 - r * 0.8;
  art::Fill(b, art::Ellipse(x + side * -r * 0.3, ground, r * 0.9, r * 0.18), art::palette::kShadow, 0.28 * (1 - distance));
  art::Fill(b, art::Segment({x, ground}, {x, cy + r * 0.3}, std::max(1.5, size * 0.09)),
            Hazed(Lit(0xFF5E4432u, l, 0.4), l, distance));
  // Five lobes, about a fifth of a turn apart with some jitter, join the core in one shape, so a
  // single fill shades them without seams.
  art::Shape crown = art::Circle(x, cy, r * 0.72);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 1.256 + Unit(seed + static_cast<std::uint32_t>(i)) * 0.8;
    const double rr = r * (0.42 + 0.18 * Unit(seed + 10 + static_cast<std::uint32_t>(i)));
    crown = art::Union(crown, art::Circle(x + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.42, rr));
  }
  const gfx::Pixel dark = Hazed(Lit(leaves, l, 0.05), l, distance);
  const gfx::Pixel bright = Hazed(Lit(art::Lighter(leaves, 0.15), l, 1.0), l, distance);
  art::Fill(b, crown, [=](double px, double py) {
    const double nx = (px - x) / r, ny = (py - cy) / r;
    const double clumps = Fbm(px, py, std::max(3.0, size * 0.18), 2, seed) - 0.5;
    const double lit = 0.5 + 0.45 * (nx * side * 0.8 - ny * 0.6) + clumps * 1.1;
    return Blend(dark, bright, std::clamp(lit, 0.0, 1.0));
  });
}

// The outline goes down the left side and back up the right, so the right-hand points are added in
// reverse; the tip is stored once, on the left. For height 100 the lowest tier is 22 wide to each
// side and ends 10 above the ground.
void Conifer(gfx::Bitmap& b, const Light& l, double x, double ground, double height, gfx::Pixel needles, bool snow,
             double distance) {
  const double side = l.SunSide();
  const double w = height * 0.22;
  constexpr int kTiers = 5;
  std::vector<art::Vec> left, right;
  left.push_back({x, ground - height});
  for (int i = 1; i <= kTiers; ++i) {
    const double t = static_cast<double>(i) / kTiers;
    const double y = ground - height + height * 0.9 * t;
    const double reach = w * (0.35 + 0.65 * t);
    left.push_back({x - reach, y});
    right.push_back({x + reach, y});
    if (i < kTiers) {
      // The notch lies higher than the tier's outer point, so the branch tips hang down.
      left.push_back({x - reach * 0.55, y - height * 0.04});
      right.push_back({x + reach * 0.55, y - height * 0.04});
    }
  }
  std::vector<art::Vec> corners = left;
  corners.push_back({x - w * 0.2, ground - height * 0.1});
  corners.push_back({x + w * 0.2, ground - height * 0.1});
  for (auto it = right.rbegin(); it != right.rend(); ++it) corners.push_back(*it);
  art::Fill(b, art::Segment({x, ground}, {x, ground - height * 0.2}, std::max(1.2, w * 0.18)),
            Hazed(Lit(0xFF4E3828u, l, 0.3), l, distance));
  const gfx::Pixel dark = Hazed(Lit(needles, l, 0.1), l, distance);
  const gfx::Pixel bright = Hazed(Lit(needles, l, 0.9), l, distance);
  art::Fill(b, art::Polygon(corners), [=](double px, double) {
    return Blend(dark, bright, std::clamp(0.5 + (px - x) / w * side * 0.9, 0.0, 1.0));
  });
  if (!snow) return;
  const gfx::Pixel white = Hazed(Lit(0xFFF6F8FCu, l, 0.8), l, distance);
  // Repeats the tier positions of the outline above; both loops must change together or the snow
  // leaves the branches.
  for (int i = 1; i <= kTiers; ++i) {
    const double t = static_cast<double>(i) / kTiers;
    const double y = ground - height + height * 0.9 * t;
    const double reach = w * (0.35 + 0.65 * t);
    const double top = i == 1 ? ground - height : y - height * 0.16;
    const art::Shape cap = art::Polygon({{x, top}, {x - reach * 0.8, y - 1}, {x + reach * 0.8, y - 1}});
    // Taking away a copy moved down leaves just a strip along the two sloping upper edges.
    art::Fill(b, art::Subtract(cap, art::Translate(cap, 0, std::max(1.5, height * 0.03))), white, 0.9);
  }
}

void Tuft(gfx::Bitmap& b, const Light& l, double x, double ground, double size, gfx::Pixel blades, std::uint32_t seed) {
  for (int i = 0; i < 6; ++i) {
    // A stride of 13 keeps the offsets used for lean (0 to 5) and light (7 to 12) apart, so
    // consecutive seeds give different tufts.
    const auto k = seed * 13 + static_cast<std::uint32_t>(i);
    // Fans the blades from -0.75 to 0.75 radians, give or take 0.2.
    const double lean = (i - 2.5) * 0.3 + (Unit(k) - 0.5) * 0.4;
    const double h = size * (0.6 + 0.4 * Unit(k + 100));
    const art::Vec base{x + (i - 2.5) * size * 0.06, ground};
    const art::Vec tip{base.x + std::sin(lean) * h, ground - std::cos(lean) * h};
    const art::Vec mid{base.x + std::sin(lean) * h * 0.3, ground - h * 0.6};
    art::Fill(b, art::Leaf(base, mid, tip, std::max(1.2, size * 0.08)), Lit(blades, l, 0.3 + 0.6 * Unit(k + 7)));
  }
}

// Two arched strokes meet at (x, y): a span of 40 puts the wing tips 20 to each side and 5 higher.
// The width stays at least 1 so that distant birds remain visible.
void Bird(gfx::Bitmap& b, double x, double y, double span, gfx::Pixel color) {
  const double h = span / 2;
  art::Fill(b, art::Curve({x - h, y - h * 0.25}, {x - h * 0.45, y - h * 0.45}, {x, y}, std::max(1.0, span * 0.08)), color);
  art::Fill(b, art::Curve({x, y}, {x + h * 0.45, y - h * 0.45}, {x + h, y - h * 0.25}, std::max(1.0, span * 0.08)), color);
}

}  // namespace varendal::disc::pictures
