#pragma once

#include <filesystem>
#include <string>

#include "app/sample_disc_location.h"
#include "content/content_store.h"
#include "content/number_table.h"
#include "content/scratch_location.h"
#include "platform/sys/disc.h"

// Driver scripts that take the program on the sample disc to its screens, for the tests that
// start it as a process.
namespace varendal::testing {

// Escape on the intro: the menu is up from 200 ms.
inline constexpr const char* kSkipIntro = "wait 100\nkey Escape\nwait 100\n";
// Menu entry 1, the clone-and-jump duel, which loads a board picture as it opens.
inline constexpr const char* kOpenEntry1 = "click 454 63\nwait 1500\n";
// The duel's new-game hot spot: a new picture each time.
inline constexpr const char* kNewGame = "click 53 205\nwait 100\n";

// From the menu to the film prompt: one player, the way to room 5 at hard (which asks its
// questions in table order), then eleven right answers of the sample disc's set 45. The
// prompt is open at the end; "click 265 287" watches the film.
inline std::string ToTheFilmPrompt() {
  std::string script =
      "click 74 89\nwait 1200\nclick 390 148\ntype lpl]\nclick 415 326\nwait 100\n"
      "click 609 460\nwait 6000\nclick 609 460\nwait 6000\n"
      "click 370 460\nwait 50\nclick 150 294\nwait 50\nclick 360 358\nwait 1000\n";
  const sys::Disc disc({app::SampleDiscLocation()});
  const content::ScratchLocation scratch;
  const content::NumberTable table = content::ContentStore(disc, scratch).LoadNumberTable("data2\\data045");
  constexpr int kButtonY[] = {0, 269, 323, 376};
  for (int k = 1; k <= 11; ++k) {
    script += "click 607 ";
    script += std::to_string(kButtonY[table.RecordField(72, k, 9)]);
    script += k < 11 ? "\nwait 4100\n" : "\nwait 300\n";
  }
  return script;
}

inline constexpr const char* kWatchTheFilm = "click 265 287\n";
// The film screen's exit hot spot.
inline constexpr const char* kLeaveTheFilm = "click 441 358\n";

}  // namespace varendal::testing
