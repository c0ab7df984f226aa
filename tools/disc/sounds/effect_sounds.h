#pragma once

#include <filesystem>

namespace varendal::disc {

// Writes "wave\waveN.wav" for every effect number the program plays.
void BuildEffectSounds(const std::filesystem::path& disc);

}  // namespace varendal::disc
