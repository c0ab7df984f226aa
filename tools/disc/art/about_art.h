#pragma once

#include <filesystem>

namespace varendal::disc {

// The about screens' artwork: the about-the-program picture ("art/Tfrm22/"), the
// about-the-series background with the lit look of its credits button ("art/Tfrm24/") and
// the credits screen's background with its 1500x60 strip of the games' emblems
// ("art/Tfabout/"), each with its exit pair. Needs the display fonts.
void BuildAboutArt(const std::filesystem::path& disc);

}  // namespace varendal::disc
