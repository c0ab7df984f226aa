#pragma once

#include <filesystem>

namespace varendal::disc {

// The cipher puzzle's two tables: "data2\data017", the codes of its 33 symbols, and
// "data2\data018", the key map: field c is the letter code that character code c types on
// the Arabic layout (1 to 127, 0 for nothing).
void BuildCipherTables(const std::filesystem::path& disc);

}  // namespace varendal::disc
