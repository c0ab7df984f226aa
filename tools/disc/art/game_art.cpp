/*
 * Runs fourteen screen builders one after another on the same disc folder. Builders 6 to 9 each
 * open their own lettering from that folder and create their own subfolder before writing, so what
 * passes between them is the disc path and no pictures in memory.
 */
#include "tools/disc/art/game_art.h"

#include "tools/disc/art/drop_line_art.h"
#include "tools/disc/art/game1_art.h"
#include "tools/disc/art/game2_art.h"
#include "tools/disc/art/game10_art.h"
#include "tools/disc/art/game13_art.h"
#include "tools/disc/art/game14_art.h"
#include "tools/disc/art/game15_art.h"
#include "tools/disc/art/game3_art.h"
#include "tools/disc/art/game4_art.h"
#include "tools/disc/art/game5_art.h"
#include "tools/disc/art/game6_art.h"
#include "tools/disc/art/game7_art.h"
#include "tools/disc/art/game8_art.h"
#include "tools/disc/art/game9_art.h"

namespace varendal::disc {

void BuildGameArt(const std::filesystem::path& disc) {
  BuildGame1Art(disc);
  BuildGame2Art(disc);
  BuildGame3Art(disc);
  BuildGame4Art(disc);
  BuildGame5Art(disc);
  BuildGame6Art(disc);
  BuildGame7Art(disc);
  BuildGame8Art(disc);
  BuildGame9Art(disc);
  BuildGame10Art(disc);
  BuildDropLineArt(disc);
  BuildGame13Art(disc);
  BuildGame14Art(disc);
  BuildGame15Art(disc);
}

}  // namespace varendal::disc
