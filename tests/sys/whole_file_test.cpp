/*
 * Checks reading a file in one go under a size limit, including the exact wording of the errors.
 * The tests grow one temporary file to the limit and then one byte past it.
 */
#include "platform/sys/whole_file.h"

#include <gtest/gtest.h>

#include "platform/sys/content_error.h"
#include "tests/support/temp_dir.h"

namespace varendal::sys {
namespace {

// Returns the cause of the refusal, or "read" if there was none, and checks on the way that the
// error carries the name passed in, not the real path.
std::string CauseOf(const std::filesystem::path& file, const FileLimit& limit) {
  try {
    ReadWholeFile(file, "data2\\t.txt", limit);
  } catch (const ContentError& error) {
    EXPECT_EQ(error.file(), "data2\\t.txt");
    return error.cause();
  }
  return "read";
}

TEST(WholeFile, ReadsAFileUpToItsLimitAndRefusesOneBeyondUnread) {
  testing::TempDir dir;
  const FileLimit limit{"a number table", 1u << 20};
  const std::filesystem::path file = dir.Write("t.txt", std::string("12\r\n\0\xFF", 6));
  EXPECT_EQ(ReadWholeFile(file, "data2\\t.txt", limit), std::string("12\r\n\0\xFF", 6));
  // Exactly 1048576 bytes still pass, so the limit is inclusive; one more gives the 1048577 in the
  // message.
  std::filesystem::resize_file(file, 1u << 20);
  EXPECT_EQ(ReadWholeFile(file, "data2\\t.txt", limit).size(), 1u << 20);
  std::filesystem::resize_file(file, (1u << 20) + 1);
  EXPECT_EQ(CauseOf(file, limit), "is 1048577 bytes, more than a number table can be (1 MB)");
  EXPECT_EQ(CauseOf(dir / "missing.txt", limit), "cannot read " + (dir / "missing.txt").string());
  EXPECT_EQ(CauseOf(dir.path(), limit), "cannot read " + dir.path().string()) << "a folder is not a file";
}

}  // namespace
}  // namespace varendal::sys
