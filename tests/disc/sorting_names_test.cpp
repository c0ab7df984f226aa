/*
 * Checks the quiz's names at three stages: as the source file parses, as they come back from the
 * sample disc, and as they look when drawn. The source is the reference: the disc's names are
 * compared with it in order, after conversion to display codes, and the drawing test takes its
 * names from it too. Malformed sources are written to a temporary folder, one per case, and must
 * make the reader throw.
 */
#include "tools/disc/texts/sorting_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "games/sorting_quiz/game4_layout.h"
#include "games/sorting_quiz/sorting_names.h"
#include "platform/text/font_library.h"
#include "tests/support/temp_dir.h"
#include "textentry/display_text.h"

// The sorting quiz's names: their source and what the sample disc holds of it.
namespace varendal::disc {
namespace {

namespace fs = std::filesystem;

TEST(SortingNamesTest, TheSourceHoldsTwoHundredNamesEachInExactlyOneGroupAndNoneTwice) {
  const std::vector<SortingNameGroup> groups = ReadSortingNames(SortingNameFile());
  ASSERT_EQ(groups.size(), 3u);
  const char* captions[] = {"حيوان", "نبات", "جماد"};
  std::set<std::string> all;
  std::size_t count = 0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    EXPECT_EQ(groups[g].number, static_cast<int>(g) + 1);
    EXPECT_EQ(groups[g].caption, captions[g]);
    // Three groups of at least 60 make 180, which leaves 20 of the 200 names free to fall in
    // whichever group.
    EXPECT_GE(groups[g].names.size(), 60u) << "a fair share of the names for " << captions[g];
    for (const std::string& name : groups[g].names) {
      // The set spans the groups, so insert reports a repeat within a group and one across groups
      // alike.
      EXPECT_TRUE(all.insert(name).second) << name << " stands in two places";
      EXPECT_EQ(all.count(groups[g].caption), 0u) << "a caption is no name";
    }
    count += groups[g].names.size();
  }
  EXPECT_EQ(count, 200u);
}

TEST(SortingNamesTest, AMalformedSourceIsRefusedNamingItsLine) {
  const struct {
    const char* what;
    const char* source;
    const char* line;
  } cases[] = {
      {"a name in two groups", "@1 حيوان\nأسد\n@2 نبات\nنخلة\n@3 جماد\nأسد\n", ":6: \"أسد\" is given already on line 2"},
      {"a name twice in a group", "@1 حيوان\nأسد\nنمر\nأسد\n@2 نبات\n@3 جماد\n", ":4:"},
      {"a name before the first group", "# names\nأسد\n@1 حيوان\n", ":2: a name before"},
      {"groups out of order", "@1 حيوان\n@3 جماد\n", ":2: expected \"@2 caption\""},
      {"a fourth group", "@1 a\n@2 b\n@3 c\n@4 d\n", ":4:"},
      {"a missing group", "@1 حيوان\nأسد\n@2 نبات\n", "a quiz has three groups"},
      {"a character without a glyph", "@1 حيوان\nأسد ♥\n@2 نبات\n@3 جماد\n", ":2: \"أسد ♥\" has a character"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    dir.Write("names.txt", c.source);
    try {
      ReadSortingNames(dir / "names.txt");
      // Reached only if the reader returned normally.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.line), std::string::npos) << e.what();
    }
  }
}

// What the quiz reads from the sample disc is the source, name by name, in its groups.
TEST(SortingNamesTest, TheSampleDiscHoldsEveryNameInItsGroup) {
  const sys::Disc disc({VARENDAL_SAMPLE_DISC_DIR});
  const content::ScratchLocation scratch;
  const games::sorting_quiz::SortingNames names = games::sorting_quiz::LoadSortingNames(content::ContentStore(disc, scratch));
  std::vector<games::sorting_quiz::SortingName> want;
  for (const SortingNameGroup& group : ReadSortingNames(SortingNameFile())) {
    for (const std::string& name : group.names) want.push_back({textentry::ToDisplayCodes(name), group.number});
  }
  ASSERT_EQ(names.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(names[i].text, want[i].text) << "name " << i + 1;
    EXPECT_EQ(names[i].group, want[i].group) << "name " << i + 1;
  }
}

// Every name drawn as the name line draws it (centred both ways in its 265x33 pixels) keeps
// all its ink, dots and hamzas included, inside the line, with a margin at either end.
TEST(SortingNamesTest, EveryNameFitsTheNameLine) {
  namespace layout = games::sorting_quiz::layout;
  text::FontLibrary fonts;
  ASSERT_TRUE(fonts.RegisterFontFile(fs::path(VARENDAL_SAMPLE_DISC_DIR) / "read01b.ttf", "Read01", true));
  constexpr int kMargin = 8;
  constexpr int kAround = 40;  // room around the line for ink that would be cut off
  const int width = layout::kNameLine.width, height = layout::kNameLine.height;
  const int line_height = fonts.LineHeight(layout::kNameFont);
  for (const SortingNameGroup& group : ReadSortingNames(SortingNameFile())) {
    for (const std::string& name : group.names) {
      const std::string codes = textentry::ToDisplayCodes(name);
      // The bitmap starts out fully transparent, so a nonzero alpha afterwards is ink. For the
      // 265x33 line it is 345x113 pixels.
      gfx::Bitmap drawn(width + 2 * kAround, height + 2 * kAround, 0);
      // This goes negative when the text is wider than the line: a width of 285 gives -10, so
      // drawing starts at column 30 of the bitmap, where the loop below counts ink as outside.
      const int x = (width - fonts.TextWidth(layout::kNameFont, codes)) / 2;
      const int y = (height - line_height) / 2;
      fonts.DrawText(drawn, {0, 0, drawn.width(), drawn.height()}, kAround + x, kAround + y, layout::kNameFont, codes);
      int outside = 0;
      for (int py = 0; py < drawn.height(); ++py) {
        for (int px = 0; px < drawn.width(); ++px) {
          // For the 265x33 line, columns 48 to 296 and rows 40 to 72 count as inside; the margin
          // is taken off the two ends, not off top and bottom.
          const bool inside = px >= kAround + kMargin && px < kAround + width - kMargin && py >= kAround &&
                              py < kAround + height;
          if (!inside && gfx::AlphaOf(drawn.at(px, py)) != 0) ++outside;
        }
      }
      EXPECT_EQ(outside, 0) << name;
    }
  }
}

}  // namespace
}  // namespace varendal::disc
