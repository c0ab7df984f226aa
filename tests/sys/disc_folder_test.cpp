/*
 * Checks that paths written with backslashes and in whatever case find their files in a folder
 * copied from a disc, and that several such folders can be laid over each other. The fixture
 * builds a small tree with mixed spellings in a temporary folder, and its tests query a DiscFolder
 * opened on that tree. A well-formed path that leads nowhere gives an empty result, while a
 * malformed one throws ContentError. The remaining tests take the name folding by itself and then
 * Disc, whose Resolve throws when none of its folders holds the file.
 */
#include <gtest/gtest.h>

#include "platform/sys/content_error.h"
#include "platform/sys/disc.h"
#include "platform/sys/disc_path.h"
#include "tests/support/temp_dir.h"

namespace varendal::sys {
namespace {

using testing::TempDir;

// A copy of a disc as ISO 9660 media leave it: upper case, version suffixes, the lone dot
// of names without an extension.
class DiscFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    disc_.Write("DATA1/DATA016.DAT;1", "pack");
    disc_.Write("DATA1/GAME1.DAT", "film");
    disc_.Write("data2/DATA053.;1", "table");
    disc_.Write("data2/3.txt", "keys");
    disc_.Write("wave/Wave97.WAV", "wave");
  }
  TempDir disc_;
};

TEST_F(DiscFolderTest, FindsEveryComponentWithoutRegardToCaseOrVersion) {
  const DiscFolder folder(disc_.path());
  const struct {
    const char* asked;
    const char* found;
  } cases[] = {
      {"data1\\data016.dat", "DATA1/DATA016.DAT;1"},
      {"DATA1\\GAME1.dat", "DATA1/GAME1.DAT"},
      {"data1/game1.dat", "DATA1/GAME1.DAT"},
      {"data2\\data053", "data2/DATA053.;1"},
      {"data2\\3.txt", "data2/3.txt"},
      {"wave\\wave97.wav", "wave/Wave97.WAV"},
      {"DATA1", "DATA1"},
  };
  for (const auto& c : cases) {
    const auto found = folder.Find(c.asked);
    // The assertion has to stop the test here, because the next line dereferences the optional.
    ASSERT_TRUE(found) << c.asked;
    EXPECT_EQ(*found, disc_.path() / c.found) << c.asked;
  }
  // Three ways to miss without an error: no such file, a file used as if it were a folder, and no
  // such folder.
  EXPECT_FALSE(folder.Find("data1\\data017.dat"));
  EXPECT_FALSE(folder.Find("data1\\data016.dat\\inner"));
  EXPECT_FALSE(folder.Find("data3\\data016.dat"));
}

// Needs a case-sensitive file system: elsewhere the two writes below would land in one file.
TEST_F(DiscFolderTest, NameWrittenExactlyAsAskedWinsOverOtherCases) {
  disc_.Write("data2/data016", "lower");
  disc_.Write("data2/DATA016", "upper");
  const DiscFolder folder(disc_.path());
  EXPECT_EQ(*folder.Find("data2\\DATA016"), disc_.path() / "data2/DATA016");
  EXPECT_EQ(*folder.Find("data2\\data016"), disc_.path() / "data2/data016");
  // Neither spelling matches exactly, so either file may be returned; only the fact of a match is
  // checked.
  EXPECT_TRUE(folder.Find("data2\\Data016"));
}

// A medium taken out and put back: a folder first asked for while it was out is read again.
TEST_F(DiscFolderTest, AFolderThatCouldNotBeReadIsListedAgainLater) {
  const DiscFolder folder(disc_.path());
  ASSERT_TRUE(folder.Find("wave\\wave97.wav"));  // the top folder's listing is kept from here on
  // The listing already kept still names DATA1, so the lookup goes on to a folder that is no
  // longer there. If that failure were kept as an empty listing, the lookup after the second
  // rename would miss as well.
  std::filesystem::rename(disc_ / "DATA1", disc_ / "away");
  EXPECT_FALSE(folder.Find("data1\\data016.dat"));
  std::filesystem::rename(disc_ / "away", disc_ / "DATA1");
  EXPECT_EQ(folder.Find("data1\\data016.dat"), disc_.path() / "DATA1/DATA016.DAT;1");
}

TEST_F(DiscFolderTest, RefusesPathsThatLeaveTheFolder) {
  const DiscFolder folder(disc_.path());
  // Parent and current-folder steps, a leading slash of either kind, a drive letter, an empty step
  // in the middle or at the end, and the empty path all throw instead of coming back empty.
  for (const char* path : {"..\\etc\\passwd", "data1\\..\\..\\secret", "/etc/passwd", "\\data1\\data016.dat",
                           "c:\\windows\\system.ini", "data1\\\\data016.dat", ".\\data1", "", "data1\\"}) {
    EXPECT_THROW(folder.Find(path), ContentError) << path;
  }
}

TEST(DiscFoldName, FoldsCaseVersionAndLoneDot) {
  EXPECT_EQ(FoldDiscName("DATA016.DAT;1"), "data016.dat");
  EXPECT_EQ(FoldDiscName("DATA053.;1"), "data053");
  EXPECT_EQ(FoldDiscName("DATA053."), "data053");
  EXPECT_EQ(FoldDiscName("A.B."), "a.b.");  // only the lone dot of a name without extension goes
  // A semicolon starts a version only when digits follow, so this name stays whole.
  EXPECT_EQ(FoldDiscName("name;x"), "name;x");
}

TEST(DiscOverlay, FirstFolderThatHoldsAPathServesIt) {
  TempDir user;
  TempDir sample;
  user.Write("DATA1/DATA007.DAT", "user's pictures");
  sample.Write("data1/data007.dat", "sample pictures");
  sample.Write("data1/data016.dat", "sample texts");
  // Order is priority: data007 lies in both folders and comes from the first, data016 only in the
  // second.
  const Disc disc({user.path(), sample.path()});
  EXPECT_EQ(disc.Resolve("data1\\data007.dat"), user.path() / "DATA1/DATA007.DAT");
  EXPECT_EQ(disc.Resolve("data1\\data016.dat"), sample.path() / "data1/data016.dat");
}

TEST(DiscOverlay, MissingFileNamesThePathAsWrittenAndEveryFolderSearched) {
  TempDir user;
  TempDir sample;
  const Disc disc({user.path(), sample.path()});
  try {
    disc.Resolve("data1\\data016.dat");
    FAIL() << "no error";
  } catch (const ContentError& error) {
    EXPECT_EQ(error.file(), "data1\\data016.dat");
    const std::string message = error.what();
    EXPECT_NE(message.find("data1\\data016.dat"), std::string::npos) << message;
    EXPECT_NE(message.find(user.path().string()), std::string::npos) << message;
    EXPECT_NE(message.find(sample.path().string()), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace varendal::sys
