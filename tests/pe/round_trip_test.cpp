// Packs written by PackWriter and read back by ResourceLibrary.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pe/bitmap_resource.h"
#include "platform/pe/resource_library.h"
#include "platform/sys/content_error.h"
#include "tests/pe/pe_test_util.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/pack_writer.h"

namespace varendal::pe {
namespace {

using ::testing::HasSubstr;
using testing::Bytes;
using testing::Pattern;

// The name handed to the library beside the bytes or the path; ContentError::file() is expected to
// return it as written here.
const std::string kPack = "data1\\data007.dat";

// Turns a failed lookup into an empty vector, so a comparison with non-empty bytes fails without a
// separate check. A resource of length zero looks the same as a missing one here; the test that
// stores one also counts ListResources.
Bytes Load(const ResourceLibrary& library, const ResourceId& type, const ResourceId& name) {
  std::optional<ResourceEntry> entry = library.FindResource(type, name);
  if (!entry) return {};
  return library.LoadResource(*entry);
}

TEST(PackRoundTrip, ResourcesComeBackByTypeAndNameWhateverTheirCase) {
  disc::PackWriter writer;
  writer.AddResource("jpg", "l007", Pattern(1500, 1));
  writer.AddResource("jpg", "L008", Pattern(700, 2));
  writer.AddResource("mpg", "m001", Pattern(3000, 3));
  writer.AddResource("date", "d1", {'2', '0', '0', '4'});
  writer.AddResource("mpg", 12, Pattern(33, 4));
  writer.AddResource(10, "x", Pattern(10, 5));
  ResourceLibrary library = ResourceLibrary::FromBytes(writer.Build(), kPack);

  struct Lookup {
    ResourceId type;
    ResourceId name;
    Bytes expected;
  };
  // The seeds differ, so bytes from the wrong resource would not match. A string such as "#12"
  // stands for the number 12, for types as for names, while the letters of a name match in either
  // case.
  const Lookup lookups[] = {
      {"jpg", "l007", Pattern(1500, 1)}, {"JPG", "L007", Pattern(1500, 1)}, {"Jpg", "l008", Pattern(700, 2)},
      {"mpg", "M001", Pattern(3000, 3)}, {"DATE", "d1", {'2', '0', '0', '4'}},
      {"mpg", 12, Pattern(33, 4)},       {"mpg", "#12", Pattern(33, 4)},     {10, "X", Pattern(10, 5)},
      {"#10", "x", Pattern(10, 5)},
  };
  for (const Lookup& lookup : lookups) {
    SCOPED_TRACE(lookup.type.ToString() + "/" + lookup.name.ToString());
    EXPECT_EQ(Load(library, lookup.type, lookup.name), lookup.expected);
  }
}

TEST(PackRoundTrip, MissingResourcesAreNotFoundAndRequiringOneNamesIt) {
  disc::PackWriter writer;
  writer.AddResource("jpg", "l007", Pattern(10, 1));
  writer.AddResource("mpg", 12, Pattern(10, 2));
  ResourceLibrary library = ResourceLibrary::FromBytes(writer.Build(), kPack);

  EXPECT_FALSE(library.FindResource("jpg", "l009"));
  EXPECT_FALSE(library.FindResource("jpg", "l00"));   // a prefix of a name
  EXPECT_FALSE(library.FindResource("jpg", "l0070"));
  EXPECT_FALSE(library.FindResource("png", "l007"));
  EXPECT_FALSE(library.FindResource("mpg", "12"));    // a name, not the number 12
  EXPECT_FALSE(library.FindResource("mpg", 13));
  try {
    library.RequireResource("jpg", "l009");
    // Reached when nothing was thrown; without it a silent return would pass the test.
    ADD_FAILURE() << "no error";
  } catch (const sys::ContentError& error) {
    EXPECT_EQ(error.file(), kPack);
    EXPECT_THAT(error.cause(), HasSubstr("jpg/l009"));
    EXPECT_THAT(error.what(), HasSubstr("data007.dat"));
  }
}

TEST(PackRoundTrip, DirectoryIsInTheOrderTheSystemSearchesWithNamesInUpperCase) {
  disc::PackWriter writer;
  writer.AddResource("mpg", "b", Pattern(1, 1));
  writer.AddResource(kBitmapType, 3, Pattern(1, 2));
  writer.AddResource("Date", 9, Pattern(1, 3));
  writer.AddResource("Date", "z", Pattern(1, 4));
  writer.AddResource(kBitmapType, "a_", Pattern(1, 5));  // '_' sorts after upper-case letters
  // After folding, B (0x42) is compared with _ (0x5F), so "AB" comes before "A_"; compared in
  // lower case, b (0x62) would put it after.
  writer.AddResource(kBitmapType, "AB", Pattern(1, 6));
  writer.AddResource(kBitmapType, 1, Pattern(1, 7));
  // Languages go in with the higher first: 0x0409 is 1033 and 0x0401 is 1025, so the listing shows
  // them sorted by number.
  writer.AddResource("jpg", "l007", Pattern(1, 8), 0x0409);
  writer.AddResource("jpg", "l007", Pattern(1, 9), 0x0401);
  ResourceLibrary library = ResourceLibrary::FromBytes(writer.Build(), kPack);

  std::vector<std::string> listed;
  for (const ResourceEntry& entry : library.ListResources()) {
    listed.push_back(entry.type.ToString() + "/" + entry.name.ToString() + "/" + std::to_string(entry.language));
  }
  // Named entries come before numbered ones at both levels, names by character code and numbers
  // ascending. Thus the three named types precede #2, and under DATE the name Z precedes #9
  // although 9 was added earlier.
  EXPECT_THAT(listed, ::testing::ElementsAre("DATE/Z/0", "DATE/#9/0", "JPG/L007/1025", "JPG/L007/1033", "MPG/B/0",
                                             "#2/AB/0", "#2/A_/0", "#2/#1/0", "#2/#3/0"));
  EXPECT_EQ(Load(library, "jpg", "l007"), Pattern(1, 9)) << "the first language is taken";
}

TEST(PackRoundTrip, AddingAgainReplacesAndOrderOfAddingDoesNotChangeTheBytes) {
  disc::PackWriter first;
  first.AddResource("jpg", "l007", Pattern(100, 1));
  first.AddResource("mpg", "m1", Pattern(50, 2));
  first.AddString(354, "x");
  first.AddString(1, "y");
  // The same type and name in the other case, so this takes the place of the 100 bytes added
  // above.
  first.AddResource("JPG", "L007", Pattern(80, 3));

  disc::PackWriter second;
  second.AddString(1, "y");
  second.AddResource("mpg", "m1", Pattern(50, 2));
  second.AddResource("jpg", "l007", Pattern(80, 3));
  second.AddString(354, "x");

  Bytes built = first.Build();
  EXPECT_EQ(built, second.Build());
  ResourceLibrary library = ResourceLibrary::FromBytes(built, kPack);
  EXPECT_EQ(Load(library, "jpg", "l007"), Pattern(80, 3));
  // Strings 354 and 1 fall into blocks 354 / 16 + 1 = 23 and 1 / 16 + 1 = 1, hence two entries for
  // them.
  EXPECT_EQ(library.ListResources().size(), 4u);  // jpg, mpg and two string blocks
}

TEST(PackRoundTrip, BitmapsComeBackPixelForPixel) {
  disc::PackWriter writer;
  // At 3 bytes a pixel, 5 pixels make 15 bytes, padded to 16, while 4 pixels make 12 and need
  // none.
  const gfx::Bitmap odd = testing::TestPicture(5, 3);  // rows need padding
  const gfx::Bitmap even = testing::TestPicture(4, 2);
  writer.AddBitmap("b1", odd);
  writer.AddBitmap(4, even);
  ResourceLibrary library = ResourceLibrary::FromBytes(writer.Build(), kPack);

  EXPECT_EQ(LoadBitmap(library, "B1"), odd);
  EXPECT_EQ(LoadBitmap(library, 4), even);
  EXPECT_THROW(LoadBitmap(library, "b2"), sys::ContentError);
}

TEST(PackRoundTrip, EncodeDib24WritesBottomUpBgrRowsPaddedToFourBytes) {
  gfx::Bitmap bitmap(2, 2);
  bitmap.set(0, 0, gfx::MakePixel(1, 2, 3));
  bitmap.set(1, 0, gfx::MakePixel(4, 5, 6));
  bitmap.set(0, 1, gfx::MakePixel(7, 8, 9));
  bitmap.set(1, 1, gfx::MakePixel(10, 11, 12));
  Bytes dib = disc::EncodeDib24(bitmap);

  // A row is 2 x 3 = 6 bytes, padded to 8.
  ASSERT_EQ(dib.size(), 40u + 2 * 8);
  EXPECT_EQ(testing::Get32(dib, 0), 40u);
  EXPECT_EQ(testing::Get32(dib, 4), 2u);
  EXPECT_EQ(testing::Get32(dib, 8), 2u);  // positive height: bottom row first
  EXPECT_EQ(testing::Get16(dib, 12), 1u);
  EXPECT_EQ(testing::Get16(dib, 14), 24u);
  EXPECT_EQ(testing::Get32(dib, 16), 0u);
  // The first six bytes are pixels (0, 1) and (1, 1) with blue first: 7, 8, 9 is stored as 9, 8,
  // 7. Two zeros then fill the row before the top row follows.
  EXPECT_EQ(Bytes(dib.begin() + 40, dib.end()), (Bytes{9, 8, 7, 12, 11, 10, 0, 0, 3, 2, 1, 6, 5, 4, 0, 0}));
}

TEST(PackRoundTrip, OpenedFromAFileItReadsWhatItReadsFromMemory) {
  disc::PackWriter writer;
  // Sizes around the reader's block cache; many names so that the directory spans blocks.
  const std::size_t sizes[] = {0, 1, 4095, 4096, 4097, 9000, 70001};
  for (std::size_t i = 0; i < std::size(sizes); ++i) {
    writer.AddResource("jpg", "big" + std::to_string(i), Pattern(sizes[i], static_cast<std::uint8_t>(i)));
  }
  // In UTF-16 each of these names takes 46 to 50 bytes, so the 400 together come to nearly 20,000
  // bytes of names alone.
  for (int i = 0; i < 400; ++i) writer.AddResource("mpg", "clip_with_a_long_name_" + std::to_string(i), Pattern(3, 9));
  writer.AddString(16, "sixteen");
  ::varendal::testing::TempDir dir;
  writer.WriteTo(dir / "data007.dat");
  ResourceLibrary library = ResourceLibrary::Open(dir / "data007.dat", kPack);

  for (std::size_t i = 0; i < std::size(sizes); ++i) {
    EXPECT_EQ(Load(library, "jpg", "BIG" + std::to_string(i)), Pattern(sizes[i], static_cast<std::uint8_t>(i)))
        << sizes[i];
  }
  EXPECT_EQ(Load(library, "mpg", "clip_with_a_long_name_399"), Pattern(3, 9));
  EXPECT_EQ(library.FindString(16), "sixteen");
  // Seven sized resources, 400 clips and one string block make 408; the count also shows that the
  // zero-length one is stored, which Load cannot tell.
  EXPECT_EQ(library.ListResources().size(), std::size(sizes) + 400 + 1);
}

TEST(PackRoundTrip, OpeningAMissingFileNamesThePack) {
  ::varendal::testing::TempDir dir;
  try {
    // The path says nothing.dat, yet the error must carry the name passed beside it.
    ResourceLibrary::Open(dir / "nothing.dat", kPack);
    ADD_FAILURE() << "no error";
  } catch (const sys::ContentError& error) {
    EXPECT_EQ(error.file(), kPack);
  }
}

}  // namespace
}  // namespace varendal::pe
