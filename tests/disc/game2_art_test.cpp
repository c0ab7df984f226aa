/*
 * Checks the art of the dice race's two screens on the sample disc: each listed picture must have
 * its control's size and the expected opacity, and building the art again must give the same
 * result. The expected sizes come from the game's own layout constants, so art and layout have to
 * change together.
 */
#include "tools/disc/art/game2_art.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "games/dice_race/board_squares.h"
#include "games/dice_race/game2_layout.h"
#include "games/dice_race/game2b_layout.h"
#include "platform/gfx/png_file.h"
#include "tests/disc/screen_art_checks.h"

// The dice race's art as the build made it on the sample disc.
namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace dice = games::dice_race;

gfx::Bitmap Picture(const char* screen, const std::string& name) {
  return gfx::ReadPng(fs::path(VARENDAL_SAMPLE_DISC_DIR) / "art" / screen / name, name);
}

bool Opaque(const gfx::Bitmap& picture) {
  for (const gfx::Pixel p : picture.pixels()) {
    if (gfx::AlphaOf(p) != 0xFF) return false;
  }
  return true;
}

TEST(Game2ArtTest, EveryPictureHasTheSizeOfItsControlAndTheShownOnesAreOpaque) {
  // Tokens and arrowheads have a size but no fixed place in the layout, so these rectangles start
  // at 0, 0. Only their width and height are read.
  const gfx::Rect token{0, 0, dice::kTokenWidth, dice::kTokenHeight};
  const gfx::Rect head{0, 0, dice::kArrowheadSize, dice::kArrowheadSize};
  const struct {
    const char* screen;
    const char* file;
    gfx::Rect control;
    bool opaque;
  } cases[] = {
      {"Tfgame2", "Image1.png", dice::chooser_layout::kBackground, true},
      {"Tfgame2", "out1.png", dice::chooser_layout::kExitButtons, false},
      {"Tfgame2b", "Image3.png", dice::layout::kThrowButton, true},
      {"Tfgame2b", "Image8.png", dice::layout::kThrowButton, true},
      {"Tfgame2b", "Image4.png", dice::layout::kNewGameArt, true},
      {"Tfgame2b", "Image6.png", dice::layout::kMarker, false},
      {"Tfgame2b", "Image7.png", dice::layout::kMarker, false},
      {"Tfgame2b", "m1.png", token, false},
      {"Tfgame2b", "m2.png", token, false},
      {"Tfgame2b", "mv1.png", head, false},
      {"Tfgame2b", "mv4.png", head, false},
      {"Tfgame2b", "out2.png", dice::layout::kExitButtons, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const gfx::Bitmap picture = Picture(c.screen, c.file);
    EXPECT_EQ(picture.width(), c.control.width);
    EXPECT_EQ(picture.height(), c.control.height);
    // Checks both ways: a picture marked false must have at least one pixel that is not fully
    // opaque, so a lost transparent surround fails too.
    EXPECT_EQ(Opaque(picture), c.opaque);
  }
}

TEST(Game2ArtTest, TheArtIsBuiltAgainTheSame) {
  // These counts go beyond the table above, which lists ten of the thirteen files here and two of
  // the three for the chooser.
  EXPECT_EQ(ExpectArtBuiltAgainTheSame(BuildGame2Art, "Tfgame2b"), 13);
  EXPECT_EQ(ExpectArtBuiltAgainTheSame(BuildGame2Art, "Tfgame2"), 3);
}

}  // namespace
}  // namespace varendal::disc
