#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/font_spec.h"
#include "platform/gfx/rect.h"
#include "platform/ui/dirty_area.h"
#include "platform/ui/tool_tip.h"

namespace varendal::ui {

class Control;
class Form;

// The desktop's picture: the visible forms, back to front, over black, and the tool tip on
// top, composed in software into one 640x480 bitmap. Only the parts marked as changed are
// composed again, each from nothing; in each part, the forms beneath an opaque form are not
// drawn where it lies. What was composed is kept until it has been shown.
class Compositor {
 public:
  using Forms = std::vector<std::unique_ptr<Form>>;

  struct Stats {
    std::uint64_t compositions = 0;  // the compositions that composed anything
    std::uint64_t pixels = 0;        // pixels drawn: the black ground and every control's part
  };

  Compositor(gfx::FontRenderer& fonts, int width, int height);

  void Invalidate() { dirty_.AddAll(); }
  void InvalidateArea(const gfx::Rect& area) { dirty_.Add(area); }
  bool dirty() const { return !dirty_.empty(); }

  // Composes the changed parts; returns whether there were any.
  bool Compose(const Forms& forms, const ToolTip& tip);
  // The whole desktop from nothing with every visible form, into a picture of its own.
  gfx::Bitmap ComposeFromScratch(const Forms& forms, const ToolTip& tip);

  const gfx::Bitmap& desktop() const { return desktop_; }
  // The parts composed since the last call of Shown.
  const std::vector<gfx::Rect>& unshown() const { return unshown_.rects(); }
  void Shown() { unshown_.Clear(); }

  // For measurements: each composition takes the whole desktop and every visible form, as
  // if nothing were known of what changed.
  void SetFullComposition(bool full) { full_ = full; }
  const Stats& stats() const { return stats_; }

 private:
  void ComposePart(const Forms& forms, const ToolTip& tip, const gfx::Rect& part);
  void PaintControl(gfx::Bitmap& target, const Control& control, gfx::Point origin, const gfx::Rect& clip);
  void FillBlack(gfx::Bitmap& target, const gfx::Rect& rect);

  gfx::FontRenderer& fonts_;
  gfx::Bitmap desktop_;
  DirtyArea dirty_;
  DirtyArea unshown_;
  bool full_ = false;
  Stats stats_;
};

}  // namespace varendal::ui
