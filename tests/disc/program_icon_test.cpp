#include <gtest/gtest.h>

#include "tools/disc/icon/program_icon.h"

// The program's icon as the desktop shows it: a card on transparency at every size, with the
// two players' pieces where there is room for them.
namespace varendal::disc {
namespace {

bool Opaque(gfx::Pixel p) { return gfx::AlphaOf(p) == 0xFF; }

// Whether some opaque pixel in the icon's lower third passes `colour`.
bool LowerThirdHolds(const gfx::Bitmap& icon, bool (*colour)(gfx::Pixel)) {
  for (int y = icon.height() * 2 / 3; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      if (Opaque(icon.at(x, y)) && colour(icon.at(x, y))) return true;
    }
  }
  return false;
}

bool PlayerRed(gfx::Pixel p) { return gfx::RedOf(p) > 170 && gfx::GreenOf(p) < 90 && gfx::BlueOf(p) < 90; }
bool PlayerYellow(gfx::Pixel p) { return gfx::RedOf(p) > 200 && gfx::GreenOf(p) > 160 && gfx::BlueOf(p) < 90; }

TEST(ProgramIconTest, EverySizeIsACardOnTransparency) {
  for (const int size : kIconSizes) {
    SCOPED_TRACE(size);
    const gfx::Bitmap icon = DrawProgramIcon(size);
    ASSERT_EQ(icon.width(), size);
    ASSERT_EQ(icon.height(), size);
    // The rounded card leaves the corners all but clear (a trace of its shadow and its
    // smoothed edge), and covers the middle.
    EXPECT_LT(gfx::AlphaOf(icon.at(0, 0)), 32);
    EXPECT_LT(gfx::AlphaOf(icon.at(size - 1, 0)), 32);
    EXPECT_TRUE(Opaque(icon.at(size / 2, size / 2)));
    EXPECT_TRUE(Opaque(icon.at(size / 2, size / 8)));
  }
}

TEST(ProgramIconTest, ThePlayersPiecesShowFrom32PixelsUp) {
  for (const int size : kIconSizes) {
    SCOPED_TRACE(size);
    const gfx::Bitmap icon = DrawProgramIcon(size);
    const bool expected = size >= 32;
    EXPECT_EQ(LowerThirdHolds(icon, PlayerRed), expected);
    EXPECT_EQ(LowerThirdHolds(icon, PlayerYellow), expected);
  }
}

}  // namespace
}  // namespace varendal::disc
