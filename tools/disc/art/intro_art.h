#pragma once

#include <filesystem>

namespace varendal::disc {

// The intro's picture "art/TFFLIC/Image1.png", 640x433: the menu's evening scene, darkened,
// with a gold frame around the film's panel (320x240 at 161,120). Needs the display fonts.
void BuildIntroArt(const std::filesystem::path& disc);

}  // namespace varendal::disc
