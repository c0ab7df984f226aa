#pragma once

#include <filesystem>

#include "tools/disc/art/lettering.h"

namespace varendal::disc {

// The artwork of the two score tables, drawn to the places of
// competition/score_table_layout.h: the one-player table ("art/TForm2/") and the two-player
// table ("art/TForm3/"), each a background Image1 with a dark plate under every count and
// name label, the room names beside the rows, the difficulty heads above the columns and
// the totals' row, and the exit pair out1/out2.
void BuildScoreTableArt(art::Lettering& lettering, const std::filesystem::path& one_player,
                        const std::filesystem::path& two_players);

}  // namespace varendal::disc
