#pragma once

#include <cstdint>
#include <optional>

#include "platform/backend/input_recorder.h"
#include "platform/ui/backend.h"

namespace varendal::backend {

// A backend that hands on another one's input and records each event as it goes to the
// program, at the program's clock time. The program runs the timers that fell due before an
// event it takes ahead of it, as the driver does on its way to the input's time, so the
// replay keeps the order. Its clock starts at 0 when it is made, as the driver's does: the
// time the window took to open is not the program's.
class RecordingBackend final : public ui::Backend {
 public:
  RecordingBackend(ui::Backend& inner, InputRecorder& recorder)
      : inner_(inner), recorder_(recorder), origin_(inner.Now()) {}

  std::uint64_t Now() override { return inner_.Now() - origin_; }
  std::optional<ui::InputEvent> WaitEvent(std::optional<std::uint64_t> deadline) override;
  std::optional<ui::InputEvent> PollEvent() override;
  void Present(const gfx::Bitmap& desktop, std::span<const gfx::Rect> changed) override {
    inner_.Present(desktop, changed);
  }
  bool ShowsPictures() const override { return inner_.ShowsPictures(); }
  void SetCursor(const gfx::CursorImage* cursor) override { inner_.SetCursor(cursor); }

 private:
  void Note(const ui::InputEvent& event);

  ui::Backend& inner_;
  InputRecorder& recorder_;
  std::uint64_t origin_;
  std::uint64_t last_ = 0;  // the time the last event was written at
};

}  // namespace varendal::backend
