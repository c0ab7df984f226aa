#pragma once

#include <filesystem>

namespace varendal::disc {

// The sample disc's films: the intro "data1/GAME0.dat", the rooms film "data1/GAME1.dat"
// with its table "data2/data001", the reward films of both series in their packs, and the
// three character animations "data1/game5.avi" .. "game7.avi". Needs the display fonts.
void BuildFilms(const std::filesystem::path& disc);

}  // namespace varendal::disc
