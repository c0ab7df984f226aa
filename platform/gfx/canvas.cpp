#include "platform/gfx/canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace varendal::gfx {
namespace {

Rect BoundsOf(const Bitmap& bitmap) { return {0, 0, bitmap.width(), bitmap.height()}; }

// Modulo that stays in 0..n-1 for negative values too.
int Mod(int value, int n) {
  const int m = value % n;
  return m < 0 ? m + n : m;
}

std::size_t Count(int n) { return static_cast<std::size_t>(n); }

// How a source pixel lands on the target.
struct Copy {
  void Row(Pixel* to, const Pixel* from, int n) const { std::memcpy(to, from, Count(n) * sizeof(Pixel)); }
  void One(Pixel& to, Pixel from) const { to = from; }
};

struct Compose {
  const Pixel* transparent_color;

  void One(Pixel& to, Pixel from) const {
    if (transparent_color != nullptr && ((from ^ *transparent_color) & 0x00FFFFFFu) == 0) return;
    const Pixel alpha = from >> 24;
    if (alpha == 0xFF) {
      to = from;
    } else if (alpha != 0) {
      to = (to >> 24) == 0xFF ? BlendOverOpaque(to, from, alpha) : Blend(to, from);
    }
  }
  void Row(Pixel* to, const Pixel* from, int n) const {
    if (transparent_color != nullptr) {
      for (int i = 0; i < n; ++i) One(to[i], from[i]);
      return;
    }
    for (int i = 0; i < n; ++i) {
      const Pixel pixel = from[i];
      const Pixel alpha = pixel >> 24;
      if (alpha == 0xFF) {
        to[i] = pixel;
      } else if (alpha != 0) {
        to[i] = (to[i] >> 24) == 0xFF ? BlendOverOpaque(to[i], pixel, alpha) : Blend(to[i], pixel);
      }
    }
  }
};

// Maps `source_rect` of `source` onto `dest` (both already in bitmap coordinates for the
// target) and hands each pair of pixels to `op`, skipping whatever falls outside the source
// bitmap or outside `clip`.
template <typename Op>
void Transfer(Bitmap& target, const Rect& clip, const Rect& dest, const Bitmap& source, const Rect& source_rect,
              const Op& op) {
  if (dest.empty() || source_rect.empty() || source.empty()) return;
  if (dest.width == source_rect.width && dest.height == source_rect.height) {
    const int dx = dest.left - source_rect.left;
    const int dy = dest.top - source_rect.top;
    const Rect from = source_rect.Intersect(BoundsOf(source));
    const Rect area = dest.Intersect(clip).Intersect(from.Offset(dx, dy));
    if (area.empty()) return;
    for (int y = area.top; y < area.bottom(); ++y) {
      op.Row(target.row(y) + area.left, source.row(y - dy) + (area.left - dx), area.width);
    }
    return;
  }
  const Rect area = dest.Intersect(clip);
  if (area.empty()) return;
  // Nearest pixel: the source pixel under the centre of each target pixel; -1 = outside.
  const auto nearest = [](int i, int dest_size, int source_start, int source_size, int source_limit) {
    const auto offset = (2 * std::int64_t{i} + 1) * source_size / (2 * std::int64_t{dest_size});
    const int s = source_start + static_cast<int>(offset);
    return s >= 0 && s < source_limit ? s : -1;
  };
  std::vector<int> columns(Count(area.width));
  for (int x = area.left; x < area.right(); ++x) {
    columns[Count(x - area.left)] =
        nearest(x - dest.left, dest.width, source_rect.left, source_rect.width, source.width());
  }
  for (int y = area.top; y < area.bottom(); ++y) {
    const int sy = nearest(y - dest.top, dest.height, source_rect.top, source_rect.height, source.height());
    if (sy < 0) continue;
    Pixel* to = target.row(y) + area.left;
    const Pixel* from = source.row(sy);
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (columns[i] >= 0) op.One(to[i], from[columns[i]]);
    }
  }
}

}  // namespace

Pixel Blend(Pixel bottom, Pixel top) {
  const std::uint32_t a = AlphaOf(top);
  if (a == 0xFF) return top;
  if (a == 0) return bottom;
  const std::uint32_t bottom_alpha = AlphaOf(bottom);
  if (bottom_alpha == 0xFF) return BlendOverOpaque(bottom, top, a);
  // Over a translucent bottom: weights scaled by 255 so that the division comes last.
  const std::uint32_t top_weight = a * 255;
  const std::uint32_t bottom_weight = bottom_alpha * (255 - a);
  const std::uint32_t total = top_weight + bottom_weight;
  const auto mix = [&](std::uint32_t t, std::uint32_t b) {
    return static_cast<std::uint8_t>((t * top_weight + b * bottom_weight + total / 2) / total);
  };
  return MakePixel(mix(RedOf(top), RedOf(bottom)), mix(GreenOf(top), GreenOf(bottom)),
                   mix(BlueOf(top), BlueOf(bottom)), static_cast<std::uint8_t>((total + 127) / 255));
}

Canvas::Canvas(Bitmap& target) : Canvas(target, Point{}, BoundsOf(target)) {}

Canvas::Canvas(Bitmap& target, Point origin, Rect clip)
    : target_(target), origin_(origin), clip_(clip.Intersect(BoundsOf(target))) {}

void Canvas::CopyRect(const Rect& dest, const Bitmap& source, const Rect& source_rect) {
  Transfer(target_, clip_, dest.Offset(origin_.x, origin_.y), source, source_rect, Copy{});
}

void Canvas::Draw(int x, int y, const Bitmap& source, const Pixel* transparent_color) {
  StretchDraw({x, y, source.width(), source.height()}, source, transparent_color);
}

void Canvas::StretchDraw(const Rect& dest, const Bitmap& source, const Pixel* transparent_color) {
  Transfer(target_, clip_, dest.Offset(origin_.x, origin_.y), source, BoundsOf(source),
           Compose{transparent_color});
}

void Canvas::FillRect(const Rect& rect) {
  const Rect area = rect.Offset(origin_.x, origin_.y).Intersect(clip_);
  if (area.empty()) return;
  switch (brush.style) {
    case Brush::Style::kClear:
      return;
    case Brush::Style::kSolid:
      for (int y = area.top; y < area.bottom(); ++y) {
        Pixel* row = target_.row(y) + area.left;
        std::fill(row, row + area.width, brush.color);
      }
      return;
    case Brush::Style::kDiagCross:
      // The hatch lines repeat every 8 pixels of the bitmap itself, so that neighbouring
      // fills meet without a seam.
      for (int y = area.top; y < area.bottom(); ++y) {
        Pixel* row = target_.row(y);
        for (int x = area.left; x < area.right(); ++x) {
          if (Mod(x + y, 8) == 0 || Mod(x - y, 8) == 0) row[x] = brush.color;
        }
      }
      return;
  }
}

void Canvas::Rectangle(const Rect& rect) {
  if (rect.empty()) return;
  const bool outlined = pen.style != Pen::Style::kClear;
  const int w = std::max(1, pen.width);
  if (outlined) {
    // The outline is the pen's path inset so that its w x w squares stay inside the rect;
    // the clip makes sure of that for rects narrower than the pen.
    const Rect saved_clip = clip_;
    const Point saved_position = pen_position_;
    clip_ = clip_.Intersect(rect.Offset(origin_.x, origin_.y));
    const int near = w / 2;
    const int far = w - 1 - near;
    const int left = rect.left + near;
    const int top = rect.top + near;
    const int right = rect.right() - 1 - far;
    const int bottom = rect.bottom() - 1 - far;
    MoveTo(left, top);
    LineTo(right, top);
    LineTo(right, bottom);
    LineTo(left, bottom);
    LineTo(left, top);
    if (left == right && top == bottom) {  // a closed path of one point: the pen's square
      for (int y = clip_.top; y < clip_.bottom(); ++y) {
        std::fill(target_.row(y) + clip_.left, target_.row(y) + clip_.right(), pen.color);
      }
    }
    clip_ = saved_clip;
    pen_position_ = saved_position;
  }
  FillRect(outlined ? Rect{rect.left + w, rect.top + w, rect.width - 2 * w, rect.height - 2 * w} : rect);
}

void Canvas::MoveTo(int x, int y) {
  pen_position_ = {x, y};
  dot_phase_ = 0;
}

void Canvas::LineTo(int x, int y) {
  const Point from = pen_position_;
  pen_position_ = {x, y};
  if (pen.style == Pen::Style::kClear) return;
  const int w = std::max(1, pen.width);
  const int low = -(w / 2);
  const int dx = std::abs(x - from.x);
  const int dy = -std::abs(y - from.y);
  const int step_x = from.x < x ? 1 : -1;
  const int step_y = from.y < y ? 1 : -1;
  int error = dx + dy;
  int px = from.x;
  int py = from.y;
  // Bresenham; the end point is left out, so joined lines plot their corners once.
  while (px != x || py != y) {
    // A dotted pen is on for w points and off for w, counted from the last MoveTo.
    const bool on = pen.style != Pen::Style::kDot || dot_phase_ < w;
    if (pen.style == Pen::Style::kDot) dot_phase_ = (dot_phase_ + 1) % (2 * w);
    if (on) {
      for (int oy = low; oy < low + w; ++oy) {
        for (int ox = low; ox < low + w; ++ox) Plot(px + ox, py + oy, pen.color);
      }
    }
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      px += step_x;
    }
    if (twice <= dx) {
      error += dx;
      py += step_y;
    }
  }
}

void Canvas::SetPixel(int x, int y, Pixel color) { Plot(x, y, color); }

void Canvas::TextOut(int x, int y, std::string_view text) {
  if (brush.style == Brush::Style::kSolid) FillRect({x, y, TextWidth(text), TextHeight()});
  if (fonts != nullptr) fonts->DrawText(target_, clip_, origin_.x + x, origin_.y + y, font, text);
}

int Canvas::TextWidth(std::string_view text) { return fonts != nullptr ? fonts->TextWidth(font, text) : 0; }

int Canvas::TextHeight() { return fonts != nullptr ? fonts->LineHeight(font) : 0; }

void Canvas::Plot(int x, int y, Pixel color) {
  const int bx = origin_.x + x;
  const int by = origin_.y + y;
  if (clip_.Contains(bx, by)) target_.set(bx, by, color);
}

}  // namespace varendal::gfx
