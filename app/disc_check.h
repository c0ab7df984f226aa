#pragma once

#include <iosfwd>

#include "platform/sys/disc.h"

namespace varendal::app {

// Prints, for every content file of a disc, the folder that serves it or "missing".
void PrintDiscCheck(const sys::Disc& disc, std::ostream& out);

}  // namespace varendal::app
