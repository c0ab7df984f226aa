// Broken packs, derived from a good one: each gives a ContentError naming what is wrong,
// never a crash or another kind of error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/pe/bitmap_resource.h"
#include "platform/pe/resource_library.h"
#include "platform/sys/content_error.h"
#include "tests/pe/pe_test_util.h"
#include "tools/disc/pack_writer.h"

namespace varendal::pe {
namespace {

using ::testing::HasSubstr;
using testing::Bytes;
using testing::Get16;
using testing::Get32;
using testing::PackMap;
using testing::Put16;
using testing::Put32;

const std::string kPack = "data1\\bad.dat";

// Types in directory order: JPG (name L007), #2 (name B1), #6 (blocks #1 and #2).
Bytes GoodPack() {
  // The damages below find entries by their place in the directory, so a resource added or renamed
  // here can shift the indexes they use. The 100 bytes of the JPG also appear in an expected
  // cause.
  disc::PackWriter writer;
  writer.AddResource("jpg", "l007", testing::Pattern(100, 1));
  writer.AddBitmap("b1", testing::TestPicture(3, 2));
  writer.AddString(1, "one");
  writer.AddString(7, "seven");
  // Ids 16 to 31 share block #2. Four empty strings of 2 bytes come before this one, so its count
  // is at bytes 8 and 9, and a block cut to 9 bytes ends in the middle of it.
  writer.AddString(20, "twenty");
  return writer.Build();
}

// Uses every part of the pack.
void ReadEverything(Bytes bytes) {
  // The steps go from the directory to raw data to decoded content, so damage inside a bitmap or a
  // string block gets past the raw loads and is met by LoadBitmap or LoadString.
  ResourceLibrary library = ResourceLibrary::FromBytes(std::move(bytes), kPack);
  for (const ResourceEntry& entry : library.ListResources()) library.LoadResource(entry);
  library.LoadResource(library.RequireResource("jpg", "l007"));
  LoadBitmap(library, "b1");
  for (std::uint32_t id : {1u, 7u, 20u}) library.LoadString(id);
}

// If this failed, the damage tests would prove nothing, since their errors could come from the
// undamaged pack.
TEST(MalformedPack, TheGoodPackReadsWhole) { EXPECT_NO_THROW(ReadEverything(GoodPack())); }

TEST(MalformedPack, CutAnywhereBeforeItsLastDataItRaises) {
  const Bytes good = GoodPack();
  // Bytes after the last resource's data may go without an error, so cuts are tried only below the
  // furthest end of a resource.
  std::uint64_t end = 0;
  for (const ResourceEntry& entry : ResourceLibrary::FromBytes(good, kPack).ListResources()) {
    end = std::max(end, entry.file_offset + entry.size);
  }
  // With no resources listed, end would stay 0 and the loop would pass without a single cut.
  ASSERT_GT(end, 0x200u);
  for (std::size_t size = 0; size < end; ++size) {
    EXPECT_THROW(ReadEverything(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size))),
                 sys::ContentError)
        << "cut to " << size << " bytes";
  }
}

struct Damage {
  const char* name;
  // Overwrites bytes in place. None of the damages changes the pack's size, so the offsets in the
  // PackMap still fit.
  std::function<void(Bytes&, const PackMap&)> apply;
  const char* cause;  // part of the error's cause
};

// In the second field of a directory entry the top bit says that the offset leads to a table, so a
// bare 0x80000000 leads to the root at offset 0. The root's entry count is the sum of named and
// numbered entries: one named type, JPG, and 65535 numbered ones give the 65536 in the cause. The
// section table gets one 40-byte header more than fits in the file.
const Damage kDamages[] = {
    {"no MZ", [](Bytes& b, const PackMap&) { b[0] = 'Z'; }, "not a resource library: no MZ"},
    {"e_lfanew past the end", [](Bytes& b, const PackMap&) { Put32(b, 0x3C, static_cast<std::uint32_t>(b.size()) + 8); },
     "not a resource library: the PE header"},
    {"e_lfanew at the top of the range", [](Bytes& b, const PackMap&) { Put32(b, 0x3C, 0xFFFFFFFE); },
     "not a resource library: the PE header"},
    {"bad PE signature", [](Bytes& b, const PackMap& m) { b[m.pe + 1] = 'X'; }, "no PE signature"},
    {"bad optional header magic", [](Bytes& b, const PackMap& m) { Put16(b, m.optional, 0x107); }, "magic 0x107"},
    {"no sections", [](Bytes& b, const PackMap& m) { Put16(b, m.coff + 2, 0); }, "0 sections"},
    {"65535 sections", [](Bytes& b, const PackMap& m) { Put16(b, m.coff + 2, 0xFFFF); }, "65535 sections"},
    {"optional header past the end", [](Bytes& b, const PackMap& m) { Put16(b, m.coff + 16, 0xFFFF); },
     "the optional header"},
    {"optional header too short for the resource directory", [](Bytes& b, const PackMap& m) { Put16(b, m.coff + 16, 100); },
     "no resource directory"},
    {"two data directories", [](Bytes& b, const PackMap& m) { Put32(b, m.optional + 92, 2); }, "no resource directory"},
    {"section table past the end",
     [](Bytes& b, const PackMap& m) { Put16(b, m.coff + 2, static_cast<std::uint32_t>(b.size() - m.section) / 40 + 1); },
     "the section table"},
    {"section data past the end",
     [](Bytes& b, const PackMap& m) { Put32(b, m.section + 20, static_cast<std::uint32_t>(b.size()) + 0x1000); },
     "the resource directory (RVA 0x1000"},
    {"resource directory outside the sections", [](Bytes& b, const PackMap& m) { Put32(b, m.optional + 112, 0x9000); },
     "the resource directory (RVA 0x9000"},
    {"resource directory larger than its section",
     [](Bytes& b, const PackMap& m) { Put32(b, m.optional + 116, 0x100000); }, "does not lie within a section"},
    {"root table with 65535 entries", [](Bytes& b, const PackMap& m) { Put16(b, m.root + 14, 0xFFFF); },
     "65536 entries"},
    {"type table past the section",
     [](Bytes& b, const PackMap& m) { Put32(b, m.Entry(0, 0) + 4, 0x80000000u | 0x7FFFFF00u); }, "directory table at"},
    {"type entry leading back to the root", [](Bytes& b, const PackMap& m) { Put32(b, m.Entry(0, 0) + 4, 0x80000000u); },
     "leads back"},
    {"name entry leading back to its type table",
     [](Bytes& b, const PackMap& m) {
       // Target's result counts from the root, as entry offsets do, so it can be written back with
       // the top bit set. B1's entry then leads to the very table it stands in.
       std::size_t names = PackMap::Target(b, m.Entry(0, 1));
       Put32(b, m.Entry(names, 0) + 4, 0x80000000u | static_cast<std::uint32_t>(names));
     },
     "#2/B1: name entry leads back"},
    {"name entry leading back to the root",
     [](Bytes& b, const PackMap& m) { Put32(b, m.Entry(PackMap::Target(b, m.Entry(0, 0)), 0) + 4, 0x80000000u); },
     "JPG/L007: name entry leads back"},
    {"type entry leading to data",
     [](Bytes& b, const PackMap& m) { Put32(b, m.Entry(0, 2) + 4, Get32(b, m.Entry(0, 2) + 4) & 0x7FFFFFFF); },
     "#6: type entry leads to data"},
    {"name entry leading to data",
     [](Bytes& b, const PackMap& m) {
       std::size_t entry = m.Entry(PackMap::Target(b, m.Entry(0, 0)), 0);
       // Clearing the top bit keeps the offset but makes the entry lead to data, one level too
       // early.
       Put32(b, entry + 4, Get32(b, entry + 4) & 0x7FFFFFFF);
     },
     "name entry leads to data"},
    {"language entry leading to a table",
     [](Bytes& b, const PackMap& m) {
       std::size_t names = PackMap::Target(b, m.Entry(0, 0));
       // Two steps down: the type entry leads to the names, the name entry to the languages, whose
       // entry normally leads to data.
       std::size_t entry = m.Entry(PackMap::Target(b, m.Entry(names, 0)), 0);
       Put32(b, entry + 4, 0x80000000u | static_cast<std::uint32_t>(names));
     },
     "JPG/L007: language entry leads to a table"},
    {"type name past the section", [](Bytes& b, const PackMap& m) { Put32(b, m.Entry(0, 0), 0x80000000u | 0x7FFFFFF0u); },
     "name string at 0x7FFFFFF0"},
    {"type name longer than the section",
     [](Bytes& b, const PackMap& m) { Put16(b, m.root + (Get32(b, m.Entry(0, 0)) & 0x7FFFFFFF), 0xFFFF); },
     "65535 characters"},
    {"data entry past the section",
     [](Bytes& b, const PackMap& m) {
       std::size_t names = PackMap::Target(b, m.Entry(0, 0));
       Put32(b, m.Entry(PackMap::Target(b, m.Entry(names, 0)), 0) + 4, 0x7FFFFFF0u);
     },
     "JPG/L007: data entry at 0x7FFFFFF0"},
    {"data larger than the file", [](Bytes& b, const PackMap& m) { Put32(b, m.DataEntry(b, 0, 0) + 4, 0xFFFFFF00u); },
     "JPG/L007: data (RVA"},
    {"data RVA wrapping around", [](Bytes& b, const PackMap& m) { Put32(b, m.DataEntry(b, 0, 0), 0xFFFFFFF0u); },
     "data (RVA 0xFFFFFFF0, 100 bytes) does not lie"},
    {"data RVA below the section", [](Bytes& b, const PackMap& m) { Put32(b, m.DataEntry(b, 0, 0), 0x10); },
     "data (RVA 0x10"},
    {"string table block cut short", [](Bytes& b, const PackMap& m) { Put32(b, m.DataEntry(b, 2, 1) + 4, 9); },
     "string 20: the string table block ends"},
    {"string table block with a count past its end",
     [](Bytes& b, const PackMap& m) {
       // The data entry holds an RVA, and the directory root lies at RVA 0x1000, so taking that
       // off gives the offset from the root. The block opens with the 2-byte count of the empty
       // string 0, so string 1's count is at byte 2; 0x4000 characters would need 32768 bytes.
       std::size_t block = m.root + Get32(b, m.DataEntry(b, 2, 0)) - 0x1000;
       Put16(b, block + 2, 0x4000);  // string 1 ("one")
     },
     "string 1: the string table block ends inside string 1"},
    {"bitmap with 7 bits per pixel",
     [](Bytes& b, const PackMap& m) { Put16(b, m.root + Get32(b, m.DataEntry(b, 1, 0)) - 0x1000 + 14, 7); },
     "bitmap b1: 7 bits per pixel"},
    {"bitmap cut short", [](Bytes& b, const PackMap& m) { Put32(b, m.DataEntry(b, 1, 0) + 4, 40 + 5); },
     "bitmap b1: pixel data"},
};

TEST(MalformedPack, EachDamageRaisesSayingWhatIsWrong) {
  const Bytes good = GoodPack();
  const PackMap map(good);
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    Bytes bad = good;
    damage.apply(bad, map);
    // Only ContentError is caught; another exception type leaves the loop and fails the test.
    try {
      ReadEverything(bad);
      ADD_FAILURE() << "no error";
    } catch (const sys::ContentError& error) {
      EXPECT_EQ(error.file(), kPack);
      EXPECT_THAT(error.cause(), HasSubstr(damage.cause));
    }
  }
}

}  // namespace
}  // namespace varendal::pe
