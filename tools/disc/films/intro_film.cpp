/*
 * Paints the seven-second opening film with its tune and returns it as MPEG bytes. IntroFilm first
 * prepares what stays the same throughout: the scene, shrunk to a little over film size, and the
 * title's mask, shadow and gold paint. The encoder then calls the draw lambda with a picture
 * number, which gives the time and so the drift, stars, title and fade. Nothing is carried from
 * one picture to the next.
 */
#include <algorithm>
#include <cmath>

#include "tools/disc/art/menu_background.h"
#include "tools/disc/art/raster.h"
#include "tools/disc/art/style.h"
#include "tools/disc/films/film_paint.h"
#include "tools/disc/films/film_scenes.h"
#include "tools/disc/films/film_writer.h"
#include "tools/disc/sounds/phrases.h"

namespace varendal::disc::films {
namespace {

// The 7 is repeated as 7.0 in IntroTune and in the drift and fade-out of IntroFilm, so a new
// length has to be set in all of them.
constexpr int kFrames = 7 * kFilmFps;
// The scene is shown a little larger than the film, so that it can drift sideways.
constexpr int kSceneWidth = 360;
constexpr int kSceneHeight = 259;

gfx::Bitmap Shrunk(const gfx::Bitmap& source, int width, int height) {
  gfx::Bitmap out(width, height);
  const double sx = static_cast<double>(source.width()) / width;
  const double sy = static_cast<double>(source.height()) / height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The average of the source pixels this one covers (about 1.8 x 1.8 of them).
      const int x0 = static_cast<int>(x * sx), x1 = std::min(source.width(), static_cast<int>((x + 1) * sx) + 1);
      // The end lies one past the truncated position, capped at the source's edge, so at least one
      // pixel is averaged and n is never 0. At a scale of 1.8, y = 1 takes rows 1 to 3.
      const int y0 = static_cast<int>(y * sy), y1 = std::min(source.height(), static_cast<int>((y + 1) * sy) + 1);
      unsigned r = 0, g = 0, b = 0, n = 0;
      for (int yy = y0; yy < y1; ++yy) {
        for (int xx = x0; xx < x1; ++xx) {
          const gfx::Pixel p = source.at(xx, yy);
          r += gfx::RedOf(p), g += gfx::GreenOf(p), b += gfx::BlueOf(p), ++n;
        }
      }
      out.set(x, y, gfx::MakePixel(static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                                   static_cast<std::uint8_t>(b / n)));
    }
  }
  return out;
}

std::vector<std::int16_t> IntroTune() {
  using namespace synth;
  Sound sound(7.0);
  Tone bell{.length = 1.6, .timbre = Timbre::kBell, .gain = 0.5, .decay = 0.6};
  Tone pad{.length = 3.2, .timbre = Timbre::kSine, .gain = 0.22, .attack = 0.8};
  // This chord is placed at 0.2 and lasts 3.2, so it ends at 3.4, where the second chord and
  // second melody come in.
  Chord(sound, pad, 0.2, {Hz(57), Hz(64), Hz(69)});
  Chord(sound, pad, 3.4, {Hz(53), Hz(60), Hz(65)});
  Melody(sound, bell, 0.6, 0.42, {Hz(76), Hz(74), Hz(72), Hz(69), Hz(72), Hz(74)});
  Melody(sound, bell, 3.4, 0.42, {Hz(76), Hz(79), Hz(77), Hz(76), Hz(72)}, 2.0);
  return sound.Render(-4.0);
}

}  // namespace

std::vector<std::uint8_t> IntroFilm(art::Lettering& lettering) {
  const gfx::Bitmap scene = Shrunk(art::DrawMenuBackground(lettering, false), kSceneWidth, kSceneHeight);
  const art::Mask title = lettering.Ink("مسابقات وألعاب", 44, true, 160, 96);
  art::Mask halo = art::Padded(title, 6);
  art::Blur(halo, 2);
  art::Strengthen(halo, 1.6);
  const art::Box title_box{0, static_cast<double>(title.area.top), 320,
                           static_cast<double>(title.area.top + title.area.height)};
  const art::Paint gold = art::Linear({0, title_box.top}, {0, title_box.bottom},
                                      {{0, 0xFFFFF6D0u}, {0.5, art::palette::kGoldLight}, {1, art::palette::kGold}});

  const auto draw = [&](int i, gfx::Bitmap& frame) {
    const double t = static_cast<double>(i) / kFilmFps;
    // The scene drifts to the left and a little up, a fraction of a pixel a picture.
    const double ox = (kSceneWidth - kFilmWidth - 1) * (1 - Ease(t / 7.0));
    const double oy = (kSceneHeight - kFilmHeight - 1) * (1 - Ease(t / 7.0)) * 0.6;
    // The whole part picks the source pixel and the rest weighs its neighbours. The margin less
    // one leaves room for the neighbour on the right: ox starts at 39, so the last column read is
    // 39 + 319 + 1 = 359, the scene's last.
    const int ix = static_cast<int>(ox), iy = static_cast<int>(oy);
    // Fading in from black, and out at the end.
    const double light = std::clamp(std::min(t / 0.8, (7.0 - t) / 0.6), 0.0, 1.0);
    // Bilinear weights in 1/256ths, the light folded into them.
    const auto fx = static_cast<unsigned>((ox - ix) * 256), fy = static_cast<unsigned>((oy - iy) * 256);
    const auto gain = static_cast<unsigned>(light * 256);
    // The four weights add up to 65536, which the shift by 16 takes out again. Fractions of 64 and
    // 0 give 49152, 16384, 0 and 0: three quarters of the left pixel and one of the right.
    const unsigned w00 = (256 - fx) * (256 - fy), w01 = fx * (256 - fy), w10 = (256 - fx) * fy, w11 = fx * fy;
    for (int y = 0; y < kFilmHeight; ++y) {
      const gfx::Pixel* r0 = scene.row(y + iy) + ix;
      const gfx::Pixel* r1 = scene.row(y + iy + 1) + ix;
      gfx::Pixel* out = frame.row(y);
      for (int x = 0; x < kFilmWidth; ++x) {
        gfx::Pixel p = 0xFF000000u;
        for (const unsigned shift : {0u, 8u, 16u}) {
          const unsigned c = ((r0[x] >> shift & 0xFF) * w00 + (r0[x + 1] >> shift & 0xFF) * w01 +
                              (r1[x] >> shift & 0xFF) * w10 + (r1[x + 1] >> shift & 0xFF) * w11) >> 16;
          p |= (c * gain >> 8) << shift;
        }
        out[x] = p;
      }
    }
    // Stars drifting slowly across the upper sky, twinkling.
    for (unsigned s = 0; s < 24; ++s) {
      // Adding 340 keeps fmod's argument positive, as a star moves less than 70 pixels in the
      // whole film. It wraps between -10 and 330, both out of sight, so the jump does not show.
      const double x = std::fmod(Hash01(s, 1) * 340 - t * (4 + 6 * Hash01(s, 2)) + 340, 340) - 10;
      const double y = 6 + Hash01(s, 3) * 70;
      const double twinkle = 0.5 + 0.5 * std::sin(t * (2 + 3 * Hash01(s, 4)) + 6.3 * Hash01(s, 5));
      const double r = 0.6 + 0.7 * Hash01(s, 6);
      art::Fill(frame, art::Circle(x, y, r + 1.2), art::palette::kGlow, 0.18 * twinkle * light);
      art::Fill(frame, art::Circle(x, y, r), art::palette::kWhite, (0.45 + 0.5 * twinkle) * light);
    }
    // The title rises into place and comes up from nothing.
    const double show = Ease((t - 1.2) / 1.8) * light;
    if (show > 0) {
      const int rise = static_cast<int>(std::lround(24 * (1 - Ease((t - 1.2) / 2.2))));
      art::FillMask(frame, art::Shifted(halo, 1, rise + 2), art::palette::kShadow, 0.8 * show);
      // The gold is laid out for the title's resting place, so lookups are moved back by the rise.
      // Otherwise the gradient would slide over the letters as they climb.
      const art::Paint shifted = [&](double x, double y) { return gold(x, y - rise); };
      art::FillMask(frame, art::Shifted(title, 0, rise), shifted, show);
    }
  };
  return EncodeMpegFilm(kFrames, draw, IntroTune());
}

}  // namespace varendal::disc::films
