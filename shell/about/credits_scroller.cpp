/*
 * Works out which list line each label shows and which strip columns go where, with no drawing of
 * its own.
 */
#include "shell/about/credits_scroller.h"

namespace varendal::shell::about {

void LineScroller::Step() {
  ++TopLine;
  if (TopLine >= LineCount) TopLine = 0;
}

int LineScroller::LineOf(int label) const {
  if (TopLine < 0) return -1;
  const int line = TopLine + label;
  return line < LineCount ? line : -1;
}

std::vector<ColumnCopy> StripScroller::Step() {
  std::vector<ColumnCopy> copies;
  copies.reserve(kColumnsPerStep);
  for (int b = kColumnsPerStep; b >= 1; --b) {
    --StripColumn;
    if (StripColumn <= 0) StripColumn = kColumns - 1;
    copies.push_back({column_width_ * (StripColumn % kColumns), column_width_ * (b - 1), column_width_});
  }
  // The next step starts one column further back than this one did.
  if (StripColumn <= 167) {
    StripColumn += 82;
  } else {
    StripColumn -= 167;
  }
  return copies;
}

}  // namespace varendal::shell::about
