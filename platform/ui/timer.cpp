/*
 * Keeps the time a timer falls due on the application's clock: registration, a new interval and a
 * switch from disabled to enabled each count a full interval from now.
 */
#include "platform/ui/timer.h"

#include "platform/ui/application.h"

namespace varendal::ui {

Timer::Timer(Control* parent, std::string name, std::uint64_t interval, bool enabled)
    : Control(parent, std::move(name)), interval_(interval), enabled_(enabled) {
  SetVisible(false);
  if (Application* app = application()) {
    app->RegisterTimer(this);
    registered_ = true;
    Schedule();
  }
}

Timer::~Timer() {
  // The application was given a bare pointer in the constructor, which must not outlive the timer.
  if (Application* app = application()) app->UnregisterTimer(this);
}

void Timer::Schedule() {
  if (Application* app = application()) due_ = app->Now() + interval_;
}

void Timer::SetInterval(std::uint64_t interval) {
  interval_ = interval;
  Schedule();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled_) Schedule();
}

}  // namespace varendal::ui
