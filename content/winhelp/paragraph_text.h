#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varendal::content::winhelp {

// What stands for a tab in a line, and between the cells of a table's row: the viewer draws
// lines right-aligned, without tab stops, so a gap of spaces keeps the pieces apart.
inline constexpr std::string_view kTabGap = "    ";
inline constexpr std::string_view kCellGap = "      ";

// The lines of a display record (0x20) or a table record (0x23) of |TOPIC. `layout` is the
// record's LinkData1 after the paragraph's size and character count; `strings` its LinkData2,
// decompressed: NUL-ended strings, one before each formatting command of the layout.
//
// The layout: for a table the column count, its kind (0 and 2 with a minimum width), each
// column's gap and width; then the paragraph info (two bytes, an id, the flags saying which
// of spacing, indents, border and tab stops follow) and the formatting commands up to 0xFF,
// for a table once for each cell after the cell's column number, until column -1.
//
// A line break (0x81) and a paragraph's end (0x82) start a new line; a tab (0x83) is
// kTabGap; a font change, a hotspot's start and end and a macro keep the text running on one
// line; a picture is left out. A table's row (its cells up to one whose column does not come
// after the one before) is one line, the cells apart by kCellGap, a cell's own line breaks a
// space. Raises ContentError naming `file` and `what` for a command it does not know, an
// argument past the layout, or a cell past the table's columns.
std::vector<std::string> ParagraphLines(std::uint8_t type, std::string_view layout, std::string_view strings,
                                        const std::string& file, const std::string& what);

}  // namespace varendal::content::winhelp
