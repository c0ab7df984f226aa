#pragma once

#include <filesystem>

namespace varendal::disc {

// The name field's three tables for the standard Arabic keyboard layout, "Arabic (101)":
// "data2\3.txt" (the letter record of every typed character 1 to 127), "data2\c2.txt" (each
// record's first and last form glyph index) and "data2\c1.txt" (the form glyphs).
void BuildShapingTables(const std::filesystem::path& disc);

}  // namespace varendal::disc
