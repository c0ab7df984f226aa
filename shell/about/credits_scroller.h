#pragma once

#include <vector>

namespace varendal::shell::about {

// The credits screen's six line labels, from the top label down.
inline constexpr int kCreditLabels = 6;

// The line scroller: every step moves the list up by one line, so that the top label shows
// the next line; after the last line has reached the top label alone, the list starts again
// from its first line.
class LineScroller {
 public:
  explicit LineScroller(int line_count) : LineCount(line_count) {}

  void Step();
  // The index of the line that label `label` (0 for the top one) shows, or -1 when the
  // label is empty because the list has ended above it.
  int LineOf(int label) const;

  int top_line() const { return TopLine; }
  int line_count() const { return LineCount; }

 private:
  int TopLine = -1;  // no line shown before the first step
  int LineCount;
};

// One column of the strip copied onto the strip area: from x = source_x of the strip to
// x = dest_x of the area, `width` pixels wide and the strip's height.
struct ColumnCopy {
  int source_x;
  int dest_x;
  int width;
  friend bool operator==(const ColumnCopy&, const ColumnCopy&) = default;
};

// The strip scroller: the strip is a ring of 250 columns of equal width; every step draws 83
// of them side by side onto the strip area, one column further back in the ring than the
// step before, so that the strip moves to the right by one column a step.
class StripScroller {
 public:
  static constexpr int kColumns = 250;
  static constexpr int kColumnsPerStep = 83;

  explicit StripScroller(int strip_width) : column_width_(strip_width / kColumns) {}

  // Back to the start (the screen does it each time it is activated).
  void Restart() { StripColumn = kColumns; }
  // The copies of one step, in the order they are made: the area's last column first.
  std::vector<ColumnCopy> Step();

  int strip_column() const { return StripColumn; }
  int column_width() const { return column_width_; }

 private:
  int StripColumn = kColumns;
  int column_width_;
};

}  // namespace varendal::shell::about
