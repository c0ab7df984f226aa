/*
 * Pins the rules that turn numbers into resource names and the Windows directory into a scratch
 * location. The drive found before can carry over, so the LocateScratchDir calls on one location
 * depend on their order.
 */
#include <gtest/gtest.h>

#include "content/resource_names.h"
#include "content/scratch_location.h"
#include "platform/sys/content_error.h"

namespace varendal::content {
namespace {

TEST(ResourceNames, FollowTheirDigitRules) {
  // Picture names have at least three digits, film and square names at least two, and kk names get
  // no zeros in front.
  const struct {
    std::string made;
    const char* expected;
  } cases[] = {
      {PictureName("l", 7), "l007"},   {PictureName("l", 42), "l042"},  {PictureName("l", 354), "l354"},
      {PictureName("s", 100), "s100"}, {PictureName("l", 9999), "l9999"}, {FilmName(5), "mpg05"},
      {FilmName(27), "mpg27"},         {FilmName(100), "mpg100"},       {KkName(7), "kk7"},
      {KkName(12), "kk12"},            {RoomName(4), "ak4"},            {RoomDifficultyName(4, 2), "ak42"},
      {SquareName(7), "hai07"},        {SquareName(100), "hai100"},     {QuestionTextName(31), "DATA031"},
      {QuestionTableName(48), "data2\\data048"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.made, c.expected);
  // l9999 has five characters and is accepted; this name and kk1000 would have six.
  EXPECT_THROW(PictureName("l", 10000), sys::ContentError);
  EXPECT_THROW(PictureName("kk", 1000), sys::ContentError);
  EXPECT_THROW(PictureName("l", -1), sys::ContentError);
}

TEST(ScratchDrive, ComesFromTheLetterBeforeTheFirstColon) {
  // C to G give 3 to 7, and a small c counts like a capital. With H, or with no letter before the
  // colon, the previous drive is kept.
  const struct {
    const char* dir;
    int previous;
    int drive;
  } cases[] = {
      {"C:\\WINDOWS\\", 0, 3}, {"c:\\win\\", 0, 3}, {"D:\\W\\", 0, 4}, {"E:\\", 0, 5},
      {"F:\\WINDOWS\\", 0, 6}, {"G:\\", 0, 7},      {"H:\\WINDOWS\\", 5, 5}, {"/run/user/1000/varendal/", 0, 0},
      {":\\", 4, 4},
  };
  for (const auto& c : cases) EXPECT_EQ(ScratchDriveOf(c.dir, c.previous), c.drive) << c.dir;
}

TEST(LocateScratchDir, AppendsTheSeparatorAndKeepsTheDriveOnFailure) {
  ScratchLocation location;
  LocateScratchDir(location, [] { return WindowsDirectoryAnswer{"C:/WINDOWS", {}}; });
  EXPECT_EQ(location.dir, "C:/WINDOWS/");
  EXPECT_EQ(location.drive, 3);
  LocateScratchDir(location, [] { return WindowsDirectoryAnswer{"F:/WINDOWS", {}}; });
  EXPECT_EQ(location.drive, 6);
  // H gives no drive of its own, so the 6 found for F stays.
  LocateScratchDir(location, [] { return WindowsDirectoryAnswer{"H:/WINDOWS", {}}; });
  EXPECT_EQ(location.drive, 6);

  // A failed answer clears the directory but not the drive, and its reason is kept until File is
  // asked for a path.
  LocateScratchDir(location, [] { return WindowsDirectoryAnswer{std::nullopt, "no home"}; });
  EXPECT_EQ(location.drive, 6);
  EXPECT_EQ(location.dir, "");
  try {
    location.File("~~~.jpg");
    FAIL() << "a scratch file without a directory";
  } catch (const sys::ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("no home"), std::string::npos);
  }
}

}  // namespace
}  // namespace varendal::content
