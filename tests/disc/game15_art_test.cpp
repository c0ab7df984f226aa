#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "games/tile_flip/game15_layout.h"
#include "platform/gfx/png_file.h"
#include "tests/disc/screen_art_checks.h"
#include "tools/disc/art/game15_art.h"
#include "tools/disc/board_squares.h"

// The tile-flipping screen's art as the build made it on the sample disc.
namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::tile_flip::layout;

gfx::Bitmap Picture(const std::string& name) {
  return gfx::ReadPng(fs::path(VARENDAL_SAMPLE_DISC_DIR) / "art" / "TFgame15" / name, name);
}

int Translucent(const gfx::Bitmap& picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) count += gfx::AlphaOf(picture.at(x, y)) != 0xFF;
  }
  return count;
}

TEST(Game15ArtTest, EveryPictureHasTheSizeOfItsControlAndTheShownOnesAreOpaque) {
  const struct {
    const char* file;
    gfx::Rect control;
    bool opaque;
  } cases[] = {{"Image3.png", layout::kBackground, true},      {"Image2.png", layout::kNewGameArt, true},
               {"Image5.png", layout::kPanelBackground, true}, {"ma1.png", layout::kCover, true},
               {"Image4.png", layout::kPictureButton, false},  {"out1.png", layout::kExitButtons, false},
               {"out2.png", layout::kExitButtons, false},      {"out3.png", layout::kHelpButtons, false},
               {"out4.png", layout::kHelpButtons, false}};
  for (const auto& c : cases) {
    const gfx::Bitmap picture = Picture(c.file);
    EXPECT_EQ(picture.width(), c.control.width) << c.file;
    EXPECT_EQ(picture.height(), c.control.height) << c.file;
    if (c.opaque) {
      EXPECT_EQ(Translucent(picture), 0) << c.file;
    }
  }
}

// The lit art comes in front of the background: outside the hot spot it must be the
// background itself, inside it the card must look different.
TEST(Game15ArtTest, TheLitNewGameArtIsTheBackgroundOutsideItsHotSpot) {
  const gfx::Bitmap background = Picture("Image3.png");
  const gfx::Bitmap art = Picture("Image2.png");
  int outside = 0, inside = 0;
  for (int y = 0; y < art.height(); ++y) {
    for (int x = 0; x < art.width(); ++x) {
      const gfx::Point at{x + layout::kNewGameArt.left, y + layout::kNewGameArt.top};
      const bool differs = art.at(x, y) != background.at(at.x, at.y);
      if (layout::kNewGameArea.Contains(at.x, at.y)) {
        inside += differs;
      } else {
        outside += differs;
      }
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, layout::kNewGameArea.width * layout::kNewGameArea.height / 3);
}

// Between the tiles the panel shows one seam everywhere, and the cover is told apart from
// the picture's squares by its own glaze, not the empty tile of the other board games.
TEST(Game15ArtTest, ThePanelShowsTheGroutBetweenTheTilesAndTheCoverIsAGlazedTile) {
  const gfx::Bitmap panel = Picture("Image5.png");
  const auto on_a_square = [](int x, int y) {
    for (int n = 1; n <= 64; ++n) {
      if (BoardSquare(n).Contains(x, y)) return true;
    }
    return false;
  };
  EXPECT_EQ(PixelsOffTheGrout(panel, layout::kPicture, on_a_square), 0);
  const gfx::Bitmap cover = Picture("ma1.png");
  EXPECT_EQ(cover.at(0, 0), panel.at(0, 0)) << "its corners lie on the grout";
  const gfx::Pixel glaze = cover.at(6, 40);
  EXPECT_GT(gfx::BlueOf(glaze), gfx::RedOf(glaze)) << "lapis";
  const gfx::Pixel star = cover.at(24, 14);
  EXPECT_GT(gfx::RedOf(star), gfx::BlueOf(star)) << "gold";
}

TEST(Game15ArtTest, BuildingAgainGivesTheSameBytes) {
  EXPECT_EQ(ExpectArtBuiltAgainTheSame(BuildGame15Art, "TFgame15"), 9);
}

}  // namespace
}  // namespace varendal::disc
