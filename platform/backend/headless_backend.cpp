/*
 * Delivers scripted input and moves a simulated clock in place of a real window. WaitEvent hands
 * out queued events first, then lets time run to the nearer of the program's deadline and the
 * script's wait, and only then asks the script for a step. PollEvent never moves the clock itself.
 */
#include "platform/backend/headless_backend.h"

#include <algorithm>

namespace varendal::backend {

std::optional<ui::InputEvent> HeadlessBackend::WaitEvent(std::optional<std::uint64_t> deadline) {
  while (true) {
    ReleaseMeanwhile();
    if (auto event = TakeQueued()) return event;
    if (deadline && *deadline <= now_) return std::nullopt;
    if (wait_until_) {
      // On a tie the deadline wins. The wait stays pending: with a wait to 1000 and a deadline at
      // 300, the clock stops at 300 and later calls cover the rest.
      if (deadline && *deadline <= *wait_until_) {
        now_ = std::max(now_, *deadline);
        return std::nullopt;
      }
      now_ = *wait_until_;
      wait_until_.reset();
      continue;
    }
    // Once ended, the script is not asked again; each later call that gets this far returns
    // another quit.
    if (ended_ || !script_ || !script_(*this)) {
      ended_ = true;
      ui::InputEvent quit;
      quit.kind = ui::InputEvent::Kind::kQuit;
      return quit;
    }
    // The step may have changed what the program waits for (a timer started, a form shown):
    // back to the program, which asks again with a fresh deadline.
    return TakeQueued();
  }
}

std::optional<ui::InputEvent> HeadlessBackend::PollEvent() {
  if (poll_hook_) poll_hook_();
  if (auto event = TakeQueued()) return event;
  if (meanwhile_.empty()) return std::nullopt;
  const ui::InputEvent event = meanwhile_.front().event;
  meanwhile_.pop_front();
  return event;
}

void HeadlessBackend::ReleaseMeanwhile() {
  // Strictly earlier: input queued at the present time is still held for a handler's poll.
  while (!meanwhile_.empty() && meanwhile_.front().queued_at < now_) {
    queue_.push_back(meanwhile_.front().event);
    meanwhile_.pop_front();
  }
}

std::optional<ui::InputEvent> HeadlessBackend::TakeQueued() {
  if (queue_.empty()) return std::nullopt;
  ui::InputEvent event = queue_.front();
  queue_.pop_front();
  return event;
}

void HeadlessBackend::Present(const gfx::Bitmap&, std::span<const gfx::Rect> changed) {
  ++presents_;
  last_changed_.assign(changed.begin(), changed.end());
}

}  // namespace varendal::backend
