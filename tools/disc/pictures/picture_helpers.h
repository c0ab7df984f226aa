#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "tools/disc/art/paint.h"

// Small tools of the landscape, building and calligraphy pictures: a fixed integer hash and
// value noise (the only "randomness" of the pictures, the same on every machine), fast
// per-pixel blending, and ground filled below a curve column by column.
namespace varendal::disc::pictures {

std::uint32_t Hash(std::uint32_t v);
std::uint32_t Hash(std::uint32_t a, std::uint32_t b);
// 0 (included) to 1 (excluded), from the hash of `seed`.
double Unit(std::uint32_t seed);
double Between(std::uint32_t seed, double low, double high);

// Smooth value noise of 0 to 1 with features about `cell` pixels apart.
double ValueNoise(double x, double y, double cell, std::uint32_t seed);
// Several octaves of it (each half the cell and half the weight), still 0 to 1.
double Fbm(double x, double y, double cell, int octaves, std::uint32_t seed);

inline std::uint8_t ToChannel(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5); }

inline gfx::Pixel Rgb(double r, double g, double b) { return gfx::MakePixel(ToChannel(r), ToChannel(g), ToChannel(b)); }

// `over` laid on the opaque `under` with coverage `a` (0 to 1); the result is opaque.
inline gfx::Pixel Blend(gfx::Pixel under, gfx::Pixel over, double a) {
  if (a <= 0) return under | 0xFF000000u;
  if (a >= 1) return over | 0xFF000000u;
  const auto lerp = [a](std::uint8_t u, std::uint8_t o) { return u + (o - u) * a; };
  return Rgb(lerp(gfx::RedOf(under), gfx::RedOf(over)), lerp(gfx::GreenOf(under), gfx::GreenOf(over)),
             lerp(gfx::BlueOf(under), gfx::BlueOf(over)));
}

// Every channel times its own factor.
inline gfx::Pixel Scale(gfx::Pixel p, double r, double g, double b) {
  return Rgb(gfx::RedOf(p) * r, gfx::GreenOf(p) * g, gfx::BlueOf(p) * b);
}

// The colour at `t` (0 to 1) along gradient stops ordered by `at`.
gfx::Pixel AlongStops(const std::vector<art::Stop>& stops, double t);

// Blends color(x, y, depth) (pixel centres; depth below the curve) over everything below
// the curve y = top(x), anti-aliased along the curve with two samples a column.
template <typename Top, typename Color>
void FillBelow(gfx::Bitmap& b, Top top, Color color, double opacity = 1.0) {
  for (int x = 0; x < b.width(); ++x) {
    const double t0 = top(x + 0.25), t1 = top(x + 0.75), mid = (t0 + t1) / 2;
    const int first = std::max(0, static_cast<int>(std::floor(std::min(t0, t1))));
    for (int y = first; y < b.height(); ++y) {
      const double cover = (std::clamp(y + 1 - t0, 0.0, 1.0) + std::clamp(y + 1 - t1, 0.0, 1.0)) / 2;
      if (cover <= 0) continue;
      gfx::Pixel& p = b.row(y)[x];
      p = Blend(p, color(x + 0.5, y + 0.5, y + 0.5 - mid), cover * opacity);
    }
  }
}

// The same between the curves top(x) and bottom(x), both edges anti-aliased.
template <typename Top, typename Bottom, typename Color>
void FillBetween(gfx::Bitmap& b, Top top, Bottom bottom, Color color, double opacity = 1.0) {
  for (int x = 0; x < b.width(); ++x) {
    const double t = top(x + 0.5), u = std::min<double>(bottom(x + 0.5), b.height());
    if (u <= t) continue;
    const int first = std::max(0, static_cast<int>(std::floor(t)));
    const int last = std::min(b.height(), static_cast<int>(std::ceil(u)));
    for (int y = first; y < last; ++y) {
      const double cover = std::clamp(y + 1 - t, 0.0, 1.0) * std::clamp(u - y, 0.0, 1.0);
      if (cover <= 0) continue;
      gfx::Pixel& p = b.row(y)[x];
      p = Blend(p, color(x + 0.5, y + 0.5, y + 0.5 - t), cover * opacity);
    }
  }
}

// Blends color(x, y) over every pixel of the rows top (included) to bottom (excluded).
template <typename Color>
void PaintRows(gfx::Bitmap& b, int top, int bottom, Color color, double opacity = 1.0) {
  top = std::max(top, 0);
  bottom = std::min(bottom, b.height());
  for (int y = top; y < bottom; ++y) {
    gfx::Pixel* row = b.row(y);
    for (int x = 0; x < b.width(); ++x) row[x] = Blend(row[x], color(x + 0.5, y + 0.5), opacity);
  }
}

// A soft darkening towards the corners, which frames every picture.
void Vignette(gfx::Bitmap& b, double strength);

}  // namespace varendal::disc::pictures
