#pragma once

#include <filesystem>

namespace varendal::app {

// Where the sample disc lies: $VARENDAL_SAMPLE_DISC, else "sample-disc" beside the program,
// else the installed one (../share/varendal/sample-disc from the program), else the build
// tree's copy.
std::filesystem::path SampleDiscLocation();

}  // namespace varendal::app
