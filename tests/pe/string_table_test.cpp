// The string table: ids grouped into blocks of 16, looked up and cut as LoadString does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/pe/resource_library.h"
#include "platform/sys/content_error.h"
#include "tools/disc/pack_writer.h"

namespace varendal::pe {
namespace {

const std::string kPack = "data1\\data016.dat";
const std::string kArabic = "\u0645\u0631\u062D\u0628\u0627";  // five UTF-16 units

ResourceLibrary Library(const disc::PackWriter& writer) { return ResourceLibrary::FromBytes(writer.Build(), kPack); }

TEST(StringTable, StringsComeBackFromEveryBlock) {
  disc::PackWriter writer;
  // An id lies in block id / 16 + 1 at slot id % 16: 15 is the last slot of block 1, 16 the first
  // of block 2, and 354 is slot 2 of block 23.
  const std::pair<std::uint32_t, std::string> strings[] = {
      {1, "one"}, {7, kArabic}, {15, "fifteen"}, {16, "sixteen"}, {354, "three hundred and fifty-four"}};
  for (const auto& [id, text] : strings) writer.AddString(id, text);
  ResourceLibrary library = Library(writer);

  for (const auto& [id, text] : strings) {
    EXPECT_EQ(library.FindString(id), text) << id;
    EXPECT_EQ(library.LoadString(id), text) << id;
  }
  // Neighbours in the same blocks, and ids whose block is not there.
  for (std::uint32_t id : {0u, 2u, 14u, 17u, 31u, 352u, 353u, 355u, 32u, 1000u, 0xFFFFFu}) {
    // Ids 32, 1000 and 0xFFFFF would need blocks 3, 63 and 65536; the last is past what a 16-bit
    // resource number can hold.
    EXPECT_EQ(library.FindString(id), std::nullopt) << id;
  }
}

TEST(StringTable, MissingStringRaisesNamingPackAndId) {
  disc::PackWriter writer;
  writer.AddString(1, "one");
  // A string of length zero is how a block marks an unused slot, so id 3 must fail with the same
  // words as id 7, whose slot was not filled.
  writer.AddString(3, "");
  ResourceLibrary library = Library(writer);

  for (std::uint32_t id : {3u, 7u, 1000u}) {
    try {
      library.LoadString(id);
      ADD_FAILURE() << id;
    } catch (const sys::ContentError& error) {
      EXPECT_EQ(error.file(), kPack);
      EXPECT_EQ(error.cause(), "string " + std::to_string(id) + ": not in the string table");
    }
  }
}

TEST(StringTable, StringsAreCutAsLoadStringIntoABufferWouldCutThem) {
  disc::PackWriter writer;
  writer.AddString(7, kArabic);
  writer.AddString(8, std::string("abc\0def", 7));  // stored with a NUL inside
  writer.AddString(9, std::string("\0x", 2));
  ResourceLibrary library = Library(writer);

  struct Case {
    std::uint32_t id;
    std::size_t max_chars;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {7, 5, kArabic},
      {7, 3, "\u0645\u0631\u062D"},
      {7, 1, "\u0645"},
      {7, 0, std::nullopt},
      {8, 100, "abc"},
      {8, 2, "ab"},
      {9, 100, std::nullopt},
  };
  // The limit counts UTF-16 units, and the text ends at a NUL or the limit, whichever comes first.
  // If nothing is left, as for id 9 or a limit of 0, the result is nullopt and not an empty
  // string.
  for (const Case& c : cases) EXPECT_EQ(library.FindString(c.id, c.max_chars), c.expected) << c.id << " " << c.max_chars;
}

}  // namespace
}  // namespace varendal::pe
