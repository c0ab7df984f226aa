// varendal: the program. Until its screens exist it checks a disc: for every content file
// it tells which disc folder serves it, or that it is missing.
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/sample_disc_location.h"
#include "content/disc_inventory.h"
#include "platform/sys/disc.h"

// Exits with 2 for bad arguments and 0 otherwise.
int main(int argc, char** argv) {
  using namespace varendal;
  app::Options options;
  try {
    // argv[0] is the program's name, so the list starts one further on.
    options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const app::OptionsError& error) {
    std::cerr << "varendal: " << error.message << "\n" << app::kUsage;
    return 2;
  }
  // Help and version are answered before a disc is set up, and help wins when both are given.
  if (options.help) {
    std::cout << app::kUsage;
    return 0;
  }
  if (options.version) {
    std::cout << "varendal " << VARENDAL_VERSION << '\n';
    return 0;
  }

  const sys::Disc disc(app::DiscFolders(options, app::SampleDiscLocation()));
  std::cout << "disc folders, searched in this order:\n";
  for (const sys::DiscFolder& folder : disc.folders()) std::cout << "  " << folder.root().string() << '\n';
  int missing = 0;
  for (const content::InventoryItem& item : content::DiscInventory()) {
    const auto found = disc.Find(item.path);
    if (!found) ++missing;
    std::cout << std::left << std::setw(20) << item.path << std::setw(54) << item.content
              << (found ? found->string() : std::string("missing")) << '\n';
  }
  // The count is cast because size() is unsigned.
  std::cout << content::DiscInventory().size() - static_cast<std::size_t>(missing) << " of "
            << content::DiscInventory().size() << " content files found\n";
  // Missing files show up in the report alone, not in the exit status.
  return 0;
}
