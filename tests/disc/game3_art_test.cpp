#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "games/cipher_phrase/game3_layout.h"
#include "games/cipher_phrase/game3b_layout.h"
#include "platform/gfx/png_file.h"
#include "tests/disc/pair_looks.h"

// The cipher phrase screen's and the keyboard window's art as the build made it.
namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::cipher_phrase::layout;
namespace keys = games::cipher_phrase::keyboard_layout;

gfx::Bitmap Picture(const char* form, const char* name) {
  return gfx::ReadPng(fs::path(VARENDAL_SAMPLE_DISC_DIR) / "art" / form / name, name);
}

double MeanBrightness(const gfx::Bitmap& b, const gfx::Rect& r) {
  double sum = 0;
  for (int y = r.top; y < r.bottom(); ++y)
    for (int x = r.left; x < r.right(); ++x) sum += Brightness(b.at(x, y));
  return sum / (r.width * r.height);
}

int DarkPixels(const gfx::Bitmap& b, const gfx::Rect& r, double below) {
  int dark = 0;
  for (int y = r.top; y < r.bottom(); ++y)
    for (int x = r.left; x < r.right(); ++x) dark += Brightness(b.at(x, y)) < below;
  return dark;
}

TEST(Game3Art, PicturesHaveTheirControlsSizesAndNothingShowsThrough) {
  const struct {
    const char* form;
    const char* file;
    gfx::Rect control;
  } cases[] = {
      {"TFgame3", "Image1.png", layout::kBackground},  {"TFgame3", "Image2.png", layout::kNewGameArt},
      {"TFgame3", "Image3.png", layout::kHintArt},     {"TFgame3", "Image4.png", layout::kKeyboardArt},
      {"Tfgame3b", "Image1.png", keys::kPicture},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const gfx::Bitmap picture = Picture(c.form, c.file);
    EXPECT_EQ(picture.width(), c.control.width);
    EXPECT_EQ(picture.height(), c.control.height);
    int translucent = 0;
    for (const gfx::Pixel p : picture.pixels()) translucent += gfx::AlphaOf(p) != 0xFF;
    EXPECT_EQ(translucent, 0);
  }
}

// A lit look comes in front of the background: along its edges it must be the background
// itself (its glow fades out inside it), and it must change the button clearly.
TEST(Game3Art, LitLooksMeetTheBackgroundAtTheirEdgesAndLightTheButton) {
  const gfx::Bitmap background = Picture("TFgame3", "Image1.png");
  const struct {
    const char* file;
    gfx::Rect art;
    gfx::Rect spot;
  } cases[] = {{"Image2.png", layout::kNewGameArt, layout::kNewGameArea},
               {"Image3.png", layout::kHintArt, layout::kHintButton},
               {"Image4.png", layout::kKeyboardArt, layout::kKeyboardButton}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const gfx::Bitmap lit = Picture("TFgame3", c.file);
    double edge_step = 0;
    int inside_changed = 0;
    for (int y = 0; y < c.art.height; ++y) {
      for (int x = 0; x < c.art.width; ++x) {
        const gfx::Pixel plain = background.at(c.art.left + x, c.art.top + y);
        const gfx::Pixel shown = lit.at(x, y);
        if (c.spot.Contains(c.art.left + x, c.art.top + y)) {
          inside_changed += std::fabs(Brightness(shown) - Brightness(plain)) >= 20;
        } else if (x < 2 || y < 2 || x >= c.art.width - 2 || y >= c.art.height - 2) {
          edge_step = std::max(edge_step, std::fabs(Brightness(shown) - Brightness(plain)));
        }
      }
    }
    EXPECT_LT(edge_step, 6) << "the lit look shows its own edge over the background";
    EXPECT_GT(inside_changed, c.spot.width * c.spot.height / 10);
  }
}

// The navy clue reads on a light plaque; the yellow and white cells stand out on the
// night behind them.
TEST(Game3Art, TheClueLiesOnALightPlaqueAndTheCellsOnTheNight) {
  const gfx::Bitmap background = Picture("TFgame3", "Image1.png");
  EXPECT_GT(MeanBrightness(background, layout::kClue), 200);
  const gfx::Rect cells{0, layout::kLetterArea.top + 4, 640, layout::kLetterArea.height - 8};
  EXPECT_LT(MeanBrightness(background, cells), 70);
}

// Each key label lies on a light key cap with its letter in dark ink; the key between V and
// N (lam-alef, which the puzzle does not use) is a dim cap without one.
TEST(Game3Art, EveryKeyLabelLiesOnACapWithItsLetter) {
  const gfx::Bitmap keyboard = Picture("Tfgame3b", "Image1.png");
  for (const keys::Key& key : keys::kKeys) {
    SCOPED_TRACE(key.name);
    const gfx::Rect inside{key.at.x + 3, key.at.y + 2, keys::kKeyWidth - 6, keys::kKeyHeight - 5};
    EXPECT_GT(MeanBrightness(keyboard, inside), 150);
    EXPECT_GT(DarkPixels(keyboard, inside, 130), 3) << "no letter on the key";
  }
  const gfx::Rect space{keys::kSpaceBar.left + 4, keys::kSpaceBar.top + 3, keys::kSpaceBar.width - 8, 12};
  EXPECT_GT(MeanBrightness(keyboard, space), 200);
  EXPECT_EQ(DarkPixels(keyboard, space, 100), 0);
  const gfx::Rect lam_alef{133, 75, 14, 12};
  EXPECT_LT(MeanBrightness(keyboard, lam_alef), 150);
  EXPECT_EQ(DarkPixels(keyboard, lam_alef, 60), 0);
}

}  // namespace
}  // namespace varendal::disc
