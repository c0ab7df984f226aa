/*
 * Checks how changed rectangles are gathered for recomposition and how one rectangle is cut out of
 * another. The first two tests feed rectangles into an area bounded by the desktop and look at the
 * list it keeps: merged where that wastes little, clipped, and limited in length. The last one
 * verifies subtraction pixel by pixel, so it does not depend on how the remainder is divided.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/dirty_area.h"

namespace varendal::ui {
namespace {

using Rects = std::vector<gfx::Rect>;

constexpr gfx::Rect kDesktop{0, 0, 640, 480};

// The kept lists are compared in order. For "much overlap" the joint box has 12100 pixels, 11900
// of them changed; for touching corners it would have 10000 with only 5000 changed, so those stay
// apart.
TEST(DirtyArea, MergesWhatOverlapsMuchAndKeepsApartWhatLiesApart) {
  const struct {
    const char* what;
    Rects added;
    Rects kept;
  } cases[] = {
      {"one inside another", {{10, 10, 100, 100}, {20, 20, 10, 10}}, {{10, 10, 100, 100}}},
      {"one around another", {{20, 20, 10, 10}, {10, 10, 100, 100}}, {{10, 10, 100, 100}}},
      {"neighbours along an edge", {{0, 0, 50, 20}, {50, 0, 30, 20}}, {{0, 0, 80, 20}}},
      {"much overlap", {{0, 0, 100, 100}, {10, 10, 100, 100}}, {{0, 0, 110, 110}}},
      {"far apart", {{0, 0, 10, 10}, {600, 400, 10, 10}}, {{0, 0, 10, 10}, {600, 400, 10, 10}}},
      {"corners touching: the box would be half empty", {{0, 0, 50, 50}, {50, 50, 50, 50}},
       {{0, 0, 50, 50}, {50, 50, 50, 50}}},
      {"a merged box that now takes in a third", {{0, 0, 40, 40}, {100, 0, 40, 40}, {0, 0, 140, 30}},
       {{0, 0, 140, 40}}},
      {"clipped to the desktop", {{600, 470, 100, 100}, {-5, -5, 10, 10}}, {{600, 470, 40, 10}, {0, 0, 5, 5}}},
      {"nothing left after clipping", {{700, 0, 10, 10}, {0, 0, 0, 5}}, {}},
  };
  for (const auto& c : cases) {
    DirtyArea area(kDesktop);
    for (const gfx::Rect& r : c.added) area.Add(r);
    EXPECT_EQ(area.rects(), c.kept) << c.what;
  }
}

TEST(DirtyArea, ManyChangesMergeDownToAFewRectanglesCoveringThemAll) {
  DirtyArea area(kDesktop);
  Rects added;
  // Left edges stay below 600 and top edges below 440, so nothing is clipped and each rectangle
  // must be covered whole.
  for (int n = 0; n < 30; ++n) added.push_back({(n * 97) % 600, (n * 61) % 440, 12, 9});
  for (const gfx::Rect& r : added) area.Add(r);
  EXPECT_LE(area.rects().size(), DirtyArea::kMostRects);
  for (const gfx::Rect& r : added) {
    bool covered = false;
    // Asks for a single kept rectangle that contains the whole change, not several that cover it
    // together.
    for (const gfx::Rect& kept : area.rects()) covered = covered || kept.Intersect(r) == r;
    EXPECT_TRUE(covered) << r.left << "," << r.top;
  }
  area.AddAll();
  EXPECT_EQ(area.rects(), Rects{kDesktop});
}

// What is left of a rectangle outside a hole: every pixel outside the hole exactly once.
TEST(DirtyArea, SubtractLeavesEachPixelOutsideTheHoleOnce) {
  const gfx::Rect from{10, 20, 30, 40};
  const gfx::Rect holes[] = {
      {15, 25, 5, 5},     // inside
      {0, 0, 100, 100},   // around all of it
      {0, 0, 20, 30},     // over a corner
      {30, 0, 100, 100},  // over the right side
      {20, 0, 5, 100},    // through it from top to bottom
      {50, 70, 5, 5},     // outside
  };
  for (const gfx::Rect& hole : holes) {
    const Rects pieces = Subtract(from, hole);
    EXPECT_LE(pieces.size(), 4u);
    // The scan reaches past the source's right edge at 40 and bottom edge at 60, so pieces
    // spilling outside are noticed; a count of 2 would mean overlapping pieces.
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 60; ++x) {
        int count = 0;
        for (const gfx::Rect& piece : pieces) count += piece.Contains(x, y);
        const int expected = from.Contains(x, y) && !hole.Contains(x, y) ? 1 : 0;
        ASSERT_EQ(count, expected) << x << "," << y << " with the hole at " << hole.left << "," << hole.top;
      }
    }
  }
}

}  // namespace
}  // namespace varendal::ui
