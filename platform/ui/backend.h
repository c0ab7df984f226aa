#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/cursor_image.h"
#include "platform/gfx/rect.h"
#include "platform/ui/input_event.h"

namespace varendal::ui {

// What the toolkit needs of a window system: a clock, input, and a place to show the
// composed 640x480 desktop. The SDL backend is a real window on real time; the headless
// backend has no window and a clock that moves only when told.
class Backend {
 public:
  virtual ~Backend() = default;

  // Milliseconds on this backend's clock.
  virtual std::uint64_t Now() = 0;
  // The next input event, waiting until `deadline` (on the clock; nothing: no limit).
  // Returns nothing when the deadline came first. Never busy-waits.
  virtual std::optional<InputEvent> WaitEvent(std::optional<std::uint64_t> deadline) = 0;
  // An input event already waiting, without waiting.
  virtual std::optional<InputEvent> PollEvent() = 0;
  // Shows the composed desktop (640x480), of which only the `changed` rectangles differ
  // from the desktop shown last; only they need to travel to the screen.
  virtual void Present(const gfx::Bitmap& desktop, std::span<const gfx::Rect> changed) = 0;
  // Shows all of it.
  void PresentAll(const gfx::Bitmap& desktop) {
    const gfx::Rect all{0, 0, desktop.width(), desktop.height()};
    Present(desktop, std::span<const gfx::Rect>(&all, 1));
  }
  // Whether the desktop is composed and shown as it changes. A backend without a screen
  // says no: then the desktop is composed only when asked for (Application::Compose).
  virtual bool ShowsPictures() const { return true; }
  // The pointer's look; nothing is the default arrow.
  virtual void SetCursor(const gfx::CursorImage* cursor) = 0;
};

}  // namespace varendal::ui
