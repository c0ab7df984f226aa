/*
 * Writes a plain-text report of the search folders, then one row per inventory item with the path
 * that disc.Find gives, and last the number found.
 */
#include "app/disc_check.h"

#include <iomanip>
#include <ostream>

#include "content/disc_inventory.h"

namespace varendal::app {

void PrintDiscCheck(const sys::Disc& disc, std::ostream& out) {
  out << "disc folders, searched in this order:\n";
  for (const sys::DiscFolder& folder : disc.folders()) out << "  " << folder.root().string() << '\n';
  std::size_t found_count = 0;
  for (const content::InventoryItem& item : content::DiscInventory()) {
    const auto found = disc.Find(item.path);
    if (found) ++found_count;
    // setw pads short texts but never cuts long ones, so an overlong path shifts its row's later
    // columns.
    out << std::left << std::setw(20) << item.path << std::setw(54) << item.content
        << (found ? found->string() : std::string("missing")) << '\n';
  }
  out << found_count << " of " << content::DiscInventory().size() << " content files found\n";
  out << "whether each file opens and holds what the screens read: varendal-content check FOLDER"
         " [--no-fallback]\n";
}

}  // namespace varendal::app
