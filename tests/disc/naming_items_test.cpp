/*
 * Checks the picture naming quiz from its source list to the finished packs: the item file is
 * parsed, and the table, names and pictures on the sample disc are compared with it. The main
 * fixture loads the sources and both sets of pictures once, through the same content store calls
 * the quiz uses, and its tests share them read-only. Items are numbered from 1 throughout, while
 * the vectors behind them start at 0. The other tests need no sample disc: they check the source
 * file itself, feed the parser broken copies of it, and measure every painter's drawing.
 */
#include "tools/disc/texts/naming_items.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "content/resource_names.h"
#include "content/scratch_location.h"
#include "games/picture_naming/game10_layout.h"
#include "games/picture_naming/quiz_items.h"
#include "games/picture_naming/rules.h"
#include "platform/gfx/jpeg.h"
#include "platform/pe/resource_library.h"
#include "platform/sys/disc.h"
#include "platform/text/font_library.h"
#include "tests/disc/thumbnails.h"
#include "tests/support/temp_dir.h"
#include "textentry/display_text.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/pictures/board_pictures.h"
#include "tools/disc/pictures/naming_pictures.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace quiz = games::picture_naming;

constexpr int kItems = quiz::kItemCount;

fs::path SampleDisc() { return VARENDAL_SAMPLE_DISC_DIR; }

// The quiz's content and its 192 pictures as the build put them on the sample disc, loaded
// the way the quiz screen loads them.
class NamingItemsTest : public ::testing::Test {
 protected:
  // The order matters: the store is built on the disc and the scratch location, so those come
  // first, and the scratch location needs its folder before that. The teardown deletes in the
  // reverse order, so the store goes while both still exist.
  static void SetUpTestSuite() {
    sources_ = new std::vector<NamingItemSource>(ReadNamingItems(NamingItemFile()));
    scratch_dir_ = new testing::TempDir;
    disc_ = new sys::Disc({SampleDisc()});
    scratch_ = new content::ScratchLocation;
    // Joining an empty path adds a trailing separator, so the string ends like a folder prefix
    // that a file name can be appended to.
    scratch_->dir = (scratch_dir_->path() / "").string();
    store_ = new content::ContentStore(*disc_, *scratch_);
    // Sized up front because each load below fills an element that must already exist; picture n
    // goes to index n - 1.
    questions_ = new std::vector<gfx::Bitmap>(kItems);
    answers_ = new std::vector<gfx::Bitmap>(kItems);
    for (int n = 1; n <= kItems; ++n) {
      store_->LoadPackPicture(quiz::kQuestionPicturePack, quiz::kQuestionPicturePrefix, n, (*questions_)[static_cast<std::size_t>(n - 1)]);
      store_->LoadPackPicture(quiz::kAnswerPicturePack, quiz::kAnswerPicturePrefix, n, (*answers_)[static_cast<std::size_t>(n - 1)]);
    }
  }
  static void TearDownTestSuite() {
    delete answers_;
    delete questions_;
    delete store_;
    delete scratch_;
    delete disc_;
    delete scratch_dir_;
    delete sources_;
  }

  static const NamingItemSource& Source(int n) { return (*sources_)[static_cast<std::size_t>(n - 1)]; }
  static const gfx::Bitmap& Question(int n) { return (*questions_)[static_cast<std::size_t>(n - 1)]; }
  static const gfx::Bitmap& Answer(int n) { return (*answers_)[static_cast<std::size_t>(n - 1)]; }

  // Plain pointers owned by the suite: they are null until the setup runs, so the accessors above
  // are valid only inside this fixture's tests.
  static std::vector<NamingItemSource>* sources_;
  static testing::TempDir* scratch_dir_;
  static sys::Disc* disc_;
  static content::ScratchLocation* scratch_;
  static content::ContentStore* store_;
  static std::vector<gfx::Bitmap>* questions_;
  static std::vector<gfx::Bitmap>* answers_;
};

std::vector<NamingItemSource>* NamingItemsTest::sources_ = nullptr;
testing::TempDir* NamingItemsTest::scratch_dir_ = nullptr;
sys::Disc* NamingItemsTest::disc_ = nullptr;
content::ScratchLocation* NamingItemsTest::scratch_ = nullptr;
content::ContentStore* NamingItemsTest::store_ = nullptr;
std::vector<gfx::Bitmap>* NamingItemsTest::questions_ = nullptr;
std::vector<gfx::Bitmap>* NamingItemsTest::answers_ = nullptr;

TEST_F(NamingItemsTest, TheQuizReadsEveryItemsNameAsTheSourceWritesIt) {
  const quiz::NamingContent content = quiz::LoadNamingContent(*store_);
  std::set<std::string> names;
  for (int n = 1; n <= kItems; ++n) {
    SCOPED_TRACE(::testing::Message() << "item " << n << " " << Source(n).name);
    EXPECT_EQ(content.AnswerText(n), textentry::ToDisplayCodes(Source(n).name));
    // Item n must show picture n, which is what lets the other tests use one number for a source
    // line, a question picture and an answer picture.
    EXPECT_EQ(content.Picture(n), n);
    names.insert(content.AnswerText(n));
  }
  // Distinctness is checked after conversion, since two different source names could still come
  // out as the same display codes and look identical to the player.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kItems));
}

// The table is one line of 96 records of three fields, the names lying end to end in the
// text with nothing between them, so that no name runs into its neighbour.
TEST_F(NamingItemsTest, TheItemTableIsOneLineWhoseRecordsCoverTheTextEndToEnd) {
  const content::NumberTable table = store_->LoadNumberTable(quiz::kItemTable);
  // The 2 is the closing line break. Because find gives the first break, requiring it at the very
  // end also rules out a break between records.
  ASSERT_EQ(table.text().size(), static_cast<std::size_t>(kItems * quiz::kItemRecordWidth + 2));
  EXPECT_EQ(table.text().find("\r\n"), table.text().size() - 2);
  const quiz::QuizItems items = quiz::ReadQuizItems(table);
  const std::string text = store_->LoadPackText(quiz::kTextPack, quiz::kAnswerText);
  // Where the next name has to begin. With lengths 4 and 6 the offsets must be 0 and 4, leaving 10
  // here; after the last item it must equal the text's size, so no byte is left over.
  int next = 0;
  for (const quiz::QuizItem& item : items) {
    EXPECT_EQ(item.offset, next);
    next = item.offset + item.length;
  }
  EXPECT_EQ(next, static_cast<int>(text.size()));
}

// Each name fits its answer label (bold "Read01" of 19 pixels) as the quiz breaks it: on one
// line, or broken at a blank into two lines that each fit the label's width and together its
// height.
TEST_F(NamingItemsTest, EveryNameFitsTheAnswerLabelsAsTheQuizBreaksIt) {
  text::FontLibrary fonts;
  ASSERT_TRUE(fonts.RegisterFontFile(SampleDisc() / "read01b.ttf", "Read01", true));
  // Must match the face and weight registered above, as the widths measured here stand for those
  // on the screen.
  const gfx::FontSpec font{.face = "Read01", .pixels = 19, .bold = true};
  const quiz::NamingContent content = quiz::LoadNamingContent(*store_);
  int widest = 0;
  for (int n = 1; n <= kItems; ++n) {
    for (const gfx::Rect& label : quiz::layout::kAnswers) {
      const std::string caption =
          quiz::WrapCaption(content.AnswerText(n), label.width, [&](std::string_view line) { return fonts.TextWidth(font, line); });
      int lines = 0;
      // Walks the caption line by line. With 12 characters and a break at 5, the first line ends
      // at 5 and the next starts at 7; that one ends at 12, start becomes 14, and the loop stops
      // with lines at 2. The test is <= so that an empty caption still counts as one line.
      for (std::size_t start = 0; start <= caption.size(); ++lines) {
        std::size_t end = caption.find("\r\n", start);
        if (end == std::string::npos) end = caption.size();
        const int width = fonts.TextWidth(font, caption.substr(start, end - start));
        EXPECT_LE(width, label.width) << Source(n).name;
        widest = std::max(widest, width);
        start = end + 2;
      }
      EXPECT_LE(lines * fonts.LineHeight(font), label.height) << Source(n).name;
    }
  }
  std::printf("the widest line of a name is %d pixels\n", widest);
}

TEST_F(NamingItemsTest, BothPacksHoldEveryItemsPictureWithItsByteCount) {
  for (const char* pack_name : {quiz::kQuestionPicturePack, quiz::kAnswerPicturePack}) {
    // Wrapped in std::string so that the names are compared by their text and not by their
    // addresses.
    const char* prefix = pack_name == std::string(quiz::kQuestionPicturePack) ? quiz::kQuestionPicturePrefix : quiz::kAnswerPicturePrefix;
    const pe::ResourceLibrary pack = pe::ResourceLibrary::Open(OnDisc(SampleDisc(), pack_name), pack_name);
    // Counting every JPEG, besides finding each by name below, also catches extra pictures that no
    // item uses.
    int jpegs = 0;
    for (const pe::ResourceEntry& entry : pack.ListResources()) jpegs += entry.type.Matches("jpg");
    EXPECT_EQ(jpegs, kItems) << pack_name;
    for (int n = 1; n <= kItems; ++n) {
      const auto entry = pack.FindResource("jpg", content::PictureName(prefix, n));
      ASSERT_TRUE(entry) << pack_name << " " << n;
      // The string numbered n in a pack holds the size of JPEG n in bytes, written in decimal; a
      // picture replaced without its string fails here.
      EXPECT_EQ(pack.LoadString(static_cast<std::uint32_t>(n)), std::to_string(pack.LoadResource(*entry).size())) << pack_name << " " << n;
    }
  }
  for (int n = 1; n <= kItems; ++n) {
    EXPECT_EQ(Question(n).width(), pictures::naming::kPictureSize) << n;
    EXPECT_EQ(Question(n).height(), pictures::naming::kPictureSize) << n;
    EXPECT_EQ(Answer(n).width(), pictures::naming::kPictureSize) << n;
    EXPECT_EQ(Answer(n).height(), pictures::naming::kPictureSize) << n;
  }
}

// Alike means 20 x 20 thumbnails less than 6 levels apart on average, the measure the board
// pictures are kept apart by: two items drawn alike could not be told apart by a player.
TEST_F(NamingItemsTest, NoTwoQuestionPicturesAreAlike) {
  constexpr double kAlike = 6.0;
  const gfx::Rect whole{0, 0, pictures::naming::kPictureSize, pictures::naming::kPictureSize};
  std::vector<Thumbnail> thumbs;
  for (int n = 1; n <= kItems; ++n) thumbs.push_back(Thumb(Question(n), whole, 20));
  // Starts above any possible difference, so the first pair replaces it. The smallest value is
  // printed at the end to show how much room is left above the limit.
  double closest = 1e9;
  for (std::size_t a = 0; a < thumbs.size(); ++a) {
    for (std::size_t b = a + 1; b < thumbs.size(); ++b) {
      const double d = MeanDifference(thumbs[a], thumbs[b]);
      // Index a in the list belongs to item a + 1, hence the shift before looking up the painter.
      EXPECT_GE(d, kAlike) << Source(static_cast<int>(a) + 1).painter << " and " << Source(static_cast<int>(b) + 1).painter << " are alike";
      closest = std::min(closest, d);
    }
  }
  std::printf("closest question pictures %.2f levels apart\n", closest);
}

// The question shows the thing alone: the ground along the picture's edge is plain, with
// nothing of the thing (or of another) reaching it.
TEST_F(NamingItemsTest, TheQuestionPictureShowsTheThingOnACalmGround) {
  constexpr int kEdge = 10;
  // Only the outer band of 10 pixels is examined. Each pixel is compared with its left neighbour,
  // which is why x starts at 1, and the largest step in any one channel is kept: (200, 190, 170)
  // beside (195, 205, 172) counts as 15 and would fail. Slow shading passes, as do the small steps
  // JPEG leaves on an even ground.
  for (int n = 1; n <= kItems; ++n) {
    const gfx::Bitmap& picture = Question(n);
    int steepest = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 1; x < picture.width(); ++x) {
        const bool edge = x < kEdge || y < kEdge || x >= picture.width() - kEdge || y >= picture.height() - kEdge;
        if (!edge) continue;
        const gfx::Pixel a = picture.at(x - 1, y), b = picture.at(x, y);
        steepest = std::max({steepest, std::abs(gfx::RedOf(a) - gfx::RedOf(b)), std::abs(gfx::GreenOf(a) - gfx::GreenOf(b)),
                             std::abs(gfx::BlueOf(a) - gfx::BlueOf(b))});
      }
    }
    EXPECT_LE(steepest, 12) << Source(n).painter << ": something is drawn at the picture's edge";
  }
}

// The answer picture letters the item's name in dark ink on its light plaque.
TEST_F(NamingItemsTest, TheAnswerPictureLettersTheNameOnItsPlaque) {
  for (int n = 1; n <= kItems; ++n) {
    const gfx::Bitmap& picture = Answer(n);
    // The window is 260 x 50, 13000 pixels, inside the plaque. More than 7800 must be light and
    // more than 150 dark. (200, 180, 140) averages 173 and counts as parchment, (100, 80, 60)
    // averages 80 and counts as ink, and the blended edges of letters between 90 and 170 count as
    // neither. Moving the plaque means moving these bounds.
    int parchment = 0, ink = 0;
    for (int y = 326; y < 376; ++y) {
      for (int x = 70; x < 330; ++x) {
        const gfx::Pixel p = picture.at(x, y);
        const int light = (gfx::RedOf(p) + gfx::GreenOf(p) + gfx::BlueOf(p)) / 3;
        parchment += light > 170;
        ink += light < 90;
      }
    }
    EXPECT_GT(parchment, 260 * 50 * 6 / 10) << Source(n).painter;
    EXPECT_GT(ink, 150) << Source(n).painter << ": no name lettered";
  }
}

// Drawn again, an item's pictures give the same pixels and the same JPEG bytes as the packs
// hold, whichever task made them there.
TEST_F(NamingItemsTest, PicturesAreDrawnTheSameEveryTime) {
  art::Lettering lettering(SampleDisc());
  const pe::ResourceLibrary questions =
      pe::ResourceLibrary::Open(OnDisc(SampleDisc(), quiz::kQuestionPicturePack), quiz::kQuestionPicturePack);
  const pe::ResourceLibrary answers = pe::ResourceLibrary::Open(OnDisc(SampleDisc(), quiz::kAnswerPicturePack), quiz::kAnswerPicturePack);
  // The first, a middle and the last item stand for the rest, as drawing and encoding take time.
  for (int n : {1, 48, 96}) {
    SCOPED_TRACE(::testing::Message() << "item " << n);
    const pictures::naming::Thing* thing = pictures::naming::FindThing(Source(n).painter);
    ASSERT_NE(thing, nullptr);
    // One measurement serves both pictures of an item. The repeat further down measures afresh, so
    // a measurement that varied between runs would show up as well as a drawing that did.
    const pictures::naming::Extent extent = pictures::naming::MeasureThing(*thing);
    const gfx::Bitmap question = pictures::naming::DrawQuestionPicture(*thing, extent);
    const gfx::Bitmap answer = pictures::naming::DrawAnswerPicture(*thing, extent, Source(n).name, lettering);
    EXPECT_EQ(question, pictures::naming::DrawQuestionPicture(*thing, pictures::naming::MeasureThing(*thing)));
    for (gfx::Pixel p : answer.pixels()) ASSERT_EQ(gfx::AlphaOf(p), 0xFF);
    // Compares encoded bytes, so the quality here has to be the one the packs were built with;
    // another value would fail even with identical pixels.
    EXPECT_EQ(gfx::EncodeJpeg(question, kBoardPictureQuality),
              questions.LoadResource(*questions.FindResource("jpg", content::PictureName(quiz::kQuestionPicturePrefix, n))));
    EXPECT_EQ(gfx::EncodeJpeg(answer, kBoardPictureQuality),
              answers.LoadResource(*answers.FindResource("jpg", content::PictureName(quiz::kAnswerPicturePrefix, n))));
  }
}

TEST(NamingItemSources, NinetySixItemsInOrderEachWithANameAndAPainterOfItsOwn) {
  const std::vector<NamingItemSource> items = ReadNamingItems(NamingItemFile());
  // Asserted because the loop indexes up to the last item.
  ASSERT_EQ(items.size(), static_cast<std::size_t>(kItems));
  std::set<std::string> names, painters;
  for (int n = 1; n <= kItems; ++n) {
    const NamingItemSource& item = items[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(item.number, n);
    // The painter field is the key that finds the drawing code, so a misspelt key is caught here
    // by name before any picture is drawn.
    EXPECT_NE(pictures::naming::FindThing(item.painter), nullptr) << "no painter \"" << item.painter << "\"";
    names.insert(item.name);
    painters.insert(item.painter);
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kItems));
  EXPECT_EQ(painters.size(), static_cast<std::size_t>(kItems));
}

// A source with one line changed from the sample's; the error names the file and the line.
class BrokenSource : public ::testing::Test {
 protected:
  // The sample's item lines with line `item` (1 to 96) replaced by `line`, or left out when
  // `line` is empty.
  fs::path Write(int item, const std::string& line) {
    std::ifstream in(NamingItemFile());
    std::ofstream out(folder_.path() / "items.txt");
    int number = 0;
    for (std::string text; std::getline(in, text);) {
      // Blank lines and comments are left out of the copy, so item n lands on line n whatever the
      // sample's own layout. The cases below rely on this for their line numbers.
      if (text.empty() || text[0] == '#') continue;
      ++number;
      if (number != item) {
        out << text << "\n";
      } else if (!line.empty()) {
        out << line << "\n";
      }
    }
    // The output stream is closed as the function returns, so the caller gets the path of a
    // complete file. Each call overwrites the previous copy.
    return folder_.path() / "items.txt";
  }

  testing::TempDir folder_;
};

TEST_F(BrokenSource, IsRefusedWithItsFileLineAndCause) {
  struct Case {
    int item;
    std::string line;
    std::string cause;
    int line_number;
  };
  const Case cases[] = {
      {5, "5 أسد lion", "separated by tabs", 5},
      {5, "5\tأسد", "separated by tabs", 5},
      {5, "x5\tأسد\tlion", "is not an item number", 5},
      {5, "97\tأسد\tlion", "1 to 96", 5},
      {5, "4\tأسد\tlion", "item 4 is given twice", 5},
      {5, "5\tجمل\tlion", "the name \"جمل\" is given twice", 5},
      {5, "5\tأسد\tcamel", "the painter \"camel\" is given twice", 5},
      {5, "5\t\tlion", "the name is empty", 5},
      {5, "5\tأسد€\tlion", "no glyph", 5},
      {5, "5\tأسد\tbig lion", "the painter is one word", 5},
      {5, "", "item 5 is missing", 95},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const fs::path file = Write(c.item, c.line);
    try {
      ReadNamingItems(file);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      std::string place = file.string();
      place += ":";
      place += std::to_string(c.line_number);
      place += ": ";
      // rfind at position 0 tests that the message starts with the file, the line and a colon, for
      // example items.txt:5: after the folder; the cause may stand anywhere behind it.
      EXPECT_EQ(message.rfind(place, 0), 0u) << message;
      EXPECT_NE(message.find(c.cause), std::string::npos) << message;
    }
  }
}

// Every painter of the quiz draws something inside the picture at the size the pictures
// measure it at; a painter that drew nothing, or only beyond the picture, would leave its
// question blank.
TEST(NamingPainters, EveryPainterDrawsInsideThePicture) {
  // Counts the things of all four families together. The total must equal the number of items, so
  // a painter added without an item, or the other way round, fails.
  int painters = 0;
  for (const auto family :
       {pictures::naming::LivingThings, pictures::naming::GrownThings, pictures::naming::MadeThings, pictures::naming::NatureThings}) {
    for (const pictures::naming::Thing& thing : family()) {
      ++painters;
      SCOPED_TRACE(std::string(thing.key));
      const pictures::naming::Extent extent = pictures::naming::MeasureThing(thing);
      // The drawn area must be more than 20 pixels each way, so a stray dot does not count as a
      // drawing, and must leave at least one pixel free at the left and right sides.
      EXPECT_GT(extent.ink.width(), 20);
      EXPECT_GT(extent.ink.height(), 20);
      EXPECT_GE(extent.ink.left, 1);
      EXPECT_LE(extent.ink.right, pictures::naming::kPictureSize - 1);
    }
  }
  EXPECT_EQ(painters, kItems);
}

}  // namespace
}  // namespace varendal::disc
