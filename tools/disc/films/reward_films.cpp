/*
 * Makes the short numbered reward films, each with one of six animated scenes and a tune.
 * RewardFilm turns series and number into a Recipe, and everything that varies follows from it
 * through Hash01, so the same number repeats the same film. The still parts are painted once by
 * Background. For each picture the draw lambda copies that background, lets DrawScene add the
 * moving parts for the time, and lays the film's number on top.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/style.h"
#include "tools/disc/films/film_paint.h"
#include "tools/disc/films/film_scenes.h"
#include "tools/disc/films/film_writer.h"
#include "tools/disc/sounds/phrases.h"

namespace varendal::disc::films {
namespace {

namespace pal = art::palette;

constexpr std::array<gfx::Pixel, 7> kColours = {pal::kPlayerRed, pal::kPlayerYellow, pal::kTeal, pal::kLapis,
                                               pal::kPlum, pal::kEmerald, pal::kTerracotta};

// What one film shows: which scene, its colours and pace, all from the film's number.
struct Recipe {
  int scene = 0;
  unsigned seed = 0;
  double seconds = 4;
  // Steps of 3 round a table of 7 do not repeat until k reaches 7, so the parts of one scene get
  // different colours. Seed 101 gives entries 3, 6 and 2 for k = 0, 1 and 2.
  gfx::Pixel colour(unsigned k) const {
    return kColours[(seed + k * 3) % kColours.size()];
  }
};

// The left crest touches the horizon exactly (centre 60 below it, half height 60), and the right
// one lies 8 pixels lower.
void Dunes(gfx::Bitmap& b, double horizon) {
  art::Fill(b, art::Ellipse(80, horizon + 60, 170, 60), art::Vertical({0, horizon, 0, 240}, pal::kSand, pal::kSandShade));
  art::Fill(b, art::Ellipse(270, horizon + 70, 150, 62), art::Vertical({0, horizon, 0, 240}, pal::kSandLight, pal::kSand));
}

// A star's place and size depend on the seed and its index but not on t, so it stays put between
// pictures and just its brightness changes.
void Stars(gfx::Bitmap& b, unsigned seed, double t, double below) {
  for (unsigned s = 0; s < 40; ++s) {
    const double y = Hash01(seed, s * 2 + 1) * below;
    const double twinkle = 0.6 + 0.4 * std::sin(t * 5 + s);
    art::Fill(b, art::Circle(Hash01(seed, s * 2) * 320, y, 0.6 + Hash01(seed, s + 99)), pal::kWhite, 0.8 * twinkle);
  }
}

// Holds what does not move. Scenes 1 and 5 share the default sky, and their dunes are left to
// DrawScene, because the sun has to rise from behind them.
gfx::Bitmap Background(const Recipe& r) {
  gfx::Bitmap b(kFilmWidth, kFilmHeight);
  switch (r.scene) {
    case 0:  // bouncing balls on the sand
      FillVertical(b, {{0, pal::kSkyViolet}, {0.5, pal::kSkyEmber}, {0.75, pal::kSkyGold}, {1, pal::kSkyGold}});
      art::Fill(b, art::RoundRect({0, 196, 320, 240}, 0), art::Vertical({0, 196, 0, 240}, pal::kSandLight, pal::kSand));
      break;
    case 2:  // fish in the sea
      FillVertical(b, {{0, 0xFF5FB6D8u}, {1, 0xFF123E6Eu}});
      for (int k = 0; k < 7; ++k)
        art::Fill(b, art::Leaf({20.0 + k * 48, 240}, {10.0 + k * 48, 210}, {26.0 + k * 48, 186.0 + 8 * (k % 3)}, 9),
                  pal::kEmerald, 0.85);
      break;
    case 3:  // a rocket into the night
    case 4:  // fireworks
      FillVertical(b, {{0, pal::kSkyNight}, {0.7, pal::kSkyViolet}, {1, pal::kSkyRose}});
      Stars(b, r.seed, 0, 170);
      art::Fill(b, art::RoundRect({0, 214, 320, 240}, 0), pal::kHazeNear);
      for (int k = 0; k < 6; ++k) art::Fill(b, art::Circle(30.0 + k * 52, 216, 16 + 6 * (k % 2)), pal::kHazeNear);
      break;
    default:  // the rising sun and the flower: the evening sky over dunes
      FillVertical(b, {{0, pal::kSkyViolet}, {0.45, pal::kSkyRose}, {0.75, pal::kSkyEmber}, {1, pal::kSkyGold}});
      break;
  }
  return b;
}

// Everything along x is multiplied by d, so one set of offsets serves both directions: the tail
// lies behind the centre and the eye in front. The slightly larger dark ellipse goes under the
// body and shows as a rim.
void Fish(gfx::Bitmap& b, double x, double y, double size, gfx::Pixel colour, bool right) {
  const double d = right ? 1 : -1;
  art::Fill(b, art::Polygon({{x - d * size * 0.8, y}, {x - d * size * 1.5, y - size * 0.6}, {x - d * size * 1.5, y + size * 0.6}}),
            art::Darker(colour, 0.2));
  art::Fill(b, art::Grow(art::Ellipse(x, y, size, size * 0.55), 1.2), pal::kOutline, 0.7);
  art::Fill(b, art::Ellipse(x, y, size, size * 0.55), art::Radial({x, y - size * 0.3}, size, {{0, art::Lighter(colour, 0.4)}, {1, colour}}));
  art::Fill(b, art::Circle(x + d * size * 0.5, y - size * 0.12, size * 0.13), pal::kWhite);
  art::Fill(b, art::Circle(x + d * size * 0.53, y - size * 0.12, size * 0.07), pal::kOutline);
}

// Expects b to hold the recipe's Background already, and paints from back to front. The picture is
// a function of t alone, so pictures can be drawn in any order.
void DrawScene(gfx::Bitmap& b, const Recipe& r, double t) {
  const double u = t / r.seconds;  // 0 to 1 over the film
  switch (r.scene) {
    case 0: {
      for (unsigned k = 0; k < 3; ++k) {
        const double phase = Hash01(r.seed, k) * 3;
        const double period = 0.8 + 0.25 * k;
        // The absolute sine gives one bounce per period, with a sharp turn at the ground and a
        // slow one at the top. For ball 0, y runs from 178, where its lower edge rests on the sand
        // at 196, up to 68.
        const double h = std::abs(std::sin(M_PI * (t / period + phase)));
        const double x = 70 + k * 90 + 14 * std::sin(t * 1.3 + k);
        const double radius = 18 + 4 * k;
        const double y = 196 - radius - h * (110 - 20 * k);
        // The shadow narrows as the ball rises, from 0.9 of its radius on the ground to 0.6 at the
        // top.
        art::Fill(b, art::Ellipse(x, 200, radius * (0.6 + 0.3 * (1 - h)), 4), pal::kShadow, 0.35);
        art::Piece(b, x, y, radius, r.colour(k));
      }
      break;
    }
    case 1: {
      // The factor 1.2 brings the climb from 220 to 90 to its end at five sixths of the film, and
      // the sun then rests.
      const double sun_y = 220 - 130 * Ease(u * 1.2);
      // The halo as a radial fade: cheaper than blurring the disc every picture.
      art::Fill(b, art::Circle(160, sun_y, 70),
                art::Radial({160, sun_y}, 70, {{0, art::WithAlpha(pal::kGlow, 0.9)}, {0.5, art::WithAlpha(pal::kGlow, 0.55)},
                                               {1, art::WithAlpha(pal::kGlow, 0)}}));
      art::Fill(b, art::Circle(160, sun_y, 34), art::Radial({160, sun_y}, 34, {{0, pal::kSun}, {0.8, pal::kSun}, {1, pal::kSunRim}}));
      for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6 + t * 0.4;
        art::Fill(b, art::Segment({160 + 44 * std::cos(a), sun_y + 44 * std::sin(a)},
                                  {160 + 58 * std::cos(a), sun_y + 58 * std::sin(a)}, 3), pal::kSun, 0.8 * Ease(u * 2));
      }
      Dunes(b, 180);
      break;
    }
    case 2: {
      for (unsigned k = 0; k < 3; ++k) {
        const bool right = (k + r.seed) % 2 == 0;
        const double speed = 60 + 25 * k;
        // The run goes from -40 to 360 and wraps. The largest fish has size 26 and a tail reaching
        // 39 behind its centre, so it is fully outside the 320-pixel picture at both ends and the
        // jump is not seen.
        const double run = std::fmod(t * speed + Hash01(r.seed, k) * 300, 400) - 40;
        const double x = right ? run : 320 - run;
        Fish(b, x, 60 + 50 * k + 8 * std::sin(t * 3 + k), 16 + 5 * k, r.colour(k), right);
      }
      for (unsigned k = 0; k < 10; ++k) {
        // Bubbles rise 40 pixels a second and start again at the bottom once they reach the top;
        // the hash spreads them over the height.
        const double y = 240 - std::fmod(t * 40 + Hash01(r.seed, k + 20) * 240, 240);
        const double x = Hash01(r.seed, k + 40) * 320 + 3 * std::sin(t * 4 + k);
        art::Fill(b, art::Outline(art::Circle(x, y, 2 + (k % 3)), 1), pal::kWhite, 0.7);
      }
      break;
    }
    case 3: {
      Stars(b, r.seed + 7, t, 200);
      const double y = 250 - 300 * Ease(u);
      const double x = 160 + 30 * std::sin(u * 3);
      const double flicker = 1 + 0.25 * std::sin(t * 40);
      // Both flames are painted before the hull, which then covers their upper ends. The flicker
      // stretches the outer one to between 22.5 and 37.5 pixels.
      art::Fill(b, art::Leaf({x, y + 28}, {x - 8, y + 44}, {x, y + 28 + 30 * flicker}, 12), pal::kSkyEmber);
      art::Fill(b, art::Leaf({x, y + 28}, {x + 3, y + 38}, {x, y + 28 + 18 * flicker}, 6), pal::kSun);
      art::Fill(b, art::Polygon({{x - 10, y + 12}, {x - 20, y + 30}, {x - 8, y + 26}}), r.colour(1));
      art::Fill(b, art::Polygon({{x + 10, y + 12}, {x + 20, y + 30}, {x + 8, y + 26}}), r.colour(1));
      // Nose and hull are joined into one shape before the outline is grown, so no dark line runs
      // across the rocket where they meet.
      const art::Shape body = art::Union(art::RoundRect({x - 10, y - 16, x + 10, y + 28}, 4), art::Ellipse(x, y - 16, 10, 20));
      art::Fill(b, art::Grow(body, 1.5), pal::kOutline);
      art::Fill(b, body, art::Linear({x - 10, 0}, {x + 10, 0}, {{0, pal::kWhite}, {1, 0xFFA8A8B8u}}));
      art::Fill(b, art::Circle(x, y - 4, 5), r.colour(0));
      break;
    }
    case 4: {
      Stars(b, r.seed + 3, t, 200);
      for (unsigned burst = 0; burst < 4; ++burst) {
        // The bursts are spread by the film's length: in a 4-second film they start at about 0,
        // 0.89, 1.78 and 2.67. Each lasts 1.6 seconds, so there the last one is cut short by the
        // end.
        const double start = burst * r.seconds / 4.5;
        const double age = t - start;
        if (age < 0 || age > 1.6) continue;
        const double cx = 50 + Hash01(r.seed, burst + 60) * 220, cy = 40 + Hash01(r.seed, burst + 70) * 90;
        const double fade = 1 - age / 1.6;
        const double reach = 55 * Ease(age / 0.9);
        for (int k = 0; k < 16; ++k) {
          const double a = k * M_PI / 8;
          // The term in age squared makes the sparks sag as they fade, by about 31 pixels at the
          // end of a burst.
          const double px = cx + reach * std::cos(a), py = cy + reach * std::sin(a) + 12 * age * age;
          art::Fill(b, art::Circle(px, py, 2.4), r.colour(burst), fade);
          art::Fill(b, art::Circle(px, py, 1.2), pal::kWhite, fade);
        }
      }
      break;
    }
    default: {
      art::Fill(b, art::Circle(260, 50, 20), pal::kSun, 0.9);
      Dunes(b, 196);
      // The stem is full grown at u = 0.625. The flower starts to open at 0.45 and is done at 0.8,
      // so the petals follow the moving top for a while.
      const double grow = Ease(u * 1.6);
      const double top = 200 - 110 * grow;
      art::Fill(b, art::Curve({160, 206}, {150, (206 + top) / 2}, {160, top}, 4), pal::kEmerald);
      if (grow > 0.3) {
        const double leaf = Ease((grow - 0.3) / 0.5);
        art::Fill(b, art::Leaf({158, 180}, {140, 168}, {158 - 30 * leaf, 160}, 10 * leaf), pal::kEmerald);
        art::Fill(b, art::Leaf({160, 168}, {178, 156}, {160 + 28 * leaf, 150}, 9 * leaf), pal::kEmerald);
      }
      const double open = Ease((u - 0.45) / 0.35);
      if (open > 0) {
        for (int k = 0; k < 8; ++k) {
          const double a = k * M_PI / 4 + t * 0.3;
          art::Fill(b, art::Leaf({160, top}, {160 + 14 * open * std::cos(a - 0.4), top + 14 * open * std::sin(a - 0.4)},
                                 {160 + 28 * open * std::cos(a), top + 28 * open * std::sin(a)}, 14 * open),
                    r.colour(static_cast<unsigned>(k % 2)));
        }
        art::Fill(b, art::Circle(160, top, 8 * open), pal::kPlayerYellow);
      }
      break;
    }
  }
}

std::vector<std::int16_t> Tune(const Recipe& r) {
  using namespace synth;
  static constexpr double kScale[] = {60, 62, 64, 67, 69, 72, 74, 76};
  static constexpr Timbre kVoices[] = {Timbre::kMarimba, Timbre::kGlass, Timbre::kPluck, Timbre::kBell};
  Sound sound(r.seconds);
  const Tone voice{.length = 0.5, .timbre = kVoices[r.seed % 4], .gain = 0.6, .decay = 0.25};
  // Two steps are held back so that the tune ends inside the film: 4 seconds give 13 - 2 = 11
  // notes, the last starting at 3.15 and ending at 3.65.
  const int notes = static_cast<int>(r.seconds / 0.3) - 2;
  for (int k = 0; k < notes; ++k) {
    Tone tone = voice;
    tone.start = 0.15 + 0.3 * k;
    // This needs Hash01 to stay below 1: 0.99 * 8 truncates to 7, the last of the eight entries,
    // while 1 would index past them.
    tone.freq = Hz(kScale[static_cast<std::size_t>(Hash01(r.seed, static_cast<unsigned>(k) + 200) * 8)]);
    sound.Add(tone);
  }
  Chord(sound, Tone{.length = 1.2, .timbre = voice.timbre, .gain = 0.5, .decay = 0.5}, r.seconds - 1.3,
        {Hz(60), Hz(64), Hz(67), Hz(72)}, 0.05);
  return sound.Render(-5.0);
}

}  // namespace

std::vector<std::uint8_t> RewardFilm(int series, int number) {
  Recipe r;
  // Scenes follow each other by number, and the second series starts two scenes further on. Series
  // 2, number 1 gives scene 2, seed 201 and 3 + 1 = 4 seconds, or 100 pictures. Seeds differ
  // between films as long as numbers stay below 100.
  r.scene = (number - 1 + 2 * (series - 1)) % 6;
  r.seed = static_cast<unsigned>(series * 100 + number);
  r.seconds = 3 + number % 3;
  const gfx::Bitmap background = Background(r);
  // The number, drawn once into a small layer laid over every picture.
  char label[16];
  std::snprintf(label, sizeof label, "%d-%02d", series, number);
  gfx::Bitmap numbers = art::NewLayer(120, 44);
  DrawDigits(numbers, label, 60, 22, 30, pal::kGoldLight);
  const int frames = static_cast<int>(r.seconds * kFilmFps);
  const auto draw = [&](int i, gfx::Bitmap& frame) {
    // The copy wipes whatever the frame held before; without it the moving parts would pile up on
    // one another.
    frame = background;
    DrawScene(frame, r, static_cast<double>(i) / kFilmFps);
    art::Composite(frame, numbers, 10, 6);
  };
  return EncodeMpegFilm(frames, draw, Tune(r));
}

}  // namespace varendal::disc::films
