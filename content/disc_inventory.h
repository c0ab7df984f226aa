#pragma once

#include <string>
#include <vector>

namespace varendal::content {

// A file the program reads from the disc, as the program names it, and what it holds.
struct InventoryItem {
  std::string path;
  std::string content;
};

// Every content file of a complete disc beside the sound effects: packs, films and
// animations, cursors, number tables, fonts and the help file.
const std::vector<InventoryItem>& DiscInventory();

}  // namespace varendal::content
