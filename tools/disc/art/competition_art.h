#pragma once

#include <filesystem>

namespace varendal::disc {

// The artwork of the competition's screens, drawn to the places of
// competition/competition_layout.h: the player-count screen ("art/Tlab11/"), the rooms
// hub's button bar ("art/TForm1/"), the difficulty screen ("art/TForm4/"), the two name
// screens ("art/Tsear/", "art/Tsear2/"), each background with its lit pictures, which are
// the background itself with the buttons lit inside their own rectangles; the one-player
// and two-player question screens ("art/TFRM12/", "art/TFRM122/") and the reward films'
// prompt and screen ("art/Tfvidiob/", "art/TFvidio/"). Needs the display fonts in the disc folder.
void BuildCompetitionArt(const std::filesystem::path& disc);

}  // namespace varendal::disc
