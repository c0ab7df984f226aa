/*
 * Writes small pack files into a temporary disc and reads them back through ContentStore. In a
 * pack a picture or film is a resource, and the string with the same number holds its byte count
 * as text. The store copies that many bytes into a scratch file: a picture is decoded from it and
 * the file removed, while a film stays there for the caller. Failures arrive as a ContentError
 * that names the pack.
 */
#include <gtest/gtest.h>

#include "content/content_store.h"
#include "content/pack_bitmap.h"
#include "platform/gfx/jpeg.h"
#include "platform/sys/content_error.h"
#include "tests/gfx/oversized_pictures.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/pack_writer.h"

namespace varendal::content {
namespace {

using testing::ReadFile;
using testing::TempDir;

// Left half red, right half blue, so a decoded picture can be checked by colour on either side of
// the middle, or by equality where nothing is lost.
gfx::Bitmap Stripes(int width, int height) {
  gfx::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap.set(x, y, x < width / 2 ? gfx::MakePixel(200, 40, 40) : gfx::MakePixel(40, 40, 200));
  return bitmap;
}

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class ContentStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(disc_ / "DATA1");
    std::filesystem::create_directories(windows_ / "w");
    // The store was built before SetUp runs, so it has to look at scratch_ itself and not at a
    // copy. The directory ends with its separator, the form LocateScratchDir produces.
    scratch_.dir = (windows_ / "w").string() + "/";
  }

  void WritePack(const char* name, const disc::PackWriter& writer) { writer.WriteTo(disc_ / "DATA1" / name); }

  bool ScratchIsEmpty() const { return std::filesystem::is_empty(windows_ / "w"); }

  // Declared first because disc and store below are built from these members, and members are
  // initialised in this order.
  TempDir disc_;
  TempDir windows_;
  ScratchLocation scratch_;
  sys::Disc disc{{disc_.path()}};
  ContentStore store{disc, scratch_};
};

TEST_F(ContentStoreTest, PictureComesFromItsNameAndTheByteCountUnderItsNumber) {
  const std::vector<std::uint8_t> jpeg = gfx::EncodeJpeg(Stripes(40, 30), 90);
  std::vector<std::uint8_t> padded = jpeg;
  padded.resize(jpeg.size() + 300, 0x55);  // filler after the picture is not read
  disc::PackWriter writer;
  writer.AddResource("jpg", "l007", padded);
  writer.AddString(7, std::to_string(jpeg.size()));
  writer.AddResource("jpg", "l042", Bytes("not this one"));
  // Written in capitals and loaded in small letters, so the file lookup has to ignore case.
  WritePack("DATA007.DAT", writer);

  gfx::Bitmap picture;
  store.LoadPackPicture("data1\\data007.dat", "l", 7, picture);
  EXPECT_EQ(picture.width(), 40);
  EXPECT_EQ(picture.height(), 30);
  // JPEG is lossy, hence the tolerance of 12. The columns 3 and 36 lie well away from the colour
  // change at 20.
  EXPECT_NEAR(gfx::RedOf(picture.at(3, 3)), 200, 12);
  EXPECT_NEAR(gfx::BlueOf(picture.at(36, 3)), 200, 12);
  EXPECT_TRUE(ScratchIsEmpty()) << "~~~.jpg left behind";
}

TEST_F(ContentStoreTest, PictureNumberZeroLoadsNothing) {
  gfx::Bitmap picture = Stripes(2, 2);
  // The pack does not exist, so returning without an exception shows that number 0 ends the load
  // before a pack is opened.
  store.LoadPackPicture("data1\\no-such-pack.dat", "l", 0, picture);
  EXPECT_EQ(picture, Stripes(2, 2));
}

TEST_F(ContentStoreTest, ByteCountLargerThanTheResourceWritesOnlyWhatItHolds) {
  const std::vector<std::uint8_t> jpeg = gfx::EncodeJpeg(Stripes(8, 8), 90);
  disc::PackWriter writer;
  writer.AddResource("jpg", "l001", jpeg);
  // This count does not fit in 32 bits. It is cut down to the size of the resource, so the JPEG
  // still decodes.
  writer.AddString(1, "9999999999");
  WritePack("data007.dat", writer);
  gfx::Bitmap picture;
  store.LoadPackPicture("data1\\data007.dat", "l", 1, picture);
  EXPECT_EQ(picture.width(), 8);
}

TEST_F(ContentStoreTest, ByteCountIsReadFromTenCharactersAtMost) {
  const std::vector<std::uint8_t> jpeg = gfx::EncodeJpeg(Stripes(8, 8), 90);
  disc::PackWriter writer;
  writer.AddResource("jpg", "l001", jpeg);
  writer.AddString(1, "0000000000x");  // the 11th character is beyond the buffer
  WritePack("data007.dat", writer);
  gfx::Bitmap picture;
  // Ten zeros: an empty picture, which the decoder rejects; the x was never read.
  try {
    store.LoadPackPicture("data1\\data007.dat", "l", 1, picture);
    FAIL() << "decoded an empty picture";
  } catch (const sys::ContentError& error) {
    // A message about the byte count would mean that the x had been taken as part of the number.
    EXPECT_EQ(std::string(error.what()).find("byte count"), std::string::npos) << error.what();
  }
  EXPECT_TRUE(ScratchIsEmpty());
}

TEST_F(ContentStoreTest, BrokenPicturesAreErrorsThatNameThePackAndLeaveNoScratchFile) {
  const std::vector<std::uint8_t> jpeg = gfx::EncodeJpeg(Stripes(8, 8), 90);
  disc::PackWriter writer;
  writer.AddResource("jpg", "l001", Bytes("this is not a JPEG stream"));
  // 25 is the true length of that text, so the failure comes from decoding. Picture 2 has a good
  // JPEG but a count that is no number, picture 4 has no resource, and picture 5 is cut to 30
  // bytes with a count that agrees.
  writer.AddString(1, "25");
  writer.AddResource("jpg", "l002", jpeg);
  writer.AddString(2, "12 bytes");
  writer.AddResource("jpg", "l003", jpeg);  // no string 3
  writer.AddResource("jpg", "l005", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 30));
  writer.AddString(5, "30");
  WritePack("data007.dat", writer);

  const struct {
    int number;
    const char* says;
  } cases[] = {{1, "l001"}, {2, "byte count"}, {3, "string 3"}, {4, "l004"}, {5, "l005"}};
  for (const auto& c : cases) {
    gfx::Bitmap picture;
    try {
      store.LoadPackPicture("data1\\data007.dat", "l", c.number, picture);
      ADD_FAILURE() << "picture " << c.number << " loaded";
    } catch (const sys::ContentError& error) {
      EXPECT_EQ(error.file(), "data1\\data007.dat") << error.what();
      EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
    }
    EXPECT_TRUE(picture.empty());
    EXPECT_TRUE(ScratchIsEmpty()) << "~~~.jpg left behind after picture " << c.number;
  }
}

TEST_F(ContentStoreTest, APictureClaimingAnOversizedFrameIsRefusedNamingThePackAndTheSize) {
  // The stream claims 3,600,000,000 pixels, more than a signed 32-bit integer can hold.
  const std::vector<std::uint8_t> jpeg = testing::JpegClaiming(60000, 60000);
  disc::PackWriter writer;
  writer.AddResource("jpg", "l001", jpeg);
  writer.AddString(1, std::to_string(jpeg.size()));
  WritePack("data007.dat", writer);
  gfx::Bitmap picture;
  try {
    store.LoadPackPicture("data1\\data007.dat", "l", 1, picture);
    FAIL() << "decoded a picture of 60000x60000 pixels";
  } catch (const sys::ContentError& error) {
    EXPECT_EQ(error.file(), "data1\\data007.dat");
    EXPECT_NE(error.cause().find("l001"), std::string::npos) << error.cause();
    EXPECT_NE(error.cause().find("60000x60000"), std::string::npos) << error.cause();
  }
  EXPECT_TRUE(picture.empty());
  EXPECT_TRUE(ScratchIsEmpty());
}

TEST_F(ContentStoreTest, MissingPackNamesItAsWritten) {
  gfx::Bitmap picture;
  try {
    store.LoadPackPicture("data1\\data007.dat", "l", 7, picture);
    FAIL();
  } catch (const sys::ContentError& error) {
    EXPECT_EQ(error.file(), "data1\\data007.dat");
  }
  EXPECT_THROW(store.LoadPackText("data1\\data016.dat", "data053"), sys::ContentError);
}

TEST_F(ContentStoreTest, TextEndsAtItsFirstZeroByteAndNamesAreCaseBlind) {
  disc::PackWriter writer;
  // The length 9 is given because the literal holds a zero byte: four bytes of text, the zero,
  // then four of tail. Without it the string would end at the zero and the cut would go untested.
  writer.AddResource("date", "data053", Bytes(std::string("\xC7\xE1\x20\xD3\0tail", 9)));
  writer.AddResource("date", "DATA031", Bytes("no zero at the end"));
  WritePack("data016.dat", writer);
  EXPECT_EQ(store.LoadPackText("data1\\data016.dat", "data053"), "\xC7\xE1\x20\xD3");
  EXPECT_EQ(store.LoadPackText("data1\\data016.dat", "DATA053"), "\xC7\xE1\x20\xD3");
  EXPECT_EQ(store.LoadPackText("data1\\data016.dat", "data031"), "no zero at the end");
  EXPECT_THROW(store.LoadPackText("data1\\data016.dat", "data054"), sys::ContentError);
}

TEST_F(ContentStoreTest, BitmapIsDecodedIntoTheTarget) {
  disc::PackWriter writer;
  writer.AddBitmap("ak42", Stripes(6, 3));
  WritePack("data017.dat", writer);
  gfx::Bitmap bitmap;
  // Bitmaps are stored without loss, so whole pictures are compared. The name ignores case but
  // must match in full: ak4 does not find ak42.
  content::LoadPackBitmap(store, "data1\\data017.dat", "AK42", bitmap);
  EXPECT_EQ(bitmap, Stripes(6, 3));
  EXPECT_THROW(content::LoadPackBitmap(store, "data1\\data017.dat", "ak4", bitmap), sys::ContentError);
}

TEST_F(ContentStoreTest, FilmIsWrittenToItsScratchFileWithItsByteCount) {
  const std::string film(5000, 'M');
  disc::PackWriter writer;
  writer.AddResource("mpg", "mpg05", Bytes(film + "filler"));
  writer.AddString(5, "5000");
  writer.AddResource("mpg", "mpg27", Bytes("short"));
  // Too large for a signed 32-bit integer; the film is limited to the five bytes the resource
  // holds.
  writer.AddString(27, "4000000000");
  WritePack("data002.dat", writer);
  windows_.Write("w/~~~.mpg", "leftover of an earlier film, longer than the new one...........");

  const std::filesystem::path file = store.ExtractPackFilm("data1\\data002.dat", 5);
  EXPECT_EQ(file, windows_ / "w" / "~~~.mpg");
  // Read before the next extraction, which uses the same scratch path again.
  EXPECT_EQ(ReadFile(file), film);
  EXPECT_EQ(ReadFile(store.ExtractPackFilm("data1\\data002.dat", 27)), "short");
  // Even a failing call clears the path, so a path from an earlier extraction must not be used
  // after it.
  EXPECT_THROW(store.ExtractPackFilm("data1\\data002.dat", 6), sys::ContentError);
  EXPECT_FALSE(std::filesystem::exists(file)) << "the leftover is removed before the next film";
}

}  // namespace
}  // namespace varendal::content
