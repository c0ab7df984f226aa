#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/rect.h"

namespace varendal::ui {

// The parts of the desktop that changed since they were last composed: a few rectangles,
// clipped to the desktop. Two rectangles whose common bounding box is not much larger than
// what they cover together (one inside the other, much overlap, neighbours along an edge)
// become that box; past kMostRects the pair that wastes least in its box is merged.
// Rectangles may still overlap a little; composing a part twice gives the same pixels.
class DirtyArea {
 public:
  static constexpr std::size_t kMostRects = 8;

  explicit DirtyArea(const gfx::Rect& bounds) : bounds_(bounds) {}

  void Add(const gfx::Rect& rect);
  void AddAll() { rects_.assign(1, bounds_); }
  void Clear() { rects_.clear(); }
  bool empty() const { return rects_.empty(); }
  const std::vector<gfx::Rect>& rects() const { return rects_; }

 private:
  void MergeCheapestPair();

  gfx::Rect bounds_;
  std::vector<gfx::Rect> rects_;
};

// The pixels of a rectangle (0 for an empty one).
std::int64_t AreaOf(const gfx::Rect& rect);
// The smallest rectangle holding both.
gfx::Rect BoundingBox(const gfx::Rect& a, const gfx::Rect& b);
// What is left of `from` outside `hole`: at most four rectangles that do not overlap.
std::vector<gfx::Rect> Subtract(const gfx::Rect& from, const gfx::Rect& hole);

}  // namespace varendal::ui
