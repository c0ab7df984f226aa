#include "platform/backend/recording_backend.h"

#include <algorithm>

namespace varendal::backend {

std::optional<ui::InputEvent> RecordingBackend::WaitEvent(std::optional<std::uint64_t> deadline) {
  // The deadline is on this clock; the inner backend waits on its own.
  auto event = inner_.WaitEvent(deadline ? std::optional(*deadline + origin_) : std::nullopt);
  if (event) Note(*event);
  return event;
}

std::optional<ui::InputEvent> RecordingBackend::PollEvent() {
  auto event = inner_.PollEvent();
  if (event) Note(*event);
  return event;
}

void RecordingBackend::Note(const ui::InputEvent& event) {
  last_ = std::max(last_, Now());
  recorder_.Record(event, last_);
}

}  // namespace varendal::backend
