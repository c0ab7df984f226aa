/*
 * Keeps a short list of rectangles that covers every marked area within the bounds at little
 * needless drawing, and holds the rectangle arithmetic the compositor shares. Add clips a new
 * mark, merges it where that is cheap, then enforces the limit on the list's length. The
 * rectangles may overlap and may cover more than was marked.
 */
#include "platform/ui/dirty_area.h"

#include <algorithm>
#include <limits>

namespace varendal::ui {
namespace {

// What the common box of two rectangles covers beyond the two.
std::int64_t Waste(const gfx::Rect& a, const gfx::Rect& b) {
  const std::int64_t covered = AreaOf(a) + AreaOf(b) - AreaOf(a.Intersect(b));
  return AreaOf(BoundingBox(a, b)) - covered;
}

// Worth one box: the box is at most a quarter larger than what the two cover.
bool WorthMerging(const gfx::Rect& a, const gfx::Rect& b) {
  const std::int64_t covered = AreaOf(a) + AreaOf(b) - AreaOf(a.Intersect(b));
  // Two 10x10 squares side by side with a gap of 5 share a 25x10 box: waste 50, covered 200, and 4
  // * 50 <= 200 merges them. A gap of 6 gives 240 and keeps them apart.
  return 4 * Waste(a, b) <= covered;
}

}  // namespace

std::int64_t AreaOf(const gfx::Rect& rect) {
  return rect.empty() ? 0 : std::int64_t{rect.width} * std::int64_t{rect.height};
}

gfx::Rect BoundingBox(const gfx::Rect& a, const gfx::Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int left = std::min(a.left, b.left);
  const int top = std::min(a.top, b.top);
  return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

std::vector<gfx::Rect> Subtract(const gfx::Rect& from, const gfx::Rect& hole) {
  const gfx::Rect cut = from.Intersect(hole);
  if (cut.empty()) return {from};
  std::vector<gfx::Rect> left_over;
  const auto keep = [&](const gfx::Rect& r) {
    if (!r.empty()) left_over.push_back(r);
  };
  // The bands above and below take the full width and the sides only the height of the cut, so no
  // two pieces overlap. Cutting {20, 30, 40, 50} out of {0, 0, 100, 100} leaves 3000 + 2000 + 1000
  // + 2000 = 8000 pixels.
  keep({from.left, from.top, from.width, cut.top - from.top});                 // above
  keep({from.left, cut.bottom(), from.width, from.bottom() - cut.bottom()});  // below
  keep({from.left, cut.top, cut.left - from.left, cut.height});               // left
  keep({cut.right(), cut.top, from.right() - cut.right(), cut.height});       // right
  return left_over;
}

void DirtyArea::Add(const gfx::Rect& rect) {
  gfx::Rect next = rect.Intersect(bounds_);
  if (next.empty()) return;
  // A merged box may now be worth merging with another one: look again until none is.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = rects_.begin(); it != rects_.end(); ++it) {
      if (!WorthMerging(*it, next)) continue;
      next = BoundingBox(*it, next);
      // Erasing invalidates the iterator, so the scan starts over; each merge shortens the list,
      // so this ends.
      rects_.erase(it);
      merged = true;
      break;
    }
  }
  rects_.push_back(next);
  while (rects_.size() > kMostRects) MergeCheapestPair();
}

// Needs at least two rectangles. On a tie the pair found first is kept.
void DirtyArea::MergeCheapestPair() {
  std::size_t best_a = 0;
  std::size_t best_b = 1;
  std::int64_t least = std::numeric_limits<std::int64_t>::max();
  for (std::size_t a = 0; a < rects_.size(); ++a) {
    for (std::size_t b = a + 1; b < rects_.size(); ++b) {
      const std::int64_t waste = Waste(rects_[a], rects_[b]);
      if (waste < least) {
        least = waste;
        best_a = a;
        best_b = b;
      }
    }
  }
  rects_[best_a] = BoundingBox(rects_[best_a], rects_[best_b]);
  // best_b is greater than best_a, so erasing it does not move the merged box.
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best_b));
}

}  // namespace varendal::ui
