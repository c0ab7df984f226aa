#pragma once

#include <filesystem>

namespace varendal::disc {

// Builds the sample disc into `folder` from the sources in this repository: the same
// inputs give the same bytes. Whatever the folder held before is replaced.
void BuildSampleDisc(const std::filesystem::path& folder);

}  // namespace varendal::disc
