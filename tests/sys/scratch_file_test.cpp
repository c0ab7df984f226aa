/*
 * Checks files and folders meant for the current user alone, against a real file system in a
 * temporary folder. Scratch files are written, replaced and removed with mode 0600, and a guard
 * object removes them when its scope ends. The folder tests cover creation, narrowing of
 * permissions and refusal, then the choice of place from the environment and the query for free
 * space.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/sys/content_error.h"
#include "platform/sys/private_directory.h"
#include "platform/sys/scratch_file.h"
#include "tests/support/temp_dir.h"

namespace varendal::sys {
namespace {

using testing::ReadFile;
using testing::TempDir;

// Uses lstat, so a symbolic link would report its own mode and not its target's; the mask keeps
// the nine permission bits.
mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0);
  return info.st_mode & 0777;
}

TEST(ScratchFile, WritesAndOverwritesPrivately) {
  TempDir dir;
  const auto file = dir / "~~~.jpg";
  const std::uint8_t first[] = {1, 2, 3, 4};
  const std::uint8_t second[] = {9};
  WriteScratchFile(file, first);
  // The second content is shorter, so bytes left over from the first would show in the comparison.
  WriteScratchFile(file, second);
  EXPECT_EQ(ReadFile(file), std::string("\x09"));
  EXPECT_EQ(ModeOf(file), 0600u);
  RemoveScratchFile(file);
  EXPECT_FALSE(std::filesystem::exists(file));
  RemoveScratchFile(file);  // gone already: no error
}

TEST(ScratchFile, NeverWritesThroughALink) {
  TempDir dir;
  const auto victim = dir.Write("victim", "precious");
  std::filesystem::create_symlink(victim, dir / "~~~.jpg");
  const std::uint8_t bytes[] = {0xFF, 0xD8};
  EXPECT_THROW(WriteScratchFile(dir / "~~~.jpg", bytes), ContentError);
  EXPECT_EQ(ReadFile(victim), "precious");
}

TEST(ScratchFile, GuardRemovesTheFileAlsoWhenAnErrorPasses) {
  TempDir dir;
  const auto file = dir / "~~~.jpg";
  try {
    // Declared inside the try block and before the write, so unwinding destroys it before the
    // handler runs and the file is gone by the check below.
    ScratchFileGuard guard(file);
    const std::uint8_t bytes[] = {1};
    WriteScratchFile(file, bytes);
    throw ContentError("data1\\data007.dat", "decoding failed");
  } catch (const ContentError&) {
  }
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(PrivateDirectory, IsMadeNarrowedOrRefused) {
  TempDir dir;
  // An empty string means success; a refusal returns text.
  EXPECT_EQ(EnsurePrivateDirectory(dir / "made"), "");
  EXPECT_EQ(ModeOf(dir / "made"), 0700u);

  // The umask trims the mode of a newly created folder, so chmod sets the wide mode explicitly.
  std::filesystem::create_directory(dir / "wide");
  ::chmod((dir / "wide").c_str(), 0777);
  EXPECT_EQ(EnsurePrivateDirectory(dir / "wide"), "");
  EXPECT_EQ(ModeOf(dir / "wide"), 0700u);

  // The link's target would pass by itself, so the refusal is due to the link.
  std::filesystem::create_directory_symlink(dir / "made", dir / "link");
  EXPECT_NE(EnsurePrivateDirectory(dir / "link"), "");
  dir.Write("file", "x");
  EXPECT_NE(EnsurePrivateDirectory(dir / "file"), "");
}

TEST(PrivateDirectory, LiesUnderTheRuntimeDirectory) {
  TempDir dir;
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  // Copied because setenv may invalidate the pointer getenv returned.
  const std::string restore = saved ? saved : "";
  ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
  const PrivateDirectoryResult result = PrivateDirectory();
  // Restored before the checks, so a failing one cannot leave the changed variable to later tests.
  if (saved) ::setenv("XDG_RUNTIME_DIR", restore.c_str(), 1); else ::unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(result.path, dir / "varendal");
  EXPECT_EQ(ModeOf(result.path), 0700u);
}

TEST(FreeSpace, IsKnownForAnExistingFolder) {
  TempDir dir;
  EXPECT_TRUE(FreeSpace(dir.path()).has_value());
  EXPECT_FALSE(FreeSpace(dir / "missing").has_value());
}

}  // namespace
}  // namespace varendal::sys
