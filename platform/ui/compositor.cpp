/*
 * Redraws the marked parts of the desktop bitmap in software. Compose walks the marked rectangles;
 * for each, ComposePart goes down through the forms to find the pieces each one shows, then back
 * up to paint them, and PaintControl recurses into the children with a clip that can only shrink.
 * Finished rectangles pass from dirty_ to unshown_, where they wait for Shown.
 */
#include "platform/ui/compositor.h"

#include <algorithm>
#include <utility>

#include "platform/gfx/canvas.h"
#include "platform/ui/form.h"

namespace varendal::ui {
namespace {

constexpr gfx::Pixel kBlack = gfx::MakePixel(0, 0, 0);

std::uint64_t Pixels(const gfx::Rect& rect) { return static_cast<std::uint64_t>(AreaOf(rect)); }

}  // namespace

Compositor::Compositor(gfx::FontRenderer& fonts, int width, int height)
    : fonts_(fonts), desktop_(width, height, kBlack), dirty_({0, 0, width, height}), unshown_({0, 0, width, height}) {
  dirty_.AddAll();
}

bool Compositor::Compose(const Forms& forms, const ToolTip& tip) {
  if (dirty_.empty()) return false;
  // Comes after the empty check, so even full composition draws nothing while nothing is marked.
  if (full_) dirty_.AddAll();
  ++stats_.compositions;
  // Paint must not mark areas during this walk: a mark could alter the list being walked, and
  // Clear below would drop it.
  for (const gfx::Rect& part : dirty_.rects()) {
    ComposePart(forms, tip, part);
    unshown_.Add(part);
  }
  dirty_.Clear();
  return true;
}

gfx::Bitmap Compositor::ComposeFromScratch(const Forms& forms, const ToolTip& tip) {
  // PaintControl counts its pixels in stats_, so the figures are saved here and put back at the
  // end.
  const Stats kept = stats_;
  gfx::Bitmap picture(desktop_.width(), desktop_.height(), kBlack);
  const gfx::Rect all{0, 0, desktop_.width(), desktop_.height()};
  for (const auto& form : forms) {
    if (form->visible()) PaintControl(picture, *form, {form->left(), form->top()}, all);
  }
  if (!tip.text.empty()) PaintToolTip(tip, picture, all, fonts_);
  stats_ = kept;
  return picture;
}

void Compositor::ComposePart(const Forms& forms, const ToolTip& tip, const gfx::Rect& part) {
  // From the top form down, the pieces of the part that each form shows; an opaque form
  // hides what lies beneath it, so the forms below draw only in the pieces left over.
  std::vector<gfx::Rect> open{part};
  std::vector<std::pair<const Form*, std::vector<gfx::Rect>>> shown;  // top first
  for (auto it = forms.rbegin(); it != forms.rend() && !open.empty(); ++it) {
    const Form& form = **it;
    if (!form.visible()) continue;
    std::vector<gfx::Rect> pieces;
    for (const gfx::Rect& piece : open) {
      const gfx::Rect inside = piece.Intersect(form.bounds());
      if (!inside.empty()) pieces.push_back(inside);
    }
    if (pieces.empty()) continue;
    // With the part {0, 0, 100, 100} and an opaque top form at {50, 0, 50, 100}, that form gets
    // its half and {0, 0, 50, 100} stays open for the forms below. A form that is not opaque
    // leaves the open pieces as they are, so what lies beneath it is drawn too.
    if (!full_ && form.opaque()) {
      std::vector<gfx::Rect> left_over;
      for (const gfx::Rect& piece : open) {
        for (const gfx::Rect& rest : Subtract(piece, form.bounds())) left_over.push_back(rest);
      }
      open = std::move(left_over);
    }
    shown.emplace_back(&form, std::move(pieces));
  }
  if (full_) {
    FillBlack(desktop_, part);
  } else {
    for (const gfx::Rect& bare : open) FillBlack(desktop_, bare);
  }
  // The list is top first; walking it in reverse lets each form paint over those beneath it.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    const Form& form = *it->first;
    for (const gfx::Rect& piece : it->second) PaintControl(desktop_, form, {form.left(), form.top()}, piece);
  }
  if (!tip.text.empty()) PaintToolTip(tip, desktop_, part, fonts_);
}

void Compositor::FillBlack(gfx::Bitmap& target, const gfx::Rect& rect) {
  const gfx::Rect area = rect.Intersect({0, 0, target.width(), target.height()});
  for (int y = area.top; y < area.bottom(); ++y) std::fill_n(target.row(y) + area.left, area.width, kBlack);
  stats_.pixels += Pixels(area);
}

void Compositor::PaintControl(gfx::Bitmap& target, const Control& control, gfx::Point origin, const gfx::Rect& clip) {
  const gfx::Rect area = gfx::Rect{origin.x, origin.y, control.width(), control.height()}.Intersect(clip);
  if (area.empty()) return;
  stats_.pixels += Pixels(area);
  gfx::Canvas canvas(target, origin, area);
  canvas.fonts = &fonts_;
  const_cast<Control&>(control).Paint(canvas);

  gfx::Point client_origin = origin;
  gfx::Rect client_clip = area;
  // ClientRect is already in desktop coordinates, so it replaces the origin; adding it would count
  // the form's position twice.
  if (const auto* form = dynamic_cast<const Form*>(&control)) {
    const gfx::Rect client = form->ClientRect();
    client_origin = {client.left, client.top};
    client_clip = client.Intersect(area);
  }
  // Two passes put windowed children over graphic ones without reordering the list; within a pass
  // the list order decides. A hidden child is skipped with its whole subtree.
  for (bool windowed : {false, true}) {
    for (const auto& child : control.children()) {
      if (child->windowed() != windowed || !child->visible()) continue;
      PaintControl(target, *child, {client_origin.x + child->left(), client_origin.y + child->top()}, client_clip);
    }
  }
}

}  // namespace varendal::ui
