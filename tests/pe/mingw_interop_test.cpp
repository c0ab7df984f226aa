// A pack built by an independent toolchain (the MinGW resource compiler and linker) reads
// back whole: the reader does not depend on PackWriter's way of laying a pack out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gfx/jpeg.h"
#include "platform/pe/bitmap_resource.h"
#include "platform/pe/resource_library.h"
#include "tests/pe/pe_test_util.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/pack_writer.h"

namespace varendal::pe {
namespace {

using testing::Bytes;

// The shell's exit status is the answer: command -v succeeds just for a program it can find, and
// && makes the status 0 when both are there. Output goes to /dev/null because nothing but the
// status counts.
bool MingwToolsThere() {
  return std::system("command -v i686-w64-mingw32-windres >/dev/null 2>&1 && "
                     "command -v i686-w64-mingw32-ld >/dev/null 2>&1") == 0;
}

std::string AsString(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// A BMP file of the bitmap: what a .rc file names; the compiler drops the 14-byte file header.
Bytes BmpFile(const gfx::Bitmap& bitmap) {
  Bytes dib = disc::EncodeDib24(bitmap);
  Bytes file(14 + dib.size(), 0);
  file[0] = 'B';
  file[1] = 'M';
  // Offset 2 takes the size of the whole file and offset 10 the place where the pixels start, 14 +
  // 40 = 54, past both headers. The 5 x 3 picture has rows of 15 bytes padded to 16, so its DIB is
  // 40 + 48 = 88 bytes and the file 102.
  testing::Put32(file, 2, static_cast<std::uint32_t>(14 + dib.size()));
  testing::Put32(file, 10, 14 + 40);
  std::copy(dib.begin(), dib.end(), file.begin() + 14);
  return file;
}

TEST(MingwInterop, ReadsEveryResourceOfAPackTheMingwToolsBuilt) {
  if (!MingwToolsThere()) {
    GTEST_SKIP() << "i686-w64-mingw32-windres and i686-w64-mingw32-ld are not on PATH "
                    "(Debian package binutils-mingw-w64-i686, which scripts/install-deps.sh installs)";
  }
  ::varendal::testing::TempDir dir;
  const gfx::Bitmap picture = testing::TestPicture(5, 3);
  const Bytes jpeg = gfx::EncodeJpeg(testing::TestPicture(8, 8), 90);
  const std::string date = "2004-03-21\r\n";
  dir.Write("l007.jpg", AsString(jpeg));
  dir.Write("d1.txt", date);
  dir.Write("b1.bmp", AsString(BmpFile(picture)));
  // Several names here differ in case from the lookups below, and one bitmap file goes in under
  // both a name and a number.
  dir.Write("r.rc",
            "l007 jpg \"l007.jpg\"\n"
            "D1 date \"d1.txt\"\n"
            "b1 BITMAP \"b1.bmp\"\n"
            "12 BITMAP \"b1.bmp\"\n"
            "STRINGTABLE\n"
            "BEGIN\n"
            "  1 \"one\"\n"
            "  7 L\"\\x0645\\x0631\\x062D\\x0628\\x0627\"\n"
            "  16 \"sixteen\"\n"
            "  354 \"three hundred and fifty-four\"\n"
            "END\n");
  // The cd lets the script's relative file names resolve. Passing cat as the preprocessor hands
  // r.rc on unchanged, so no C compiler is needed, and -e 0 suits an object that holds resources
  // and no code to enter.
  const std::string command = "cd '" + dir.path().string() +
                              "' && i686-w64-mingw32-windres --preprocessor=cat r.rc -O coff -o r.o"
                              " && i686-w64-mingw32-ld -shared -e 0 -o pack.dat r.o > tools.log 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << ::varendal::testing::ReadFile(dir / "tools.log");

  ResourceLibrary library = ResourceLibrary::Open(dir / "pack.dat", "data1\\data007.dat");
  std::optional<ResourceEntry> jpg = library.FindResource("JPG", "L007");
  ASSERT_TRUE(jpg);
  EXPECT_EQ(library.LoadResource(*jpg), jpeg);
  std::optional<ResourceEntry> text = library.FindResource("date", "d1");
  ASSERT_TRUE(text);
  EXPECT_EQ(AsString(library.LoadResource(*text)), date);
  EXPECT_EQ(LoadBitmap(library, "B1"), picture);
  EXPECT_EQ(LoadBitmap(library, 12), picture);
  EXPECT_EQ(library.FindString(1), "one");
  EXPECT_EQ(library.FindString(7), "\u0645\u0631\u062D\u0628\u0627");
  EXPECT_EQ(library.FindString(16), "sixteen");
  EXPECT_EQ(library.FindString(354), "three hundred and fifty-four");
  // Id 2 belongs to block 1, which exists for ids 1 and 7, but its own slot there is empty.
  EXPECT_EQ(library.FindString(2), std::nullopt);
  EXPECT_EQ(library.ListResources().size(), 4u + 3u);  // jpg, date, two bitmaps; blocks 1, 2 and 23
}

}  // namespace
}  // namespace varendal::pe
