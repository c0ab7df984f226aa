#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/gfx/rect.h"

namespace varendal::ui {
class Application;
class Control;
}  // namespace varendal::ui

namespace varendal::monkey {

// Chooses random driver commands, one line at a time, from a seeded source of its own: the
// same seed and the same program give the same lines. Clicks and drags mostly land inside a
// visible control of the screen on top (a control that answers the mouse more often than a
// plain one), now and then anywhere; Escape and close requests are rare, so that a screen is
// played for a while before it is left, and now and then the screen is left alone for a few
// minutes, so that its clocks run out.
class EventGenerator {
 public:
  explicit EventGenerator(std::uint64_t seed) : state_(seed) {}

  // The program whose screens are looked at (nullptr between two runs of it). A new program
  // starts with no drag under way.
  void Attach(ui::Application* app);
  // The next command.
  std::string Next();

 private:
  struct Target {
    gfx::Rect area;  // on the desktop
    int weight;
  };

  std::uint64_t Random();
  // A number from `low` to `high`, both included.
  int Between(int low, int high);
  bool Chance(int per_mille) { return Between(0, 999) < per_mille; }

  std::vector<Target> Targets() const;
  void AddTargets(const ui::Control& control, std::vector<Target>& targets) const;
  gfx::Point TargetPoint();
  std::string Wait();
  std::string Key();
  std::string Typed();
  void QueueDrag();
  void QueueRightClick();
  void QueueIdleSpell();

  std::uint64_t state_;
  ui::Application* app_ = nullptr;
  std::deque<std::string> pending_;  // the rest of a drag or a right click
};

}  // namespace varendal::monkey
