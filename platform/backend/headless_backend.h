#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/backend.h"

namespace varendal::backend {

// No window, no sound device, and a clock that moves only when told: a script (the driver's
// commands, or a test) is asked for its next step whenever the program waits for input, and
// queues input events or lets time pass. While time passes, the program's timers fire at
// their exact times, so a 30-second countdown runs in microseconds and to the millisecond.
// Having no screen, it leaves the desktop to be composed when someone asks for the picture
// (a shot, a test), unless told to take every picture as a window would.
class HeadlessBackend : public ui::Backend {
 public:
  // Performs the next step of the script; returns false when the script has ended (the
  // program then gets a quit event).
  using Script = std::function<bool(HeadlessBackend&)>;

  explicit HeadlessBackend(Script script = {}) : script_(std::move(script)) {}
  void SetScript(Script script) { script_ = std::move(script); }

  std::uint64_t Now() override { return now_; }
  std::optional<ui::InputEvent> WaitEvent(std::optional<std::uint64_t> deadline) override;
  std::optional<ui::InputEvent> PollEvent() override;
  void Present(const gfx::Bitmap& desktop, std::span<const gfx::Rect> changed) override;
  bool ShowsPictures() const override { return shows_pictures_; }
  // Takes every picture as it changes, as a window does (for tests and measurements of that).
  void SetShowsPictures(bool shows) { shows_pictures_ = shows; }
  // The rectangles of the last present.
  const std::vector<gfx::Rect>& last_changed() const { return last_changed_; }
  void SetCursor(const gfx::CursorImage* cursor) override { cursor_ = cursor; }

  // Script steps.
  void Queue(const ui::InputEvent& event) { queue_.push_back(event); }
  // Input that comes in the middle of the next handler that looks for input without waiting
  // (ProcessMessages): it waits for that look, after the input queued before it. Left over
  // once the clock has moved on, it goes to the program as ordinary input.
  void QueueMeanwhile(const ui::InputEvent& event) { meanwhile_.push_back({event, now_}); }
  // Lets `ms` milliseconds pass before the next step.
  void Wait(std::uint64_t ms) { wait_until_ = (wait_until_ ? *wait_until_ : now_) + ms; }

  // Moves the clock on at once, as a handler that takes long would.
  void Advance(std::uint64_t ms) { now_ += ms; }
  // Runs whenever the program looks for waiting input without waiting for it, as a long
  // handler does between its steps: a test lets input come or time pass in the middle of
  // the handler there.
  void SetPollHook(std::function<void()> hook) { poll_hook_ = std::move(hook); }

  const gfx::CursorImage* cursor() const { return cursor_; }
  int presents() const { return presents_; }

 private:
  std::optional<ui::InputEvent> TakeQueued();
  // Input queued for a handler's look that no handler took before the clock moved on.
  void ReleaseMeanwhile();

  Script script_;
  std::uint64_t now_ = 0;
  std::optional<std::uint64_t> wait_until_;
  std::deque<ui::InputEvent> queue_;
  struct Meanwhile {
    ui::InputEvent event;
    std::uint64_t queued_at;
  };
  std::deque<Meanwhile> meanwhile_;
  std::function<void()> poll_hook_;
  bool ended_ = false;
  const gfx::CursorImage* cursor_ = nullptr;
  int presents_ = 0;
  bool shows_pictures_ = false;
  std::vector<gfx::Rect> last_changed_;
};

}  // namespace varendal::backend
