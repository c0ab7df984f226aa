/*
 * Turns an hour of the day into one Light record and paints the sky from it. MakeLight fills the
 * record from a table of cases. PaintSky then lays the gradient and halo, the stars, the disc and
 * the clouds, in that order, each over the pixels already there. Lit, Hazed and FacingLight read
 * the same record to colour the ground, so sky and ground agree only when one Light serves both.
 * Chance comes from the seed alone, so equal arguments give an equal picture.
 */
#include "tools/disc/pictures/sky.h"

#include <algorithm>
#include <cmath>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/style.h"
#include "tools/disc/pictures/picture_helpers.h"

namespace varendal::disc::pictures {
namespace {

void SetShade(Light& l, double ar, double ag, double ab, double dr, double dg, double db) {
  l.ambient[0] = ar;
  l.ambient[1] = ag;
  l.ambient[2] = ab;
  l.direct[0] = dr;
  l.direct[1] = dg;
  l.direct[2] = db;
}

// A soft step from 0 to 1: Smooth(0.6, 1.0, 0.8) has t = 0.5 and gives 0.5. The two edges must
// differ, since their gap is the divisor.
double Smooth(double edge0, double edge1, double v) {
  const double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

void Clouds(gfx::Bitmap& b, const Light& l, int bottom, std::uint32_t seed) {
  if (l.clouds <= 0 || bottom <= 0) return;
  // More cover lowers the bar the noise has to pass: clouds of 0.2 give 0.876 and only scattered
  // peaks, 0.95 gives 0.411 and a nearly closed sky.
  const double threshold = 1.0 - 0.62 * l.clouds;
  const double ox = Unit(seed + 7) * 900, oy = Unit(seed + 8) * 900;
  // The shaded side is the one away from the sun: a second sample shifted towards it.
  const double sx = (l.sun_x - 200) / 200 * 5, sy = -4;
  // Clouds are soft: their cover and light are worked out every second pixel and
  // interpolated in between.
  constexpr int kStep = 2;
  // The two spare columns and rows let the interpolation below read i + 1 and j + 1 at the last
  // pixel. A width of 400 gives 202 columns, and the highest one read is 200.
  const int gw = b.width() / kStep + 2, gh = bottom / kStep + 2;
  // Cells without cloud keep a middling light of 0.55, so a cloud's edge that interpolates with
  // them does not turn dark.
  std::vector<float> cover(static_cast<std::size_t>(gw * gh)), light(cover.size(), 0.55f);
  for (int j = 0; j < gh; ++j) {
    const double y = j * kStep;
    // Flatter and thinner towards the horizon.
    const double squash = 1.0 + 2.2 * y / bottom;
    // Full strength down to 60% of the way to the horizon, then easing to 0.4 at the horizon
    // itself.
    const double fade = 1.0 - 0.6 * Smooth(0.6, 1.0, y / bottom);
    for (int i = 0; i < gw; ++i) {
      const double nx = ox + i * kStep * 0.5, ny = oy + y * squash;
      const auto at = static_cast<std::size_t>(j * gw + i);
      // The first octave alone tells when the rest cannot lift it over the threshold.
      if (ValueNoise(nx, ny, 64, seed) * 0.5333 + 0.4667 < threshold) continue;
      const double d = Fbm(nx, ny, 64, 4, seed);
      const double c = Smooth(threshold, threshold + 0.18, d) * fade;
      if (c <= 0) continue;
      cover[at] = static_cast<float>(c);
      // Where the noise is thinner towards the sun, d exceeds this sample and the cell brightens:
      // a difference of 0.05 takes the light from 0.55 to 1. Where it is thicker, the cell falls
      // into shade.
      const double towards = Fbm(nx + sx, ny + sy, 64, 3, seed);
      light[at] = static_cast<float>(std::clamp(0.55 + (d - towards) * 9, 0.0, 1.0));
    }
  }
  for (int y = 0; y < bottom; ++y) {
    const int j = y / kStep;
    const double fy = static_cast<double>(y % kStep) / kStep;
    gfx::Pixel* row = b.row(y);
    for (int x = 0; x < b.width(); ++x) {
      const int i = x / kStep;
      const double fx = static_cast<double>(x % kStep) / kStep;
      const auto at = static_cast<std::size_t>(j * gw + i);
      const auto w = static_cast<std::size_t>(gw);
      // Bilinear interpolation between the four grid cells around the pixel, shared by the cover
      // and the light so that both stay aligned.
      const auto mix = [&](const std::vector<float>& v) {
        const double top = v[at] + (v[at + 1] - v[at]) * fx;
        const double low = v[at + w] + (v[at + w + 1] - v[at + w]) * fx;
        return top + (low - top) * fy;
      };
      const double c = mix(cover);
      if (c <= 0.004) continue;
      const double lit = std::clamp(mix(light), 0.0, 1.0);
      row[x] = Blend(row[x], Blend(l.cloud_shade, l.cloud_lit, lit), c * 0.92);
    }
  }
}

void Stars(gfx::Bitmap& b, const Light& l, double horizon, std::uint32_t seed) {
  const int count = static_cast<int>(260 * l.stars);
  for (int i = 0; i < count; ++i) {
    // Each star uses three keys of its own, k + 1 to k + 3, so the step of 3 keeps the stars of
    // one sky from sharing a draw.
    const auto k = static_cast<std::uint32_t>(i) * 3 + seed * 977;
    const double x = Unit(k + 1) * b.width();
    // The power crowds the stars towards the top: a draw of 0.25 becomes 0.125.
    const double y = std::pow(Unit(k + 2), 1.5) * horizon * 0.92;
    const double bright = (0.35 + 0.65 * Unit(k + 3)) * (1 - 0.8 * y / horizon);
    // A point spread over the four pixels around it.
    const int px = static_cast<int>(x), py = static_cast<int>(y);
    const double fx = x - px, fy = y - py;
    // The weights add up to 1, so a star keeps its brightness wherever it falls between pixels: fx
    // = 0.25 and fy = 0.5 give 0.375, 0.125, 0.375, 0.125. Bit 0 of j below steps right and bit 1
    // steps down.
    const double w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    for (int j = 0; j < 4; ++j) {
      const int qx = px + (j & 1), qy = py + (j >> 1);
      if (qx < b.width() && qy < b.height()) b.set(qx, qy, Blend(b.at(qx, qy), 0xFFFFFFFFu, std::min(1.0, bright * w[j] * 1.8)));
    }
    if (bright > 0.8 && y < horizon * 0.7) {
      art::Fill(b, art::Star(x, y, 4.5, 0.5, 4, 0), 0xFFFFFFFFu, 0.5 * bright);
    }
  }
}

void SunOrMoon(gfx::Bitmap& b, const Light& l) {
  if (l.sun_r <= 0) return;
  const double x = l.sun_x, y = l.sun_y, r = l.sun_r;
  if (l.moon) {
    const bool crescent = l.hour == Hour::kTwilight;
    // At twilight a slightly smaller disc, shifted right and up, is cut out of the moon, which
    // leaves a crescent open towards the upper right.
    const art::Shape moon = crescent ? art::Subtract(art::Circle(x, y, r), art::Circle(x + r * 0.45, y - r * 0.3, r * 0.9))
                                     : art::Circle(x, y, r);
    // The halo goes down before the disc, which would otherwise be tinted by it.
    art::Glow(b, moon, l.glow, 6, 0.8);
    art::Fill(b, moon, art::Radial({x - r * 0.3, y - r * 0.3}, r * 1.4, {{0, 0xFFFFFDF0u}, {1, l.sun}}));
    if (!crescent) {
      // The darker seas of the full moon.
      art::Fill(b, art::Ellipse(x - r * 0.25, y - r * 0.2, r * 0.32, r * 0.24), 0xFFB8B49Cu, 0.35);
      art::Fill(b, art::Ellipse(x + r * 0.3, y + r * 0.25, r * 0.26, r * 0.2), 0xFFB8B49Cu, 0.3);
      art::Fill(b, art::Ellipse(x + r * 0.15, y - r * 0.45, r * 0.16, r * 0.12), 0xFFB8B49Cu, 0.3);
    }
    return;
  }
  const art::Shape sun = art::Circle(x, y, r);
  art::Glow(b, sun, l.glow, static_cast<int>(r * 0.5), 0.9);
  art::Fill(b, sun, art::Radial({x - r * 0.2, y - r * 0.25}, r * 1.3, {{0, 0xFFFFFFF4u}, {0.65, l.sun}, {1, art::Mix(l.sun, l.glow, 0.5)}}));
}

}  // namespace

// Fields that a case leaves alone keep the defaults of Light, so an hour without stars, lamps or a
// moon simply does not mention them. The sun's x runs from 60 to 340, on either side of the 200
// that SunSide compares with.
Light MakeLight(Hour hour, double horizon, std::uint32_t seed) {
  using namespace art::palette;
  Light l;
  l.hour = hour;
  l.sun_x = 60 + 280 * Unit(seed * 31 + 5);
  switch (hour) {
    case Hour::kDawn:
      l.sky = {{0, 0xFF27305Eu}, {0.35, 0xFF5A5C9Au}, {0.72, 0xFFC98AA0u}, {1, 0xFFFFC9A0u}};
      l.sun = 0xFFFFE6B8u, l.glow = 0xFFFFD2A8u, l.glow_strength = 0.6;
      // With a radius of 20 and its centre 10 above the horizon, the disc reaches 10 rows below
      // it.
      l.sun_y = horizon - 10, l.sun_r = 20;
      SetShade(l, 0.5, 0.46, 0.58, 0.5, 0.38, 0.3);
      l.haze = 0xFFC49DB6u;
      l.cloud_lit = 0xFFFFC4B0u, l.cloud_shade = 0xFF7E6A92u, l.clouds = 0.45;
      l.stars = 0.12;
      break;
    case Hour::kMorning:
      l.sky = {{0, 0xFF3C7CC8u}, {0.5, 0xFF74A8E0u}, {0.85, 0xFFBFDDF2u}, {1, 0xFFF2E8D8u}};
      l.sun = 0xFFFFFBEAu, l.glow = 0xFFFFF6DCu, l.glow_strength = 0.4;
      l.sun_y = horizon * 0.38, l.sun_r = 17;
      SetShade(l, 0.6, 0.64, 0.72, 0.5, 0.46, 0.38);
      l.haze = 0xFFC6DAEAu;
      l.cloud_lit = 0xFFFFFFFFu, l.cloud_shade = 0xFFA3B6CCu, l.clouds = 0.5;
      break;
    case Hour::kNoon:
      l.sky = {{0, 0xFF1F5FB8u}, {0.5, 0xFF4C8FDAu}, {0.9, 0xFF9CCAF0u}, {1, 0xFFD6ECF8u}};
      l.sun = 0xFFFFFFF4u, l.glow = 0xFFF4FAFFu, l.glow_strength = 0.35;
      l.sun_y = 38, l.sun_r = 15;
      SetShade(l, 0.58, 0.62, 0.7, 0.52, 0.5, 0.44);
      l.haze = 0xFFBCD6ECu;
      l.cloud_lit = 0xFFFFFFFFu, l.cloud_shade = 0xFFB4C4D8u, l.clouds = 0.35;
      break;
    case Hour::kGolden:
      l.sky = {{0, 0xFF3568A8u}, {0.45, 0xFF7AA4CCu}, {0.85, 0xFFE9CDA0u}, {1, 0xFFFFD996u}};
      l.sun = 0xFFFFF0C0u, l.glow = 0xFFFFDE9Cu, l.glow_strength = 0.55;
      l.sun_y = horizon * 0.55, l.sun_r = 18;
      SetShade(l, 0.5, 0.46, 0.48, 0.66, 0.52, 0.32);
      l.haze = 0xFFE8C496u;
      l.cloud_lit = 0xFFFFE6BCu, l.cloud_shade = 0xFFA48C9Cu, l.clouds = 0.4;
      break;
    case Hour::kDusk:
      l.sky = {{0, kSkyNight}, {0.36, kSkyViolet}, {0.64, kSkyRose}, {0.84, kSkyEmber}, {1, kSkyGold}};
      l.sun = kSun, l.glow = 0xFFFFD890u, l.glow_strength = 0.65;
      l.sun_y = horizon - 14, l.sun_r = 24;
      // Blue leads the ambient part and red the direct part, so shaded sides turn violet while
      // sunlit ones turn orange.
      SetShade(l, 0.36, 0.27, 0.4, 0.6, 0.36, 0.2);
      l.haze = 0xFFA2557Au;
      l.cloud_lit = 0xFFFFB070u, l.cloud_shade = 0xFF6A3A6Au, l.clouds = 0.35;
      l.stars = 0.3;
      l.lamps = true;
      break;
    case Hour::kTwilight:
      l.sky = {{0, 0xFF0E1640u}, {0.55, 0xFF2E3F7Au}, {0.86, 0xFF6A6FA8u}, {1, 0xFFD98C7Au}};
      // The glow strength stays 0 here and at night, so PaintSky adds no wide halo and the moon
      // has only the narrow one from SunOrMoon.
      l.sun = 0xFFFFF4D0u, l.glow = 0xFFFFF0C8u;
      l.sun_y = horizon * 0.32, l.sun_r = 13, l.moon = true;
      SetShade(l, 0.26, 0.28, 0.42, 0.18, 0.16, 0.2);
      l.haze = 0xFF5A5A8Cu;
      l.cloud_lit = 0xFFB07A8Au, l.cloud_shade = 0xFF2A2A58u, l.clouds = 0.25;
      l.stars = 0.55;
      l.lamps = true;
      break;
    case Hour::kNight:
      l.sky = {{0, 0xFF05071Au}, {0.5, 0xFF0E1434u}, {0.9, 0xFF1E2A55u}, {1, 0xFF2E3D6Cu}};
      l.sun = 0xFFF4F0DCu, l.glow = 0xFFCFD8F0u;
      l.sun_y = horizon * 0.34, l.sun_r = 17, l.moon = true;
      SetShade(l, 0.15, 0.18, 0.3, 0.16, 0.18, 0.24);
      l.haze = 0xFF24305Au;
      l.cloud_lit = 0xFF56628Au, l.cloud_shade = 0xFF161C3Cu, l.clouds = 0.2;
      l.stars = 1.0;
      l.lamps = true;
      break;
    case Hour::kOvercast:
      l.sky = {{0, 0xFF6E7C8Cu}, {0.6, 0xFF9EAAB6u}, {1, 0xFFCBD1D6u}};
      l.glow = 0xFFE8ECEEu, l.glow_strength = 0.25;
      // The radius stays 0, so no disc is drawn, but the position still centres the faint glow.
      l.sun_y = horizon * 0.4;
      SetShade(l, 0.68, 0.7, 0.72, 0.18, 0.18, 0.17);
      l.haze = 0xFFC2C8CEu;
      l.cloud_lit = 0xFFDCE0E2u, l.cloud_shade = 0xFF6E7886u, l.clouds = 0.95;
      break;
  }
  return l;
}

void PaintSky(gfx::Bitmap& b, const Light& l, double horizon, std::uint32_t seed) {
  // The 60 rows below the horizon are filled as well, as far as the bitmap reaches.
  const int bottom = std::min(b.height(), static_cast<int>(horizon) + 60);
  const double reach = l.hour == Hour::kOvercast ? 260 : 150;
  for (int y = 0; y < bottom; ++y) {
    const gfx::Pixel base = AlongStops(l.sky, (y + 0.5) / horizon);
    gfx::Pixel* row = b.row(y);
    for (int x = 0; x < b.width(); ++x) {
      gfx::Pixel p = base;
      if (l.glow_strength > 0) {
        // Stretching the vertical distance by 1.4 makes the halo wider than it is high. With a
        // reach of 150 it falls to about 37% of its strength 150 pixels to the side, but already
        // 107 pixels up or down.
        const double dx = x + 0.5 - l.sun_x, dy = (y + 0.5 - l.sun_y) * 1.4;
        const double d = std::sqrt(dx * dx + dy * dy);
        p = Blend(p, l.glow, l.glow_strength * std::exp(-d / reach));
      }
      row[x] = p;
    }
  }
  // The order matters: the disc has to cover the stars behind it, and the clouds have to drift
  // over both.
  if (l.stars > 0) Stars(b, l, horizon, seed);
  SunOrMoon(b, l);
  Clouds(b, l, static_cast<int>(horizon), seed);
}

// Half lit at the golden hour, the factors are 0.83, 0.72 and 0.64, which warms the colour as well
// as dimming it.
gfx::Pixel Lit(gfx::Pixel day, const Light& l, double lit) {
  lit = std::clamp(lit, 0.0, 1.0);
  return Scale(day, l.ambient[0] + lit * l.direct[0], l.ambient[1] + lit * l.direct[1], l.ambient[2] + lit * l.direct[2]);
}

// The haze already has the colour of the hour, so a ground colour goes through Lit first; the
// other way round the haze would be dimmed too.
gfx::Pixel Hazed(gfx::Pixel color, const Light& l, double distance) {
  return Blend(color, l.haze, std::clamp(distance, 0.0, 1.0));
}

// A surface turned to the sun's side gets 1 and one turned away 0. At noon, with the sun high, the
// range is only 0.9 to 0.6, so walls on both sides stay bright.
double FacingLight(const Light& l, double facing) {
  if (l.hour == Hour::kNoon) return 0.75 + 0.15 * facing * l.SunSide();
  return std::clamp(0.5 + 0.5 * facing * l.SunSide(), 0.0, 1.0);
}

}  // namespace varendal::disc::pictures
