/*
 * The picture check is run against disc folders written to a temporary place, once complete and
 * then with one thing taken away at a time. NamingDisc writes the packs, Check opens them through
 * a content store, and the pack and cause of any ContentError are compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/content_store.h"
#include "games/picture_naming/picture_check.h"
#include "games/picture_naming/quiz_items.h"
#include "platform/sys/content_error.h"
#include "tests/rules/naming_disc.h"

// The check, when the quiz screen opens, that both packs hold every item's picture.
namespace varendal::games::picture_naming {
namespace {

namespace fs = std::filesystem;
using testing::NamingDisc;

// Checks the pictures of the disc folder; the error's pack and cause, or "" when all are there.
std::string Check(const fs::path& folder, std::string& cause) {
  const sys::Disc disc({folder});
  const content::ScratchLocation scratch;
  const content::ContentStore store(disc, scratch);
  try {
    // Loading the quiz content is inside the try as well, so a failure there would also come back
    // as a file name. The cause is written only on an error, so callers pass in an empty string.
    CheckItemPictures(store, LoadNamingContent(store));
  } catch (const sys::ContentError& e) {
    cause = e.cause();
    return e.file();
  }
  return "";
}

TEST(NamingPictures, EveryItemsTwoPicturesAreFoundWithTheirByteCounts) {
  const NamingDisc disc;
  std::string cause;
  EXPECT_EQ(Check(disc.path(), cause), "") << cause;
}

TEST(NamingPictures, AMissingPackPictureOrByteCountNamesThePackAndThePicture) {
  const struct {
    const char* what;
    testing::NamingGaps gaps;
    const char* removed;  // a pack taken away
    const char* pack;
    const char* cause;
  } cases[] = {
      {"question picture of item 42", {.question_picture = 42}, nullptr, "data1\\data006.dat",
       "picture jpg/s142 of item 42 is missing"},
      {"byte count of item 96's answer picture", {.answer_byte_count = 96}, nullptr, "data1\\data005.dat",
       "picture jpg/l196 of item 96 has no byte count (string 196)"},
      {"answer pack", {}, "data1/data005.dat", "data1\\data005.dat", "not found"},
      {"question pack", {}, "data1/data006.dat", "data1\\data006.dat", "not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const NamingDisc disc(NamingDisc::ShortName, c.gaps);
    // The disc is written whole and the pack deleted afterwards. The path uses a slash here, while
    // the error names the pack with a backslash.
    if (c.removed) fs::remove(disc.path() / c.removed);
    std::string cause;
    EXPECT_EQ(Check(disc.path(), cause), c.pack);
    // Only part of the cause is compared. The numbers in it follow from the item: item 42 has
    // picture 100 + 42 = 142, hence s142.
    EXPECT_NE(cause.find(c.cause), std::string::npos) << cause;
  }
}

}  // namespace
}  // namespace varendal::games::picture_naming
