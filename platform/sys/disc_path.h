#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varendal::sys {

// The components of a path as the program writes it ("data1\data016.dat", "wave/wave97.wav").
// Backslashes and slashes both separate. A path that is empty, absolute, carries a drive
// letter or has an empty, "." or ".." component would leave the disc folder: ContentError.
std::vector<std::string> SplitDiscPath(std::string_view path);

// The form names are compared in: ASCII lower case, without an ISO 9660 version suffix
// (";1") and without the lone trailing dot such media give names that have no extension.
std::string FoldDiscName(std::string_view name);

}  // namespace varendal::sys
