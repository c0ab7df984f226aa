#include "tools/disc/pictures/pairs_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "content/pack_bitmap.h"
#include "content/scratch_location.h"
#include "games/picture_pairs/item_pictures.h"
#include "games/picture_pairs/rules.h"
#include "platform/sys/disc.h"
#include "tests/support/temp_dir.h"
#include "textentry/display_text.h"
#include "tools/disc/texts/pairs_item_names.h"

// The picture pairs game's items as the build put them on the sample disc.
namespace varendal::disc {
namespace {

namespace pp = games::picture_pairs;

// A card's face as a person sees it: the mean colours of 12 x 9 blocks inside its frame
// (JPEG noise averages out over a block).
std::vector<double> Blocks(const gfx::Bitmap& picture, const gfx::Rect& card) {
  constexpr int kColumns = 12, kRows = 9, kFrame = 5;
  const int bw = (card.width - 2 * kFrame) / kColumns, bh = (card.height - 2 * kFrame) / kRows;
  std::vector<double> blocks(kColumns * kRows * 3, 0.0);
  for (int y = 0; y < kRows * bh; ++y) {
    for (int x = 0; x < kColumns * bw; ++x) {
      const gfx::Pixel p = picture.at(card.left + kFrame + x, card.top + kFrame + y);
      const auto at = static_cast<std::size_t>(((y / bh) * kColumns + x / bw) * 3);
      blocks[at] += gfx::RedOf(p);
      blocks[at + 1] += gfx::GreenOf(p);
      blocks[at + 2] += gfx::BlueOf(p);
    }
  }
  for (double& v : blocks) v /= bw * bh;
  return blocks;
}

// How far apart two faces lie where they differ most: the largest difference of a block's
// mean colour (the mean over its three channels), in levels of 255. Two faces of one thing
// differ only by JPEG noise; two things differ clearly somewhere, though they may share
// their ground.
double Difference(const std::vector<double>& a, const std::vector<double>& b) {
  double largest = 0;
  for (std::size_t i = 0; i + 2 < a.size(); i += 3) {
    const double d = (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2])) / 3;
    largest = std::max(largest, d);
  }
  return largest;
}

// Below this two faces are one picture; above the other, two pictures that no player takes
// for one another (the closest two things of the disc differ by about 16 somewhere).
constexpr double kSame = 6;
constexpr double kAlike = 12;

class PairsItemsTest : public ::testing::Test {
 protected:
  PairsItemsTest() { scratch_.dir = (scratch_dir_.path() / "").string(); }

  testing::TempDir scratch_dir_;
  sys::Disc disc_{{VARENDAL_SAMPLE_DISC_DIR}};
  content::ScratchLocation scratch_;
  content::ContentStore store_{disc_, scratch_};
};

TEST_F(PairsItemsTest, EveryPairShowsOneThingTwiceAndNoTwoPairsOfAnItemAreAlike) {
  for (int item : pp::Items()) {
    SCOPED_TRACE(item);
    const gfx::Bitmap faces = pp::LoadItemPicture(store_, pp::kFacesPack, item);
    ASSERT_EQ(faces.width(), pp::kBoardWidth);
    ASSERT_EQ(faces.height(), pp::kBoardHeight);
    std::vector<std::vector<double>> things;
    for (int j = 1; j <= pp::kPairs; ++j) {
      const std::vector<double> first = Blocks(faces, pp::CardRect(2 * j - 1));
      EXPECT_LT(Difference(first, Blocks(faces, pp::CardRect(2 * j))), kSame) << "pieces " << 2 * j - 1 << " and " << 2 * j;
      things.push_back(first);
    }
    for (std::size_t a = 0; a < things.size(); ++a) {
      for (std::size_t b = a + 1; b < things.size(); ++b) {
        EXPECT_GT(Difference(things[a], things[b]), kAlike) << "pairs " << a + 1 << " and " << b + 1;
      }
    }
  }
}

TEST_F(PairsItemsTest, EveryItemHasItsBoardOfOneBackItsPreviewAndItsTitle) {
  for (int item : pp::Items()) {
    SCOPED_TRACE(item);
    const gfx::Bitmap board = pp::LoadItemPicture(store_, pp::kBacksPack, item);
    const std::vector<double> back = Blocks(board, pp::CardRect(1));
    for (int position = 2; position <= pp::kCards; ++position) {
      EXPECT_LT(Difference(back, Blocks(board, pp::CardRect(position))), kSame) << position;
    }
    gfx::Bitmap preview, title;
    content::LoadPackBitmap(store_, pp::kPreviewPack, pp::ItemResourceName(item), preview);
    content::LoadPackBitmap(store_, pp::kTitlePack, pp::ItemResourceName(item), title);
    EXPECT_EQ(preview.width(), 250);
    EXPECT_EQ(preview.height(), 38);
    EXPECT_EQ(title.width(), 262);
    EXPECT_EQ(title.height(), 36);
  }
}

TEST_F(PairsItemsTest, TheItemsBacksDifferFromOneAnother) {
  std::vector<std::vector<double>> backs;
  for (int item : pp::Items()) backs.push_back(Blocks(pp::LoadItemPicture(store_, pp::kBacksPack, item), pp::CardRect(1)));
  for (std::size_t a = 0; a < backs.size(); ++a) {
    for (std::size_t b = a + 1; b < backs.size(); ++b) {
      EXPECT_GT(Difference(backs[a], backs[b]), kAlike) << "items " << pp::Items()[a] << " and " << pp::Items()[b];
    }
  }
}

TEST(PairsItemNames, EveryItemHasANameTheDisplayFaceCanLetter) {
  for (int item : pp::Items()) {
    const std::string name(PairsItemName(item));
    EXPECT_FALSE(name.empty()) << item;
    EXPECT_EQ(textentry::ToDisplayCodes(name).find('?'), std::string::npos) << item << ": " << name;
  }
  EXPECT_THROW(PairsItemName(12), std::out_of_range);
  EXPECT_THROW(PairsItemName(26), std::out_of_range);
}

}  // namespace
}  // namespace varendal::disc
