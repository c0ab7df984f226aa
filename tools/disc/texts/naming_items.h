#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/disc/pack_writer.h"

// The picture naming quiz's items on the sample disc: their names and the painters of
// their pictures, from "naming_items.txt" beside this file.
namespace varendal::disc {

struct NamingItemSource {
  int line = 0;         // in its file, from 1
  int number = 0;       // the item's number, 1 to 96, also its picture number
  std::string name;     // UTF-8, reading order
  std::string painter;  // the key of the painter of its pictures
};

std::filesystem::path NamingItemFile();

// Reads the source: "#" lines are comments; every other line is "number<TAB>name<TAB>painter".
// Raises std::runtime_error naming the file and the line for a malformed line, a number
// outside 1 to 96 or given twice, a name or painter given twice, a name the display font
// cannot letter, and for a file without all 96 items. The items come in number order.
std::vector<NamingItemSource> ReadNamingItems(const std::filesystem::path& file);

// Text "data020" (the names end to end, in the display font's codes) into `pack`, and the
// item table "data2\data019" (offset, length and picture number of each item) onto the disc.
void AddNamingItems(PackWriter& pack, const std::vector<NamingItemSource>& items, const std::filesystem::path& disc);

// A file of the disc named as the program names it ("data2\data019"), under `disc`.
std::filesystem::path OnDisc(const std::filesystem::path& disc, std::string_view name);

}  // namespace varendal::disc
