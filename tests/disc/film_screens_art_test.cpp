#include "tools/disc/art/film_screens_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "competition/film_layout.h"
#include "platform/gfx/png_file.h"
#include "tests/disc/pair_looks.h"

// The reward films' screens: their pictures have the screens' sizes, the buttons lie under
// the hot spots, and the places the screens write or play into stay clear.
namespace varendal::disc {
namespace {

namespace prompt = competition::layout::vidiob;
namespace screen = competition::layout::vidio;

struct Area {
  double mean_brightness = 0;
  double darkest = 255;
  double red = 0, green = 0;
};
Area Measure(const gfx::Bitmap& b, const gfx::Rect& r) {
  Area area;
  double sum = 0;
  for (int y = r.top; y < r.bottom(); ++y) {
    for (int x = r.left; x < r.right(); ++x) {
      const gfx::Pixel p = b.at(x, y);
      sum += Brightness(p);
      area.darkest = std::min(area.darkest, Brightness(p));
      area.red += gfx::RedOf(p);
      area.green += gfx::GreenOf(p);
    }
  }
  const double count = static_cast<double>(r.width) * r.height;
  area.mean_brightness = sum / count;
  area.red /= count;
  area.green /= count;
  return area;
}
// The middle of a hot spot, a third of its size.
gfx::Rect Middle(const gfx::Rect& r) { return {r.left + r.width / 3, r.top + r.height / 3, r.width / 3, r.height / 3}; }

TEST(FilmScreensArtTest, ThePromptHasItsButtonsUnderTheSpotsAndPlainPaperForItsTexts) {
  const gfx::Bitmap b = art::DrawFilmPrompt();
  ASSERT_EQ(b.width(), prompt::kWidth);
  ASSERT_EQ(b.height(), prompt::kHeight);
  const Area watch = Measure(b, Middle(prompt::kWatch));
  const Area decline = Measure(b, Middle(prompt::kDecline));
  EXPECT_GT(watch.green, watch.red + 30) << "the watch button is green";
  EXPECT_GT(decline.red, decline.green + 30) << "the decline button is red";
  // Ink must read on the text areas and in the film number's window: light paper, nothing
  // dark. The prompt's line runs down into the row of the buttons; its texts stay above it.
  const gfx::Rect& line = prompt::kPromptLine;
  const gfx::Rect above_buttons{line.left, line.top, line.width, prompt::kFilmNumber.top - 6 - line.top};
  for (const gfx::Rect& text : {above_buttons, prompt::kHeading, Middle(prompt::kFilmNumber)}) {
    const Area paper = Measure(b, text);
    EXPECT_GT(paper.mean_brightness, 190) << text.left << "," << text.top;
    EXPECT_GT(paper.darkest, 120) << text.left << "," << text.top;
  }
  // The film strip round the number is dark where the window is not.
  const Area strip = Measure(b, {prompt::kFilmNumber.left - 16, prompt::kFilmNumber.top, 10, prompt::kFilmNumber.height});
  EXPECT_LT(strip.mean_brightness, 110);
}

TEST(FilmScreensArtTest, TheFilmScreenFramesADarkPanelAndHasItsExitUnderTheSpot) {
  const gfx::Bitmap b = art::DrawFilmScreen();
  ASSERT_EQ(b.width(), screen::kBackground.width);
  ASSERT_EQ(b.height(), screen::kBackground.height);
  const Area panel = Measure(b, screen::kFilmPanel);
  EXPECT_LT(panel.mean_brightness, 50) << "no film yet: the panel is dark";
  const gfx::Rect& p = screen::kFilmPanel;
  const Area frame = Measure(b, {p.left, p.top - 4, p.width, 2});
  EXPECT_GT(frame.mean_brightness, 120) << "a gold frame round the panel";
  EXPECT_GT(frame.red, frame.mean_brightness);
  const Area exit = Measure(b, Middle(screen::kExit));
  EXPECT_GT(exit.red, exit.green + 30) << "the exit button is red";
}

TEST(FilmScreensArtTest, TheSampleDiscCarriesBothPictures) {
  const std::filesystem::path art = std::filesystem::path(VARENDAL_SAMPLE_DISC_DIR) / "art";
  const gfx::Bitmap prompt_picture = gfx::ReadPng(art / "Tfvidiob" / "Image1.png", "prompt");
  const gfx::Bitmap screen_picture = gfx::ReadPng(art / "TFvidio" / "Image1.png", "film screen");
  EXPECT_EQ(prompt_picture.width(), prompt::kWidth);
  EXPECT_EQ(prompt_picture.height(), prompt::kHeight);
  EXPECT_EQ(screen_picture.width(), screen::kBackground.width);
  EXPECT_EQ(screen_picture.height(), screen::kBackground.height);
}

}  // namespace
}  // namespace varendal::disc
