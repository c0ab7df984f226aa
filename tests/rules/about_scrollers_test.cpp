/*
 * Checks how two scrollers advance when a caller steps them, by looking at positions and not at
 * pixels. LineScroller says which credit line each of six labels shows, and StripScroller's Step
 * returns the column copies that redraw a picture's window one column further on. Two helpers turn
 * those answers into plain vectors, with -1 for a label or screen column that got nothing.
 * Position builds up from Step to Step, so the expected values depend on how many steps came
 * before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/about/credits_scroller.h"

namespace varendal::shell::about {
namespace {

// The lines the six labels show, -1 for an empty label.
std::vector<int> Shown(const LineScroller& lines) {
  std::vector<int> shown;
  for (int j = 0; j < kCreditLabels; ++j) shown.push_back(lines.LineOf(j));
  return shown;
}

TEST(LineScroller, ShowsNothingBeforeTheFirstStep) {
  const LineScroller lines(8);
  EXPECT_EQ(lines.top_line(), -1);
  EXPECT_EQ(Shown(lines), std::vector<int>(6, -1));
}

TEST(LineScroller, MovesUpOneLineAStepAndStartsAgainAfterTheLastReachesTheTop) {
  struct Case {
    int step;
    std::vector<int> shown;
  };
  const std::vector<Case> cases = {
      {1, {0, 1, 2, 3, 4, 5}},     {2, {1, 2, 3, 4, 5, 6}},       {3, {2, 3, 4, 5, 6, 7}},
      {4, {3, 4, 5, 6, 7, -1}},    {7, {6, 7, -1, -1, -1, -1}},   {8, {7, -1, -1, -1, -1, -1}},
      {9, {0, 1, 2, 3, 4, 5}},     {16, {7, -1, -1, -1, -1, -1}}, {17, {0, 1, 2, 3, 4, 5}},
  };
  LineScroller lines(8);
  int steps = 0;
  for (const Case& c : cases) {
    // One scroller runs through the cases, so their step numbers must rise.
    while (steps < c.step) {
      lines.Step();
      ++steps;
    }
    EXPECT_EQ(Shown(lines), c.shown) << "after step " << c.step;
  }
}

TEST(LineScroller, ListsShorterThanTheLabelsAndEmptyListsStayInBounds) {
  LineScroller one(1);
  for (int step = 0; step < 3; ++step) {
    one.Step();
    EXPECT_EQ(Shown(one), (std::vector<int>{0, -1, -1, -1, -1, -1}));
  }
  LineScroller none(0);
  for (int step = 0; step < 3; ++step) {
    none.Step();
    EXPECT_EQ(Shown(none), std::vector<int>(6, -1));
  }
}

// The strip columns that screen columns 0 to 82 show after a step.
std::vector<int> ScreenColumns(const std::vector<ColumnCopy>& copies, int w) {
  std::vector<int> columns(StripScroller::kColumnsPerStep, -1);
  for (const ColumnCopy& copy : copies) {
    EXPECT_EQ(copy.width, w);
    EXPECT_EQ(copy.dest_x % w, 0);
    EXPECT_EQ(copy.source_x % w, 0);
    // Dividing by w rules out a column width of 0, so the narrow-strip test cannot use this
    // helper.
    columns[static_cast<std::size_t>(copy.dest_x / w)] = copy.source_x / w;
  }
  return columns;
}

std::vector<int> ColumnsFrom(int first, int last) {
  std::vector<int> run;
  for (int c = first; c <= last; ++c) run.push_back(c);
  return run;
}

TEST(StripScroller, TheFirstStepsOfA1500PixelStripDrawColumns167To249ThenOneBack) {
  StripScroller strip(1500);
  ASSERT_EQ(strip.column_width(), 6);
  const std::vector<ColumnCopy> first = strip.Step();
  ASSERT_EQ(first.size(), 83u);
  // The area's last column is copied first.
  EXPECT_EQ(first.front(), (ColumnCopy{249 * 6, 82 * 6, 6}));
  EXPECT_EQ(first.back(), (ColumnCopy{167 * 6, 0, 6}));
  EXPECT_EQ(ScreenColumns(first, 6), ColumnsFrom(167, 249));
  EXPECT_EQ(ScreenColumns(strip.Step(), 6), ColumnsFrom(166, 248));
}

// Column s of the ring of columns 1 to 249 moved by `by` columns.
int InRing(int s, int by) { return ((s - 1 + by) % 249 + 249) % 249 + 1; }

TEST(StripScroller, MovesOneColumnAStepThroughTheRingEndlessly) {
  StripScroller strip(1500);
  for (int step = 0; step < 600; ++step) {
    // The ring leaves out column 0, so going back from 1 leads to 249: InRing(1, -1) is (-1 % 249
    // + 249) % 249 + 1 = 249. The 600 steps go round it more than twice.
    const int s = InRing(249, -step);  // what screen column 82 shows
    const std::vector<int> shown = ScreenColumns(strip.Step(), 6);
    for (int c = 0; c < 83; ++c) ASSERT_EQ(shown[static_cast<std::size_t>(c)], InRing(s, c - 82)) << "step " << step;
  }
}

TEST(StripScroller, RestartsFromTheFirstStep) {
  StripScroller strip(1500);
  for (int step = 0; step < 40; ++step) strip.Step();
  strip.Restart();
  // 250 is one past the last column, 249, which the next Step puts at the right edge.
  EXPECT_EQ(strip.strip_column(), 250);
  EXPECT_EQ(ScreenColumns(strip.Step(), 6), ColumnsFrom(167, 249));
}

TEST(StripScroller, AStripNarrowerThanItsColumnsCopiesNothingVisible) {
  StripScroller strip(200);
  EXPECT_EQ(strip.column_width(), 0);
  for (const ColumnCopy& copy : strip.Step()) EXPECT_EQ(copy.width, 0);
}

}  // namespace
}  // namespace varendal::shell::about
