/*
 * Ties the menu's entry numbers to their names, emblem functions, design boxes and tile colours.
 * The card and large-picture code looks an entry up by number, and DrawEmblem then calls its
 * function with a Design built for that box.
 */
#include "tools/disc/art/entry_art.h"

#include <array>
#include <stdexcept>
#include <string>

#include "tools/disc/art/emblems.h"

namespace varendal::disc::art {
namespace {

using namespace palette;

// Entries must stay in number order without gaps, since the lookup goes by position and does not
// read the number field. The box must match the coordinates its function uses: DrawHelp draws down
// to 110.
const std::array<EntryArt, 19> kEntries = {{
    {1, "الاستنساخ والقفز", DrawCloneDuel, 120, 80, kTeal},
    {2, "سباق النرد", DrawDiceRace, 120, 80, kPlum},
    {3, "فك الشيفرة", DrawCipher, 120, 80, kLapis},
    {4, "السلال الثلاث", DrawSortingBaskets, 120, 80, kOlive},
    {5, "تركيب الصورة", DrawJigsaw, 120, 80, kIndigo},
    {6, "المحاصرة", DrawFlanking, 120, 80, kTerracotta},
    {7, "درب الأرقام", DrawDigitTrail, 120, 80, kOlive},
    {8, "الصورة المنزلقة", DrawSlidingPicture, 120, 80, kTeal},
    {9, "قفز الأوتاد", DrawPegJumping, 120, 80, kLapis},
    {10, "اسم الصورة", DrawPictureNaming, 120, 80, kPlum},
    {11, "أربعة في صف", DrawFourInARow, 120, 80, kTerracotta},
    {12, "ثلاثة في صف", DrawThreeInARow, 120, 80, kTeal},
    {13, "ذاكرة الصور", DrawMemoryPairs, 120, 80, kEmerald},
    {14, "أخذ الصفوف", DrawRowTaking, 120, 80, kIndigo},
    {15, "قلب البلاط", DrawTileFlipping, 120, 80, kEmerald},
    {16, "المسابقة", DrawCompetition, 120, 80, kIndigo},
    {17, "عن البرنامج", DrawAboutProgram, 120, 80, kTeal},
    {18, "عن السلسلة", DrawAboutSeries, 120, 80, kOlive},
    {19, "المساعدة", DrawHelp, 100, 110, kLapis},
}};

}  // namespace

const EntryArt& EntryArtOf(int number) {
  // Checked before the subtraction: 1 gives index 0, 19 gives 18, while 0 and 20 throw.
  if (number < 1 || number > static_cast<int>(kEntries.size())) {
    throw std::out_of_range("no menu entry " + std::to_string(number));
  }
  return kEntries[static_cast<std::size_t>(number - 1)];
}

}  // namespace varendal::disc::art
