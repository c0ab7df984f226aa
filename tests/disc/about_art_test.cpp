#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/gfx/png_file.h"
#include "shell/about/about_layout.h"
#include "tests/disc/screen_art_checks.h"
#include "tools/disc/art/about_art.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/texts/credits.h"

// The about screens' art and the credits list as the build made them on the sample disc.
namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = shell::about::layout;

gfx::Bitmap Picture(const char* screen_class, const std::string& name) {
  return gfx::ReadPng(fs::path(VARENDAL_SAMPLE_DISC_DIR) / "art" / screen_class / name, name);
}

TEST(AboutArtTest, EveryPictureHasTheSizeOfItsControl) {
  const struct {
    const char* screen_class;
    const char* file;
    gfx::Rect control;
  } cases[] = {
      {"Tfrm22", "Image1.png", layout::about1::kImage1},
      {"Tfrm24", "m1.png", layout::about2::kBackground},
      {"Tfrm24", "Image1.png", layout::about2::kCreditsLit},
      {"Tfrm24", "out1.png", layout::about2::kExitButtons},
      {"Tfrm24", "out2.png", layout::about2::kExitButtons},
      {"Tfabout", "Image1.png", layout::about::kBackground},
      {"Tfabout", "m1.png", {0, 0, layout::about::kStripWidth, layout::about::kStripHeight}},
      {"Tfabout", "out1.png", layout::about::kExitButtons},
      {"Tfabout", "out2.png", layout::about::kExitButtons},
  };
  for (const auto& c : cases) {
    const gfx::Bitmap picture = Picture(c.screen_class, c.file);
    EXPECT_EQ(picture.width(), c.control.width) << c.screen_class << "/" << c.file;
    EXPECT_EQ(picture.height(), c.control.height) << c.screen_class << "/" << c.file;
  }
}

// The lit look lies where the background's button is: outside the button it is the
// background itself, inside it differs.
TEST(AboutArtTest, TheLitCreditsButtonIsTheBackgroundOutsideTheButton) {
  const gfx::Bitmap background = Picture("Tfrm24", "m1.png");
  const gfx::Bitmap lit = Picture("Tfrm24", "Image1.png");
  const gfx::Rect at = layout::about2::kCreditsLit;
  const gfx::Rect button = layout::about2::kCreditsButton;
  int differing_inside = 0;
  for (int y = 0; y < at.height; ++y) {
    for (int x = 0; x < at.width; ++x) {
      const bool inside = button.Contains(at.left + x, at.top + y);
      const bool same = lit.at(x, y) == background.at(at.left + x, at.top + y);
      if (!inside) {
        ASSERT_TRUE(same) << x << "," << y;
      }
      differing_inside += inside && !same;
    }
  }
  EXPECT_GT(differing_inside, button.width * button.height / 10);
}

TEST(AboutArtTest, IsBuiltAgainTheSame) {
  EXPECT_EQ(ExpectArtBuiltAgainTheSame(BuildAboutArt, "Tfabout"), 4);
}

// Every line of the credits fits its label (390 pixels, bold at 32 pixels), and the list
// on the disc holds them one a line.
TEST(CreditsListTest, EveryLineFitsItsLabelAndReachesTheDisc) {
  const auto lines = CreditLines();
  ASSERT_GT(lines.size(), 6u);
  art::Lettering lettering(VARENDAL_SAMPLE_DISC_DIR);
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    EXPECT_LE(lettering.InkWidth(line, 32, true), 380) << line;
  }
  const std::string on_disc = testing::ReadFile(fs::path(VARENDAL_SAMPLE_DISC_DIR) / "data2" / "data001a");
  std::size_t breaks = 0;
  for (std::size_t at = on_disc.find("\r\n"); at != std::string::npos; at = on_disc.find("\r\n", at + 2)) ++breaks;
  EXPECT_EQ(breaks, lines.size());
  EXPECT_EQ(on_disc.find('?'), std::string::npos) << "every letter has its glyph";
}

}  // namespace
}  // namespace varendal::disc
