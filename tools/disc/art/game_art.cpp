#include "tools/disc/art/game_art.h"

#include "tools/disc/art/drop_line_art.h"
#include "tools/disc/art/game1_art.h"
#include "tools/disc/art/game3_art.h"
#include "tools/disc/art/game5_art.h"
#include "tools/disc/art/game6_art.h"
#include "tools/disc/art/game8_art.h"
#include "tools/disc/art/game9_art.h"

namespace varendal::disc {

void BuildGameArt(const std::filesystem::path& disc) {
  BuildGame1Art(disc);
  BuildGame3Art(disc);
  BuildGame5Art(disc);
  BuildGame6Art(disc);
  BuildGame8Art(disc);
  BuildGame9Art(disc);
  BuildDropLineArt(disc);
}

}  // namespace varendal::disc
