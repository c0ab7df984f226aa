/*
 * Answers questions about the reward films: the series a setting selects, its film count, the pack
 * and prompt text of a film, and whether a Windows directory holds a film driver. The first four
 * are plain lookups without state. FilmSeriesOf gives 0 for no series, which FilmCount, FilmPack
 * and FilmPromptText reject by throwing, so callers test for 0 first. The driver check reads the
 * disk: FindFile walks a path with FindEntry, and IniValue reads one setting from the file found.
 */
#include "competition/quiz/film_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace varendal::competition {
namespace {

struct FilmPackRange {
  int series;
  int last_film;
  std::string_view pack;
};

// Rows of a series stand in ascending order of last_film, because FilmPack takes the first row
// that reaches the number: film 12 of series 1 passes the row ending at 9 and stops at the one
// ending at 18. The last row of a series must end at its FilmCount.
constexpr std::array<FilmPackRange, 8> kFilmPacks{{
    {1, 9, "data1\\data002.dat"},
    {1, 18, "data1\\data003.dat"},
    {1, 26, "data1\\data004.dat"},
    {2, 5, "data1\\data020.dat"},
    {2, 10, "data1\\data021.dat"},
    {2, 15, "data1\\data022.dat"},
    {2, 21, "data1\\data023.dat"},
    {2, 27, "data1\\data024.dat"},
}};

bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // tolower is undefined for negative char values, so bytes above 127 go through unsigned char
    // first.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The entry of `dir` named `name` without regard to case, or an empty path.
std::filesystem::path FindEntry(const std::filesystem::path& dir, std::string_view name) {
  std::error_code error;
  // An error ends the search just as the end of the directory does, so a missing or unreadable
  // directory gives the empty path and no exception.
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    if (SameLetters(it->path().filename().string(), name)) return it->path();
  }
  return {};
}

// The file at `relative` (folders separated by '/') under `dir`, every name matched
// without regard to case, or an empty path.
std::filesystem::path FindFile(const std::filesystem::path& dir, std::string_view relative) {
  std::filesystem::path found = dir;
  while (!relative.empty()) {
    const std::size_t slash = relative.find('/');
    // Without a slash the length is npos and substr takes the whole rest, which makes this the
    // last step.
    found = FindEntry(found, relative.substr(0, slash));
    if (found.empty()) return {};
    relative = slash == std::string_view::npos ? std::string_view{} : relative.substr(slash + 1);
  }
  std::error_code error;
  return std::filesystem::is_regular_file(found, error) ? found : std::filesystem::path{};
}

// The value of `key` in `section` of an initialization file, names without regard to case;
// `fallback` when the file, the section or the key is missing.
std::string IniValue(const std::filesystem::path& file, std::string_view section, std::string_view key,
                     std::string fallback) {
  if (file.empty()) return fallback;
  std::ifstream in(file, std::ios::binary);
  bool in_section = false;
  for (std::string line; std::getline(in, line);) {
    const std::string_view text = Trimmed(line);
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
      in_section = SameLetters(Trimmed(text.substr(1, text.size() - 2)), section);
      continue;
    }
    const std::size_t equals = text.find('=');
    // Only the first equals sign separates key from value, so the value may contain others. The
    // first matching key wins.
    if (in_section && equals != std::string_view::npos && SameLetters(Trimmed(text.substr(0, equals)), key)) {
      return std::string(Trimmed(text.substr(equals + 1)));
    }
  }
  return fallback;
}

}  // namespace

int FilmSeriesOf(int film_series_setting) {
  if (film_series_setting == 1) return 1;
  if (film_series_setting == 2 || film_series_setting == 3) return 2;
  return 0;
}

int FilmCount(int series) {
  if (series == 1) return 26;
  if (series == 2) return 27;
  throw std::out_of_range("no film series " + std::to_string(series));
}

std::string_view FilmPack(int series, int number) {
  // A number of 0 or less would otherwise satisfy the comparison with last_film and get the first
  // pack of the series.
  if (number >= 1) {
    for (const FilmPackRange& range : kFilmPacks) {
      if (range.series == series && number <= range.last_film) return range.pack;
    }
  }
  throw std::out_of_range("no film " + std::to_string(number) + " in series " + std::to_string(series));
}

int FilmPromptText(int series, int slot) {
  static constexpr std::array<std::array<int, 3>, 2> kTexts{{{31, 34, 35}, {32, 36, 37}}};
  if (series < 1 || series > 2 || slot < 0 || slot > 2) {
    throw std::out_of_range("no film prompt for series " + std::to_string(series) + ", slot " + std::to_string(slot));
  }
  return kTexts[static_cast<std::size_t>(series - 1)][static_cast<std::size_t>(slot)];
}

bool FilmDriverAvailable(const std::filesystem::path& windows_dir) {
  const std::string driver = IniValue(FindFile(windows_dir, "system.Ini"), "mci", "MPEGVideo", "0");
  // The setting is compared with regard to case, unlike the file names. The fallback "0" cannot
  // match, so a missing file, section or key goes on to the system32 test, as does a missing
  // driver file.
  if (driver == "mciqtz.drv" && !FindFile(windows_dir, "system/mciqtz32.dll").empty() &&
      !FindFile(windows_dir, "system/mciqtz.drv").empty()) {
    return true;
  }
  return !FindFile(windows_dir, "system32/mciqtz32.dll").empty();
}

}  // namespace varendal::competition
