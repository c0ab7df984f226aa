#pragma once

#include <algorithm>

namespace varendal::gfx {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// left, top, width, height, as the toolkit's controls give their bounds.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int right() const { return left + width; }    // one past the last column
  int bottom() const { return top + height; }   // one past the last row
  bool empty() const { return width <= 0 || height <= 0; }
  bool Contains(int x, int y) const { return x >= left && y >= top && x < right() && y < bottom(); }
  Rect Offset(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
  Rect Intersect(const Rect& o) const {
    const int l = std::max(left, o.left);
    const int t = std::max(top, o.top);
    const int r = std::min(right(), o.right());
    const int b = std::min(bottom(), o.bottom());
    return {l, t, std::max(0, r - l), std::max(0, b - t)};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace varendal::gfx
