/*
 * Paints a desert evening from code alone, back to front: sky, stars, moon and sun, two rows of
 * town, three dunes, two palms, an optional title and a darkening of the edges. The helpers all
 * paint onto the same bitmap, so the call order in DrawMenuBackground decides what hides what. The
 * scenery is built as distance shapes, negative inside, and filled with a colour or a paint.
 * Scattered sizes and places come from hashes of fixed numbers, so there is no random state to
 * carry.
 */
#include "tools/disc/art/menu_background.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

#include "shell/menu_entries.h"
#include "tools/disc/art/fixed_hash.h"
#include "tools/disc/art/style.h"

namespace varendal::disc::art {
namespace {

using namespace palette;

constexpr int kWidth = 636;
constexpr int kHeight = 457;
constexpr double kSunX = 100, kSunY = 250, kSunR = 38;
constexpr const char* kTitle = "مسابقات وألعاب";


// The ground under the curve y = top(x), across the whole picture.
Shape Below(std::function<double(double)> top, double highest) {
  // Negative below the curve, as y grows downwards; the value is the vertical gap, not the true
  // distance on a slope. `highest` sets the top of the bounds and so has to reach the crest: for
  // the back dune 292 - 9 - 5 = 278.
  return {[top = std::move(top)](double x, double y) { return top(x) - y; }, {-1, highest - 1, kWidth + 1.0, kHeight + 1.0}};
}

void Sky(gfx::Bitmap& b) {
  const Paint sky = Linear({0, 0}, {0, 290}, {{0, kSkyNight}, {0.36, kSkyViolet}, {0.64, kSkyRose}, {0.84, kSkyEmber}, {1, kSkyGold}});
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) b.set(x, y, sky(x + 0.5, y + 0.5));
  }
  // The glow of the sun spreads over the lower sky.
  Fill(b, RoundRect({0, 0, kWidth, kHeight}, 0),
       Radial({kSunX, kSunY}, 420, {{0, WithAlpha(0xFFFFE3A0u, 0.85)}, {0.35, WithAlpha(kSkyEmber, 0.35)}, {1, WithAlpha(kSkyEmber, 0.0)}}));
}

void Stars(gfx::Bitmap& b) {
  const gfx::Rect sound = shell::kSoundButtons;
  for (std::uint32_t i = 0; i < 170; ++i) {
    const double x = UnitHash(i * 3 + 1) * kWidth;
    // The power crowds the stars towards the top: a hash of 0.5 lands at y = 66 instead of 100.
    const double y = std::pow(UnitHash(i * 3 + 2), 1.6) * 200;
    // Keeps the stars 6 pixels clear of the sound button, measured from their centres.
    if (x > sound.left - 6 && x < sound.right() + 6 && y > sound.top - 6 && y < sound.bottom() + 6) continue;
    // Full strength down to y = 19, then fading to about 0.05 at y = 200.
    const double fade = std::clamp(1.1 - y / 190, 0.0, 1.0);
    const double size = 0.45 + UnitHash(i * 3 + 3) * 0.8;
    Fill(b, Circle(x, y, size), kWhite, fade * (0.45 + 0.5 * UnitHash(i * 7 + 5)));
    // Only the largest stars sparkle: size passes 1.1 when its hash is above 0.65 / 0.8, about
    // 0.81.
    if (size > 1.1 && y < 120) Fill(b, Star(x, y, size * 3.2, size * 0.45, 4, 0), kWhite, fade * 0.55);
  }
}

void MoonAndSun(gfx::Bitmap& b) {
  // The cutting circle sits up and to the right, which leaves the crescent on the lower left; the
  // gradient below is centred on that side.
  const Shape moon = Subtract(Circle(178, 40, 14), Circle(185, 35, 12.5));
  Glow(b, moon, 0xFFFFF0C8u, 5, 0.7);
  Fill(b, moon, Radial({172, 44}, 16, {{0, 0xFFFFFBE6u}, {1, 0xFFFFE8A8u}}));
  const Shape sun = Circle(kSunX, kSunY, kSunR);
  // The glow goes first, so that the disc painted next covers its inner part.
  Glow(b, sun, 0xFFFFE9B0u, 12, 0.9);
  Fill(b, sun, Radial({kSunX - 8, kSunY - 10}, kSunR * 1.3, {{0, kSun}, {0.7, 0xFFFFDC8Cu}, {1, kSunRim}}));
}

// A row of houses, domes and minarets along the horizon.
Shape Town(double ground, double scale, const std::vector<double>& domes, const std::vector<double>& minarets) {
  Shape town = Below([ground](double x) { return ground - 6 * std::sin(x / 23) * std::sin(x / 61) - 4; }, ground - 14);
  for (std::size_t i = 0; i < domes.size(); ++i) {
    const double x = domes[i];
    // The position seeds the size, so moving a dome also changes its shape; the radius runs from
    // 10 to 16 times the scale.
    const double r = scale * (10 + 6 * UnitHash(static_cast<std::uint32_t>(x) + 11));
    const double base = ground - scale * (8 + 10 * UnitHash(static_cast<std::uint32_t>(x) + 17));
    // The ground strip's top varies between ground - 10 and ground + 2, so walls that end at
    // ground + 2 reach it even where it is lowest.
    town = Union(town, RoundRect({x - r - 4 * scale, base, x + r + 4 * scale, ground + 2}, 1));
    town = Union(town, Circle(x, base - r * 0.2, r));
    town = Union(town, Polygon({{x - r * 0.45, base - r * 0.9}, {x, base - r * 1.75}, {x + r * 0.45, base - r * 0.9}}));
  }
  for (double x : minarets) {
    const double height = scale * (44 + 26 * UnitHash(static_cast<std::uint32_t>(x) + 23));
    const double w = 3.6 * scale;
    town = Union(town, RoundRect({x - w, ground - height, x + w, ground + 2}, 0.5));
    town = Union(town, RoundRect({x - w * 1.7, ground - height * 0.78, x + w * 1.7, ground - height * 0.78 + 3 * scale}, 0.5));
    town = Union(town, Circle(x, ground - height, w * 1.1));
    town = Union(town, Polygon({{x - w * 0.6, ground - height - w * 0.5}, {x, ground - height - w * 3.4}, {x + w * 0.6, ground - height - w * 0.5}}));
  }
  return town;
}

void Towns(gfx::Bitmap& b) {
  const Shape far = Town(276, 0.8, {40, 118, 262, 350, 430, 505, 590}, {72, 150, 215, 300, 395, 470, 548, 620});
  Fill(b, far, Linear({0, 200}, {0, 280}, {{0, WithAlpha(kHazeFar, 0.8)}, {1, WithAlpha(0xFF9A4A6Au, 0.9)}}));
  const Shape near = Town(290, 1.15, {150, 330, 480}, {14, 196, 238, 420, 560});
  Fill(b, near, Linear({0, 170}, {0, 300}, {{0, kHazeNear}, {1, 0xFF52284Fu}}));
  // Lit windows.
  for (std::uint32_t i = 0; i < 26; ++i) {
    const double x = 8 + UnitHash(i * 5 + 101) * 620;
    const double y = 262 + UnitHash(i * 5 + 102) * 22;
    // Places that are not at least 2 pixels inside the near town are dropped, so no window hangs
    // in the sky and fewer than 26 may appear.
    if (near.distance(x, y) > -2) continue;
    Glow(b, RoundRect({x - 1.2, y - 2, x + 1.2, y + 2}, 1), 0xFFFFC060u, 2, 0.6);
    Fill(b, RoundRect({x - 1.2, y - 2, x + 1.2, y + 2}, 1), 0xFFFFD98Au);
  }
}

void Dunes(gfx::Bitmap& b) {
  const auto back = [](double x) { return 292 + 9 * std::sin(x / 70 + 1) + 5 * std::sin(x / 31 + 0.4); };
  const auto middle = [](double x) { return 342 + 16 * std::sin(x / 95 + 2.3) + 6 * std::sin(x / 41); };
  const auto front = [](double x) { return 404 + 13 * std::sin(x / 120 + 0.5) + 4 * std::sin(x / 53 + 1.7); };
  struct Dune {
    std::function<double(double)> top;
    double highest;
    gfx::Pixel light, dark;
  };
  const Dune dunes[] = {{back, 278, 0xFFE9A66Au, kSandShade}, {middle, 320, kSandLight, kSand},
                        {front, 388, kSand, kSandDeep}};
  for (const Dune& d : dunes) {
    const Shape ground = Below(d.top, d.highest);
    // Lit from the sun on the left, the ground darkens to the right and downwards.
    Fill(b, ground, [&d](double x, double y) {
      const double depth = std::clamp((y - d.top(x)) / 60, 0.0, 1.0);
      const double away = std::clamp(std::abs(x - kSunX) / 700, 0.0, 1.0);
      // The crest right under the sun gets 0.15 of the dark colour; 60 pixels down at the right
      // edge the sum is 0.15 + 0.6 + 0.27, clamped to 1.
      return Mix(d.light, d.dark, std::clamp(0.15 + depth * 0.6 + away * 0.35, 0.0, 1.0));
    });
    // The crest catches the last light.
    Fill(b, Outline(Below([&d](double x) { return d.top(x) + 1; }, d.highest), 1.4), 0xFFFFE2AEu, 0.55);
  }
  // Ripples in the sand of the middle dune.
  for (int i = 0; i < 9; ++i) {
    // The rows start at y = 362, 371 and 380, above the front dune's highest crest at 404 - 17 =
    // 387; the ripples are painted after that dune and would mark it if they were lower.
    const double x0 = 12 + i * 70, y0 = 362 + (i % 3) * 9;
    Fill(b, Curve({x0, y0}, {x0 + 22, y0 - 6}, {x0 + 44, y0 + 1}, 1.1), kSandShade, 0.35);
  }
}

// One frond: a drooping rib with leaflets on both sides, swept towards its tip.
void Frond(gfx::Bitmap& b, Vec crown, double angle, double length, gfx::Pixel color) {
  // The rib is a quadratic curve: the bend lifts it by 0.22 of the length before the tip drops by
  // half the length.
  const Vec tip{crown.x + length * std::cos(angle), crown.y + length * std::sin(angle) + length * 0.5};
  const Vec bend{crown.x + length * 0.6 * std::cos(angle), crown.y + length * 0.6 * std::sin(angle) - length * 0.22};
  Fill(b, Curve(crown, bend, tip, 2.2), color);
  constexpr int kLeaflets = 13;
  for (int i = 1; i <= kLeaflets; ++i) {
    // Runs from about 0.19 to 0.98, so the leaflets leave the crown bare and stop just short of
    // the tip.
    const double t = 0.12 + 0.86 * i / kLeaflets, u = 1 - t;
    const Vec p{u * u * crown.x + 2 * u * t * bend.x + t * t * tip.x, u * u * crown.y + 2 * u * t * bend.y + t * t * tip.y};
    // The derivative of the rib's curve, scaled to length 1 below so that it gives direction only.
    double tx = 2 * u * (bend.x - crown.x) + 2 * t * (tip.x - bend.x), ty = 2 * u * (bend.y - crown.y) + 2 * t * (tip.y - bend.y);
    const double len = std::hypot(tx, ty);
    tx /= len;
    ty /= len;
    // Leaflets shorten from about 0.26 of the frond's length near the crown to 0.11 at the tip.
    const double leaflet = length * 0.3 * (1 - 0.65 * t);
    for (double side : {-1.0, 1.0}) {
      // Along the rib and out to the side, pulled down a little.
      double dx = tx * 0.55 - ty * side, dy = ty * 0.55 + tx * side + 0.45;
      // The sideways part and the downward pull change the vector's length, so it is brought back
      // to 1 before the leaflet is measured along it.
      const double d = std::hypot(dx, dy);
      dx /= d;
      dy /= d;
      const Vec end{p.x + dx * leaflet, p.y + dy * leaflet};
      const Vec mid{p.x + dx * leaflet * 0.5 + tx * leaflet * 0.15, p.y + dy * leaflet * 0.5 + ty * leaflet * 0.15 - leaflet * 0.1};
      Fill(b, Leaf(p, mid, end, std::max(1.6, leaflet * 0.22)), color);
    }
  }
}

void Palm(gfx::Bitmap& b, Vec base, Vec crown, double size) {
  const gfx::Pixel dark = 0xFF2C1634u;
  const Vec bend{(base.x + crown.x) / 2 + size * 0.22, (base.y + crown.y) / 2};
  Fill(b, Ellipse(base.x, base.y, size * 0.11, size * 0.05), dark);
  Fill(b, Curve(base, bend, crown, size * 0.12), dark);
  // Rings of old leaf bases down the trunk.
  for (int ring = 1; ring < 14; ++ring) {
    // The rings follow the trunk by evaluating its curve again from base, bend and crown; a change
    // to the trunk's curve has to be made here too.
    const double t = ring / 14.0, u = 1 - t;
    const double x = u * u * base.x + 2 * u * t * bend.x + t * t * crown.x;
    const double y = u * u * base.y + 2 * u * t * bend.y + t * t * crown.y;
    Fill(b, Segment({x - size * 0.06, y}, {x + size * 0.06, y + 1.5}, 0.9), 0xFF4A2A44u, 0.7);
  }
  // Angles are in radians with y downwards, so negative ones point up: -1.55 is nearly upright,
  // while 2.75 and 0.3 start slightly below level.
  const double angles[] = {-3.0, -2.55, -2.05, -1.55, -1.1, -0.6, -0.15, 2.75, 0.3};
  for (double a : angles) Frond(b, crown, a, size * (0.8 + 0.18 * std::cos(a * 2.3)), dark);
  Fill(b, Circle(crown.x, crown.y + 1, size * 0.07), dark);
}

void Vignette(gfx::Bitmap& b) {
  // Clear out to 0.55 * 420 = 231 pixels from the centre, so mainly the sides and corners darken.
  Fill(b, RoundRect({0, 0, kWidth, kHeight}, 0),
       Radial({kWidth / 2.0, kHeight / 2.0}, 420, {{0.55, WithAlpha(kShadow, 0.0)}, {1, WithAlpha(kShadow, 0.45)}}));
}

}  // namespace

void DrawTitle(gfx::Bitmap& b, Lettering& lettering, double kCx, double kCy) {
  // The text shrinks from 40 until it is at most 186 pixels wide, but never below 20.
  const int em = lettering.FittingEm(kTitle, 40, 20, true, 186);
  const Mask ink = lettering.Ink(kTitle, em, true, kCx, kCy);
  // The padding gives the blur room to spread; without it the shadow would be cut off at the ink's
  // box.
  Mask shadow = Shifted(Padded(ink, 6), 1, 2);
  Blur(shadow, 2);
  FillMask(b, shadow, kShadow, 0.8);
  // The gradient spans the ink's own height, so the gold shades the same way at whatever size was
  // fitted.
  FillMask(b, ink, Linear({0, static_cast<double>(ink.area.top)}, {0, static_cast<double>(ink.area.bottom())},
                          {{0, 0xFFFFF6D0u}, {0.55, kGoldLight}, {1, kGold}}));
  // A gold rule with a diamond beneath the title.
  const double y = ink.area.bottom() + 8.0;
  // The two halves stop 8 pixels from the centre, leaving a gap around the diamond, which reaches
  // 4.5.
  Fill(b, Segment({kCx - 70, y}, {kCx - 8, y}, 1.4), kGoldLight, 0.85);
  Fill(b, Segment({kCx + 8, y}, {kCx + 70, y}, 1.4), kGoldLight, 0.85);
  Fill(b, Polygon({{kCx, y - 4.5}, {kCx + 4.5, y}, {kCx, y + 4.5}, {kCx - 4.5, y}}), kGoldLight);
}

gfx::Bitmap DrawMenuBackground(Lettering& lettering, bool with_title) {
  gfx::Bitmap b(kWidth, kHeight);
  Sky(b);
  Stars(b);
  MoonAndSun(b);
  Towns(b);
  Dunes(b);
  // The palms come after the dunes because their trunks stand on the sand, which would otherwise
  // cover them.
  Palm(b, {30, 350}, {24, 222}, 60);
  Palm(b, {624, 392}, {606, 216}, 56);
  if (with_title) DrawTitle(b, lettering, 100, 172);
  Vignette(b);
  return b;
}

}  // namespace varendal::disc::art
