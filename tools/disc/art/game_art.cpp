#include "tools/disc/art/game_art.h"

#include "tools/disc/art/game1_art.h"

namespace varendal::disc {

void BuildGameArt(const std::filesystem::path& disc) { BuildGame1Art(disc); }

}  // namespace varendal::disc
