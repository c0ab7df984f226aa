#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace varendal::app {

struct Options {
  std::vector<std::filesystem::path> discs;  // --disc DIR, in the order given
  bool no_fallback = false;                  // --no-fallback: leave the sample disc out
  bool window = false;                       // --window: a plain window, not the full screen
  int scale = 0;                             // --scale N: a fixed whole factor (0: the largest that fits)
  bool drive = false;                        // --drive: the headless driver on standard input
  bool check = false;                        // --check: tell which folder serves each disc file
  bool mute = false;                         // --mute: no sound output
  std::optional<std::uint64_t> seed;         // --seed N
  std::filesystem::path record;              // --record FILE: write the window's input as a driver script
  std::filesystem::path log;                 // --log FILE: write the event log to FILE as well
  bool no_settings = false;                  // --no-settings: leave the user's settings file out
  bool help = false;
  bool version = false;
};

// Raises OptionsError with a message fit for the user.
struct OptionsError {
  std::string message;
};

Options ParseOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

// The disc folders to search: the --disc folders, then the sample disc unless left out.
std::vector<std::filesystem::path> DiscFolders(const Options& options, const std::filesystem::path& sample_disc);

}  // namespace varendal::app
