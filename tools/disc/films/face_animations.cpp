/*
 * Draws a round cartoon face whose pose is a function of mood and loop phase alone, and encodes
 * one loop of it as an AVI. FaceAnimation picks the background and supplies a callback that the
 * encoder calls once per frame; the callback paints the background and then has Face paint over
 * it. No state passes from frame to frame, so a motion loops smoothly when it has the same value
 * at phase 0 and 1.
 */
#include <cmath>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/style.h"
#include "tools/disc/films/film_paint.h"
#include "tools/disc/films/film_scenes.h"
#include "tools/disc/films/film_writer.h"

namespace varendal::disc::films {
namespace {

namespace pal = art::palette;

constexpr int kFps = 12;
constexpr int kFrames = 18;  // one loop: every motion repeats after 1.5 seconds

void Face(gfx::Bitmap& b, Mood mood, double phase) {
  const double wave = std::sin(2 * M_PI * phase);
  double cx = 80, cy = 62, r = 36;
  // The absolute sine makes two hops per loop. As y grows downward, subtracting lifts the face: at
  // phase 0.25 cy goes from 62 to 54.
  if (mood == Mood::kHappy) cy -= 8 * std::abs(std::sin(2 * M_PI * phase));
  if (mood == Mood::kSad) cy += 4 + 2 * wave;
  if (mood == Mood::kIdle) r += 1.2 * wave;
  const gfx::Pixel skin = mood == Mood::kSad ? 0xFFB8C4E0u : pal::kPlayerYellow;
  // The shadow stays at a fixed place, so that the hop reads as leaving the ground.
  art::Fill(b, art::Ellipse(80, 108, 30, 5), pal::kShadow, 0.35);
  if (mood == Mood::kHappy) {  // a waving hand
    const double a = -0.6 + 0.5 * wave;
    const double hx = cx + 44 + 6 * std::cos(a), hy = cy - 10 + 10 * std::sin(a);
    // Drawn before the head, which then covers the shoulder end of the arm. The skin circle of 6.5
    // on the dark one of 8 leaves a 1.5 pixel rim.
    art::Fill(b, art::Segment({cx + 30, cy + 8}, {hx, hy}, 5), pal::kOutline);
    art::Fill(b, art::Circle(hx, hy, 8), pal::kOutline);
    art::Fill(b, art::Circle(hx, hy, 6.5), skin);
  }
  art::Fill(b, art::Circle(cx, cy, r + 1.5), pal::kOutline);
  art::Fill(b, art::Circle(cx, cy, r), art::Radial({cx - 12, cy - 14}, r * 1.5, {{0, art::Lighter(skin, 0.5)}, {1, art::Darker(skin, 0.25)}}));
  // Eyes: a blink in the idle loop, downcast when sad.
  const double open = mood == Mood::kIdle && (phase > 0.8 && phase < 0.9) ? 0.15 : 1.0;
  const double eye_y = cy - 8 + (mood == Mood::kSad ? 3 : 0);
  // Of the 18 idle frames, 15 and 16 (phases 0.833 and 0.889) fall in the blink, where the eye's 6
  // shrinks to 0.9.
  for (const double ex : {cx - 12, cx + 12}) art::Fill(b, art::Ellipse(ex, eye_y, 4, 6 * open), pal::kOutline);
  if (mood == Mood::kSad) {
    // Brows raised at their inner ends: sorrow, not anger.
    art::Fill(b, art::Segment({cx - 19, cy - 14}, {cx - 7, cy - 19}, 2.2), pal::kOutline);
    art::Fill(b, art::Segment({cx + 19, cy - 14}, {cx + 7, cy - 19}, 2.2), pal::kOutline);
    art::Fill(b, art::Arc(cx, cy + 24, 13, M_PI * 1.2, M_PI * 1.8, 3), pal::kOutline);
    // A tear running down and starting again.
    const double ty = eye_y + 8 + 22 * phase;
    // The drop and its tip are joined into one shape first, since two translucent fills would show
    // darker where they overlap. The fading softens the jump back to the eye.
    art::Fill(b, art::Union(art::Circle(cx - 12, ty, 3.2), art::Polygon({{cx - 15, ty - 1}, {cx - 12, ty - 7}, {cx - 9, ty - 1}})),
              0xFF5C9DE0u, 1 - phase * 0.6);
  } else if (mood == Mood::kHappy) {
    art::Fill(b, art::Arc(cx, cy + 2, 18, M_PI * 0.15, M_PI * 0.85, 3.5), pal::kOutline);
    art::Fill(b, art::Circle(cx - 22, cy + 6, 5), pal::kPlayerRed, 0.35);
    art::Fill(b, art::Circle(cx + 22, cy + 6, 5), pal::kPlayerRed, 0.35);
  } else {
    art::Fill(b, art::Arc(cx, cy + 4, 12, M_PI * 0.3, M_PI * 0.7, 3), pal::kOutline);
  }
}

}  // namespace

std::vector<std::uint8_t> FaceAnimation(Mood mood) {
  const gfx::Pixel top = mood == Mood::kSad ? pal::kIndigo : pal::kSkyRose;
  const gfx::Pixel bottom = mood == Mood::kSad ? pal::kSkyNight : pal::kSkyGold;
  return EncodeAviAnimation(kFrames, kFps, [&](int i, gfx::Bitmap& frame) {
    // Covers the whole picture, because the encoder hands the same bitmap to each call with the
    // previous frame still in it.
    FillVertical(frame, {{0, top}, {1, bottom}});
    // Dividing by kFrames ends the loop at 17/18, so phase 0 is not shown twice in a row when it
    // restarts.
    Face(frame, mood, static_cast<double>(i) / kFrames);
  });
}

}  // namespace varendal::disc::films
