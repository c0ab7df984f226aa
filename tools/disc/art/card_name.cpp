/*
 * Sets a name in bold within a card's width and turns it into ink. SetCardName splits the name
 * when two lines are asked for, then takes size and pitch from the widest line. CardNameInk
 * renders those lines in the same bold face and merges their masks into one. FitsOnOneLine
 * measures at the smallest size, the last resort before a name needs two lines.
 */
#include "tools/disc/art/card_name.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace varendal::disc::art {
namespace {

// The space of `name` nearest its middle, or npos.
std::size_t MiddleSpace(std::string_view name) {
  const std::size_t middle = name.size() / 2;
  const auto off = [middle](std::size_t i) { return i > middle ? i - middle : middle - i; };
  std::size_t best = std::string_view::npos;
  for (std::size_t at = name.find(' '); at != std::string_view::npos; at = name.find(' ', at + 1)) {
    // The strict comparison keeps the earlier space on a tie. Positions count bytes: "ab cd ef"
    // has size 8 and middle 4, so the space at 5, one away, beats the one at 2.
    if (best == std::string_view::npos || off(at) < off(best)) best = at;
  }
  return best;
}

// Both masks in one, over the box that holds them.
Mask Merged(const Mask& a, const Mask& b) {
  // An empty mask must not take part in the union, or its box would stretch the result to wherever
  // that box happens to lie.
  if (a.area.empty()) return b;
  if (b.area.empty()) return a;
  Mask m;
  const int left = std::min(a.area.left, b.area.left), top = std::min(a.area.top, b.area.top);
  const int right = std::max(a.area.right(), b.area.right()), bottom = std::max(a.area.bottom(), b.area.bottom());
  m.area = {left, top, right - left, bottom - top};
  m.cover.reserve(static_cast<std::size_t>(m.area.width) * static_cast<std::size_t>(m.area.height));
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) m.cover.push_back(std::max(a.at(x, y), b.at(x, y)));
  }
  return m;
}

}  // namespace

bool FitsOnOneLine(Lettering& lettering, std::string_view name, double width) {
  return MiddleSpace(name) == std::string_view::npos || lettering.InkWidth(name, CardName::kSmallest, true) <= width;
}

CardName SetCardName(Lettering& lettering, std::string_view name, bool two_lines, int largest, double width) {
  CardName set;
  const std::size_t space = MiddleSpace(name);
  if (two_lines && space != std::string_view::npos) {
    set.lines = {std::string(name.substr(0, space)), std::string(name.substr(space + 1))};
  } else {
    set.lines = {std::string(name)};
  }
  // The size is the one that the widest line fits at.
  const auto wider = [&](const std::string& a, const std::string& b) {
    return lettering.InkWidth(a, largest, true) < lettering.InkWidth(b, largest, true);
  };
  const std::string& widest = *std::max_element(set.lines.begin(), set.lines.end(), wider);
  set.em = lettering.FittingEm(widest, largest, CardName::kSmallest, true, width);
  // The letters that rise far above a line and those that fall far below it seldom meet.
  set.pitch = std::round(set.em * 0.9);
  return set;
}

Mask CardNameInk(Lettering& lettering, const CardName& name, double cx, double cy) {
  Mask ink;
  // Half the span of the line centres goes above cy: two lines at em 20 have pitch 18, so around
  // cy 50 they sit at 41 and 59.
  const double first = cy - (static_cast<double>(name.lines.size()) - 1) * name.pitch / 2;
  for (std::size_t i = 0; i < name.lines.size(); ++i) {
    ink = Merged(ink, lettering.Ink(name.lines[i], name.em, true, cx, first + static_cast<double>(i) * name.pitch));
  }
  return ink;
}

}  // namespace varendal::disc::art
