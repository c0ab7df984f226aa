/*
 * Supplies the figure painters with hashed randomness, smooth noise, a quick arctangent, colour
 * conversion and finishing passes over a whole picture. The Hash overloads feed Unit and Noise,
 * and Fbm sums several layers of Noise. Values depend on the arguments alone as far as this code
 * goes, with no generator state to seed or advance.
 */
#include "tools/disc/pictures/figure_canvas.h"

#include "tools/disc/art/fixed_hash.h"

namespace varendal::disc::pictures::figures {
namespace {

// Flat at both 0 and 1, so neighbouring noise cells meet without a visible crease.
double Fade(double t) { return t * t * (3 - 2 * t); }

// Rounds to the nearest step, so 0.5 becomes 128, and clamps colours that shading has pushed
// outside 0 to 1.
std::uint8_t Channel(double v) {
  const int c = static_cast<int>(v * 255 + 0.5);
  return static_cast<std::uint8_t>(c < 0 ? 0 : c > 255 ? 255 : c);
}

}  // namespace

std::uint32_t Hash(std::uint32_t v) { return art::FixedHash(v); }

// b is hashed before it is mixed in, so swapping the arguments gives another value.
std::uint32_t Hash(std::uint32_t a, std::uint32_t b) { return Hash(a * 0x9E3779B9u ^ Hash(b + 0x632BE5ABu)); }

std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c) { return Hash(Hash(a, b), c); }

// Keeps 24 bits and divides by 2 to the 24th, so the result can be 0 but never 1.
double Unit(std::uint32_t seed) { return (Hash(seed) & 0xFFFFFFu) / static_cast<double>(0x1000000); }

double Unit(std::uint32_t a, std::uint32_t b) { return (Hash(a, b) & 0xFFFFFFu) / static_cast<double>(0x1000000); }

double FastAtan2(double y, double x) {
  const double ax = std::abs(x), ay = std::abs(y);
  const double big = std::max(ax, ay);
  if (big == 0) return 0;
  // Folding into one octant keeps t within 0 to 1, where the polynomial holds; the lines after it
  // unfold the angle. For y = 2, x = 1, t is 0.5 and 0.464 becomes kPi / 2 - 0.464 = 1.107.
  const double t = std::min(ax, ay) / big;
  // atan on 0..1 by an odd polynomial (a minimax fit, error below 1e-6 rad).
  const double t2 = t * t;
  double r = ((((((-0.0040540580 * t2 + 0.0218612288) * t2 - 0.0559098861) * t2 + 0.0964200441) * t2 - 0.1390853351) * t2 +
               0.1994653599) * t2 - 0.3332985605) * t2 + 0.9999993329;
  r *= t;
  if (ay > ax) r = kPi / 2 - r;
  if (x < 0) r = kPi - r;
  return y < 0 ? -r : r;
}

double Noise(double x, double y, std::uint32_t seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  // Going through a signed integer gives negative cells a defined wrap, so cell -1 plus 1 is cell
  // 0.
  const auto ix = static_cast<std::uint32_t>(static_cast<std::int32_t>(fx));
  const auto iy = static_cast<std::uint32_t>(static_cast<std::int32_t>(fy));
  const double tx = Fade(x - fx), ty = Fade(y - fy);
  const std::uint32_t salt = Hash(seed);
  const auto corner = [salt](std::uint32_t i, std::uint32_t j) {
    return (Hash(i * 0x8DA6B343u ^ j * 0xD8163841u ^ salt) & 0xFFFFFFu) / static_cast<double>(0x1000000);
  };
  const double top = corner(ix, iy) + (corner(ix + 1, iy) - corner(ix, iy)) * tx;
  const double bottom = corner(ix, iy + 1) + (corner(ix + 1, iy + 1) - corner(ix, iy + 1)) * tx;
  return top + (bottom - top) * ty;
}

double Fbm(double x, double y, std::uint32_t seed, int octaves) {
  double sum = 0, weight = 0.5, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += Noise(x, y, seed + static_cast<std::uint32_t>(i) * 101u) * weight;
    total += weight;
    // Each octave turned a little, so that the cells do not line up.
    const double nx = x * 1.6 - y * 1.2, ny = x * 1.2 + y * 1.6;
    x = nx + 17.3;
    y = ny + 5.1;
    weight *= 0.5;
  }
  // Dividing by the summed weights keeps Noise's range; octaves must be at least 1, or this is 0 /
  // 0.
  return sum / total;
}

Rgb ToRgb(Pixel p) { return {gfx::RedOf(p) / 255.0, gfx::GreenOf(p) / 255.0, gfx::BlueOf(p) / 255.0}; }

Pixel ToPixel(Rgb c) { return gfx::MakePixel(Channel(c.r), Channel(c.g), Channel(c.b)); }

Pixel ToPixel(Rgb c, double alpha) { return gfx::MakePixel(Channel(c.r), Channel(c.g), Channel(c.b), Channel(alpha)); }

Rgb CoarseField::At(double x, double y) const {
  // Stopping just short of the last sample keeps i + 1 valid: with 5 columns gx ends at 3.999, so
  // i is 3. The grid needs two samples each way.
  const double gx = std::clamp(x / step_, 0.0, columns_ - 1.001), gy = std::clamp(y / step_, 0.0, rows_ - 1.001);
  const int i = static_cast<int>(gx), j = static_cast<int>(gy);
  const double tx = gx - i, ty = gy - j;
  const Rgb top = Lerp(samples_[Index(i, j)], samples_[Index(i + 1, j)], tx);
  const Rgb bottom = Lerp(samples_[Index(i, j + 1)], samples_[Index(i + 1, j + 1)], tx);
  return Lerp(top, bottom, ty);
}

void MakeOpaque(gfx::Bitmap& picture) {
  for (Pixel& p : picture.pixels()) p |= 0xFF000000u;
}

void Vignette(gfx::Bitmap& picture, double strength) {
  const double cx = picture.width() / 2.0, cy = picture.height() / 2.0;
  const double reach = std::sqrt(cx * cx + cy * cy);
  ReworkRows(picture, 0, picture.height(), [&](double x, double y, Rgb c) {
    // Scaled so that the corners are at 1, whatever the picture's proportions.
    const double r = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / reach;
    return c * (1 - strength * SmoothStep(0.55, 1.05, r));
  });
}

}  // namespace varendal::disc::pictures::figures
