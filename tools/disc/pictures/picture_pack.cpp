/*
 * Numbers the JPEGs from 1 in list order, collects them in a pack in memory and writes it out at
 * the end.
 */
#include "tools/disc/pictures/picture_pack.h"

#include <cstdio>
#include <string>

#include "tools/disc/pack_writer.h"

namespace varendal::disc {

void WritePicturePack(const std::filesystem::path& file, std::vector<std::vector<std::uint8_t>> jpegs) {
  PackWriter pack;
  for (std::size_t i = 0; i < jpegs.size(); ++i) {
    const auto n = static_cast<std::uint32_t>(i + 1);
    char name[16];
    std::snprintf(name, sizeof name, "L%03u", n);
    // The size must be read before the next line moves the bytes away.
    pack.AddString(n, std::to_string(jpegs[i].size()));
    pack.AddResource("JPG", name, std::move(jpegs[i]));
  }
  std::filesystem::create_directories(file.parent_path());
  pack.WriteTo(file);
}

}  // namespace varendal::disc
