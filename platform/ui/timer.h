#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/control.h"

namespace varendal::ui {

// A timer of a form, firing on the application's clock every `interval` milliseconds while
// enabled. A late timer fires once, not once for every period missed. Enabling a timer that
// runs keeps its schedule; a new interval starts a new period.
class Timer : public Control {
 public:
  Timer(Control* parent, std::string name, std::uint64_t interval = 1000, bool enabled = true);
  ~Timer() override;

  const char* kind() const override { return "Timer"; }

  std::uint64_t interval() const { return interval_; }
  void SetInterval(std::uint64_t interval);
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  void Start() { SetEnabled(true); }
  void Stop() { SetEnabled(false); }

  std::function<void(Timer& sender)> OnTimer;

  // When it fires next, on the clock; only while it runs.
  std::uint64_t due() const { return due_; }
  bool running() const { return enabled_ && interval_ > 0 && registered_; }

 private:
  friend class Application;
  void Schedule();

  std::uint64_t interval_;
  bool enabled_;
  bool registered_ = false;
  std::uint64_t due_ = 0;
};

}  // namespace varendal::ui
