#include "tools/disc/art/game_art.h"

namespace varendal::disc {

void BuildGameArt(const std::filesystem::path&) {}

}  // namespace varendal::disc
