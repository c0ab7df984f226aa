#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/disc/art/lettering.h"
#include "tools/disc/art/raster.h"

namespace varendal::disc::art {

// A name set into the width of a card, bold, at the largest size from `largest` down to
// kSmallest pixels that fits: on one line, or on two, broken at the space nearest its
// middle.
struct CardName {
  static constexpr int kSmallest = 10;

  std::vector<std::string> lines;  // UTF-8 in reading order, the first line on top
  int em = 0;
  double pitch = 0;  // from the middle of one line to the middle of the next

  double height() const { return static_cast<double>(lines.size()) * pitch; }
};

// Whether the name fits `width` on one line at the smallest size; a name without a space
// always goes on one line.
bool FitsOnOneLine(Lettering& lettering, std::string_view name, double width);
CardName SetCardName(Lettering& lettering, std::string_view name, bool two_lines, int largest, double width);

// The ink of the set name, its lines one under the other and each centred on cx, the whole
// centred on cy.
Mask CardNameInk(Lettering& lettering, const CardName& name, double cx, double cy);

}  // namespace varendal::disc::art
