#include "tools/disc/texts/pairs_item_names.h"

#include <array>
#include <stdexcept>
#include <string>

namespace varendal::disc {
namespace {

// By item number; there is no item 12.
constexpr std::array<std::string_view, 26> kNames = {
    "",                 // 0
    "طيور",             // 1: birds
    "فواكه",            // 2: fruits
    "أزهار",            // 3: flowers
    "حيوانات",          // 4: animals
    "أسماك",            // 5: fish
    "فراشات",           // 6: butterflies
    "الأواني",          // 7: vessels
    "النخيل",           // 8: palms
    "زخارف",            // 9: rosettes
    "أطباق نجمية",      // 10: star patterns
    "سجاد",             // 11: rugs
    "",                 // 12: none
    "زجاج ملون",        // 13: stained glass
    "أشكال",            // 14: shapes
    "ألوان",            // 15: colours
    "أعداد",            // 16: numbers
    "حروف",             // 17: letters
    "كائنات مائية",     // 18: creatures of the water
    "أشجار",            // 19: trees
    "مناظر طبيعية",     // 20: landscapes
    "أبنية",            // 21: buildings
    "حدائق الزهور",     // 22: flower gardens
    "الخط العربي",      // 23: Arabic calligraphy
    "أفنية وحدائق",     // 24: courtyards and gardens
    "أطباق الفاكهة",    // 25: bowls of fruit
};

}  // namespace

std::string_view PairsItemName(int item) {
  if (item < 1 || item > 25 || item == 12) {
    std::string what = "no picture pairs item ";
    what += std::to_string(item);
    throw std::out_of_range(what);
  }
  return kNames[static_cast<std::size_t>(item)];
}

}  // namespace varendal::disc
