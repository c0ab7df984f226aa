#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace varendal::disc {

// A pack of JPEG pictures as the picture games read it: picture n (from 1) is resource
// "L" + n with at least three digits (L001) of type "jpg", its byte count the string under
// id n. The folder is made if need be.
void WritePicturePack(const std::filesystem::path& file, std::vector<std::vector<std::uint8_t>> jpegs);

}  // namespace varendal::disc
