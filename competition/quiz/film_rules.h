#pragma once

#include <filesystem>
#include <string_view>

namespace varendal::competition {

// The film series of a FilmSeries setting: 1 for 1, 2 for 2 or 3, 0 for anything else (no
// series: no block of ten is counted and no film offered).
int FilmSeriesOf(int film_series_setting);

// The films of a series: 26 in series 1, 27 in series 2. A film is offered only while the
// film counter is below this.
int FilmCount(int series);

// The pack that holds film `number` of `series` ("data1\data002.dat" for series 1, films
// 1-9). Throws std::out_of_range for a series or number that does not exist.
std::string_view FilmPack(int series, int number);

// The message text of the film prompt's line for a series (1 or 2) and film slot (0 for one
// player, 1 or 2 for the answering player of two): 31, 34, 35 for series 1, 32, 36, 37 for
// series 2. Throws std::out_of_range otherwise.
int FilmPromptText(int series, int slot);
// The message text of the film prompt's heading.
inline constexpr int kFilmPromptHeadingText = 38;

// The rule of the original system for an installed MPEG film driver, over its Windows
// directory `windows_dir`: system.Ini's key "MPEGVideo" of section "mci" is exactly
// "mciqtz.drv" and both system\mciqtz32.dll and system\mciqtz.drv exist, or else
// system32\mciqtz32.dll exists. File names are matched without regard to case, as there.
// This platform plays films with FFmpeg instead (platform/media/film_support.h).
bool FilmDriverAvailable(const std::filesystem::path& windows_dir);

}  // namespace varendal::competition
