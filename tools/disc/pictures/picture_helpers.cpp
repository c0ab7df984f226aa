/*
 * Supplies repeatable numbers, noise, gradient colours and corner darkening to the picture
 * painters. Numbers come from hashed seeds and noise from a shuffled table fixed at compile time,
 * so equal arguments give equal results and threads share no changing state.
 */
#include "tools/disc/pictures/picture_helpers.h"

#include "tools/disc/art/fixed_hash.h"

namespace varendal::disc::pictures {

std::uint32_t Hash(std::uint32_t v) { return art::FixedHash(v); }

// The two arguments are mixed differently, so swapping them generally gives another number.
std::uint32_t Hash(std::uint32_t a, std::uint32_t b) { return Hash(a * 0x9E3779B1u ^ Hash(b + 0x632BE5ABu)); }

// Keeps 24 bits and divides by 2^24, so the largest result is 16777215 / 16777216, just below 1.
double Unit(std::uint32_t seed) { return (Hash(seed) & 0xFFFFFFu) / static_cast<double>(0x1000000); }

double Between(std::uint32_t seed, double low, double high) { return low + (high - low) * Unit(seed); }

namespace {

// A fixed shuffle of 0..255 for the noise lattice (a table lookup is far cheaper than a
// hash per lattice corner).
struct Permutation {
  std::uint8_t v[256];
};

constexpr Permutation MakePermutation() {
  Permutation p{};
  for (int i = 0; i < 256; ++i) p.v[i] = static_cast<std::uint8_t>(i);
  std::uint32_t state = 0x2545F491u;
  // Swaps each place with one at or below it, so every value stays in the table exactly once.
  for (int i = 255; i > 0; --i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const auto j = static_cast<int>(state % static_cast<std::uint32_t>(i + 1));
    const std::uint8_t t = p.v[i];
    p.v[i] = p.v[j];
    p.v[j] = t;
  }
  return p;
}

constexpr Permutation kPerm = MakePermutation();

}  // namespace

// Blends the four lattice corners around the point; the cell must not be 0. The lattice repeats
// after 256 cells, and the top byte of the seed has no effect.
double ValueNoise(double x, double y, double cell, std::uint32_t seed) {
  const double fx = x / cell, fy = y / cell;
  const double ix = std::floor(fx), iy = std::floor(fy);
  double tx = fx - ix, ty = fy - iy;
  // Eases the blend so that its slope is 0 at the lattice lines and no creases show: 0.25 becomes
  // 0.15625.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  // Lattice points as unsigned words: negative coordinates wrap, which is harmless.
  const std::uint32_t cx = static_cast<std::uint32_t>(static_cast<std::int64_t>(ix)) + (seed & 0xFFu);
  const std::uint32_t cy = static_cast<std::uint32_t>(static_cast<std::int64_t>(iy)) + ((seed >> 8) & 0xFFu);
  const std::uint32_t s3 = (seed >> 16) & 0xFFu;
  const auto corner = [s3](std::uint32_t i, std::uint32_t j) {
    return kPerm.v[(kPerm.v[(kPerm.v[i & 0xFFu] + j) & 0xFFu] + s3) & 0xFFu] / 255.0;
  };
  const double a = corner(cx, cy), b = corner(cx + 1, cy), c = corner(cx, cy + 1), d = corner(cx + 1, cy + 1);
  const double top = a + (b - a) * tx;
  return top + ((c + (d - c) * tx) - top) * ty;
}

// Dividing by the summed weights (1.75 for three octaves) keeps the range. At least one octave is
// needed, or this divides 0 by 0.
double Fbm(double x, double y, double cell, int octaves, std::uint32_t seed) {
  double sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += weight * ValueNoise(x, y, cell, seed + static_cast<std::uint32_t>(i) * 101u);
    total += weight;
    weight *= 0.5;
    cell *= 0.5;
  }
  return sum / total;
}

// Needs at least one stop; a t outside the stops takes the nearest end colour.
gfx::Pixel AlongStops(const std::vector<art::Stop>& stops, double t) {
  if (t <= stops.front().at) return stops.front().color;
  for (std::size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].at) {
      const double span = stops[i].at - stops[i - 1].at;
      return Blend(stops[i - 1].color, stops[i].color, span > 0 ? (t - stops[i - 1].at) / span : 1.0);
    }
  }
  return stops.back().color;
}

// Distance is 1 at the corners. In a 400 x 400 picture, pixels within about 155 of the centre stay
// untouched.
void Vignette(gfx::Bitmap& b, double strength) {
  const double cx = b.width() / 2.0, cy = b.height() / 2.0, reach = std::sqrt(cx * cx + cy * cy);
  for (int y = 0; y < b.height(); ++y) {
    gfx::Pixel* row = b.row(y);
    for (int x = 0; x < b.width(); ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double d = std::sqrt(dx * dx + dy * dy) / reach;
      if (d <= 0.55) continue;
      const double k = 1 - strength * std::min((d - 0.55) / 0.45, 1.0);
      row[x] = Scale(row[x], k, k, k);
    }
  }
}

}  // namespace varendal::disc::pictures
