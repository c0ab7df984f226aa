#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>

#include "content/number_table.h"
#include "games/digit_trail/digit_layouts.h"
#include "tools/disc/digit_layouts.h"

// The digit trail's 45 layouts as the build wrote them to the sample disc.
namespace varendal::disc {
namespace {

namespace trail = games::digit_trail;

content::NumberTable BuiltTable() {
  return content::NumberTable::ReadFile(std::filesystem::path(VARENDAL_SAMPLE_DISC_DIR) / "data2" / "data026",
                                        trail::kLayoutsTable);
}

TEST(DigitLayoutsTest, TheTableHoldsExactlyTheLayoutsOfTheBuilderOnOneLine) {
  const content::NumberTable table = BuiltTable();
  EXPECT_EQ(table.text().size(), 45u * 400u * 8u + 2u) << "one line of 18000 fields";
  EXPECT_EQ(trail::ReadDigitLayouts(table), SampleDigitLayouts()) << "the same layouts every time";
}

TEST(DigitLayoutsTest, EveryLayoutIsItsOwnAndUsesEveryDigit) {
  const trail::DigitLayouts layouts = trail::ReadDigitLayouts(BuiltTable());
  const std::set<trail::DigitLayout> distinct(layouts.begin(), layouts.end());
  EXPECT_EQ(distinct.size(), layouts.size());
  for (std::size_t l = 0; l < layouts.size(); ++l) {
    std::array<int, 8> count{};
    for (std::uint8_t digit : layouts[l]) ++count[digit];
    // 400 cells over seven digits: about 57 each.
    for (int d = 1; d <= 7; ++d) EXPECT_GE(count[static_cast<std::size_t>(d)], 30) << "layout " << l << ", digit " << d;
  }
}

// From at least two thirds of all 400 start cells a careful player scores 100 or more, on
// every layout, and on the first layout the best of them reaches 150.
TEST(DigitLayoutsTest, EveryLayoutIsPlayableFromMostStartCells) {
  const trail::DigitLayouts layouts = trail::ReadDigitLayouts(BuiltTable());
  for (std::size_t l = 0; l < layouts.size(); ++l) EXPECT_TRUE(PlayableFromMostStarts(layouts[l])) << "layout " << l;
  int best = 0;
  for (int start = 1; start <= 400; ++start) best = std::max(best, CarefulScore(layouts[0], start));
  EXPECT_GE(best, 150);
}

}  // namespace
}  // namespace varendal::disc
