#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "tools/disc/art/paint.h"
#include "tools/disc/art/shape.h"

// The small tools the pattern, animal and garden pictures share: a fixed hash and smooth
// noise (the same on every machine), colours as doubles for per-pixel work, and loops that
// paint straight into a picture.
namespace varendal::disc::pictures::figures {

using art::Box;
using art::Paint;
using art::Shape;
using art::Vec;
using gfx::Pixel;

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTau = 2 * kPi;

std::uint32_t Hash(std::uint32_t v);
std::uint32_t Hash(std::uint32_t a, std::uint32_t b);
std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c);
// 0 (included) to 1 (excluded).
double Unit(std::uint32_t seed);
double Unit(std::uint32_t a, std::uint32_t b);
// Smooth value noise, 0 to 1, one cell a unit.
double Noise(double x, double y, std::uint32_t seed);
// Noise of `octaves` octaves, each half as large and half as strong; about 0 to 1.
double Fbm(double x, double y, std::uint32_t seed, int octaves);

// atan2 to within a millionth of a radian, several times faster than the library's.
double FastAtan2(double y, double x);

struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Rgb operator*(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

Rgb ToRgb(Pixel p);           // channels 0 to 1
// A colour written as 0xRRGGBB.
constexpr Rgb Hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}
Pixel ToPixel(Rgb c);         // clamped, opaque
Pixel ToPixel(Rgb c, double alpha);
inline Rgb Lerp(Rgb a, Rgb b, double t) { return a + (b - a) * t; }
// `top` over `bottom` with coverage t (0 to 1).
inline Rgb Over(Rgb bottom, Rgb top, double t) { return bottom + (top - bottom) * std::clamp(t, 0.0, 1.0); }

// x to a whole power, by squaring (for highlights, where std::pow costs too much per pixel).
inline double IntPow(double x, int n) {
  double r = 1;
  while (n > 0) {
    if (n & 1) r *= x;
    x *= x;
    n >>= 1;
  }
  return r;
}

inline double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// How much of a pixel a region covers whose edge lies `distance` pixels away (negative inside).
inline double Coverage(double distance) { return Clamp01(0.5 - distance); }
inline double SmoothStep(double e0, double e1, double x) {
  const double t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// Sets every pixel of the picture to colour(x, y) (an Rgb), sampled at the pixel centres.
template <typename ColourAt>
void PaintEvery(gfx::Bitmap& picture, ColourAt colour) {
  for (int y = 0; y < picture.height(); ++y) {
    Pixel* row = picture.row(y);
    for (int x = 0; x < picture.width(); ++x) row[x] = ToPixel(colour(x + 0.5, y + 0.5));
  }
}

// Replaces the pixels of rows top..bottom (excluded) by rework(x, y, colour there).
template <typename Rework>
void ReworkRows(gfx::Bitmap& picture, int top, int bottom, Rework rework) {
  top = std::max(top, 0);
  bottom = std::min(bottom, picture.height());
  for (int y = top; y < bottom; ++y) {
    Pixel* row = picture.row(y);
    for (int x = 0; x < picture.width(); ++x) row[x] = ToPixel(rework(x + 0.5, y + 0.5, ToRgb(row[x])));
  }
}

// A smooth colour field sampled every `step` pixels and read back between the samples, for
// things without sharp edges (skies, glows, haze) that would cost too much at every pixel.
class CoarseField {
 public:
  template <typename ColourAt>
  CoarseField(int width, int height, int step, ColourAt colour)
      : step_(step), columns_(width / step + 2), rows_(height / step + 2) {
    samples_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    for (int j = 0; j < rows_; ++j) {
      for (int i = 0; i < columns_; ++i) samples_[Index(i, j)] = colour(static_cast<double>(i * step), static_cast<double>(j * step));
    }
  }
  Rgb At(double x, double y) const;

 private:
  std::size_t Index(int i, int j) const {
    return static_cast<std::size_t>(j) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(i);
  }
  int step_, columns_, rows_;
  std::vector<Rgb> samples_;
};

// Forces every pixel opaque (a safety net after translucent layers).
void MakeOpaque(gfx::Bitmap& picture);
// Darkens the corners a little, as the screens do.
void Vignette(gfx::Bitmap& picture, double strength);

}  // namespace varendal::disc::pictures::figures
