#include "tests/monkey/event_generator.h"

#include <array>
#include <string_view>

#include "platform/ui/application.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace varendal::monkey {
namespace {

constexpr gfx::Rect kDesktop{0, 0, ui::Application::kDesktopWidth, ui::Application::kDesktopHeight};

// How often a control is chosen: one that answers the mouse six times as often as a plain
// one, an exit button (hint "exit") half as often, so that a screen is not left at once.
constexpr int kAnswering = 12;
constexpr int kPlain = 2;
constexpr int kExit = 1;

// Keys and how often each is chosen among the keys (Escape is chosen on its own, rarely).
struct WeightedKey {
  std::string_view name;
  int weight;
};
constexpr std::array kKeys = {
    WeightedKey{"Return", 14}, WeightedKey{"Backspace", 6}, WeightedKey{"Delete", 4}, WeightedKey{"Left", 6},
    WeightedKey{"Right", 6},   WeightedKey{"Up", 6},        WeightedKey{"Down", 6},   WeightedKey{"Home", 3},
    WeightedKey{"End", 3},     WeightedKey{"Space", 6},     WeightedKey{"F1", 1},     WeightedKey{"Tab", 2},
};
constexpr int kKeyWeights = [] {
  int sum = 0;
  for (const WeightedKey& key : kKeys) sum += key.weight;
  return sum;
}();

// The letters of the Arabic (101) layout's Latin keys, and names typed on them.
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz;',[]`ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::array<std::string_view, 6> kNames = {"lpl]", "hpl]", "ugd", "thvs", "ohg]", "sgdl"};

}  // namespace

void EventGenerator::Attach(ui::Application* app) {
  app_ = app;
  pending_.clear();
}

// splitmix64: small, fast, and the same on every platform and library.
std::uint64_t EventGenerator::Random() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int EventGenerator::Between(int low, int high) {
  const auto span = static_cast<std::uint64_t>(high - low) + 1;
  return low + static_cast<int>(Random() % span);
}

void EventGenerator::AddTargets(const ui::Control& control, std::vector<Target>& targets) const {
  for (const auto& child : control.children()) {
    if (!child->visible()) continue;  // nor anything inside it
    const gfx::Rect area = child->ScreenArea().Intersect(kDesktop);
    if (!area.empty()) {
      const bool answers = child->OnClick || child->OnMouseDown || child->OnMouseUp || child->OnMouseMove;
      targets.push_back({area, child->hint == "exit" ? kExit : answers ? kAnswering : kPlain});
    }
    AddTargets(*child, targets);
  }
}

// The visible controls of the form on top, and the form itself (anywhere on it).
std::vector<EventGenerator::Target> EventGenerator::Targets() const {
  std::vector<Target> targets;
  ui::Form* top = app_ ? app_->TopForm() : nullptr;
  if (!top) return targets;
  const gfx::Rect whole = top->ScreenArea().Intersect(kDesktop);
  if (!whole.empty()) targets.push_back({whole, kPlain});
  AddTargets(*top, targets);
  return targets;
}

// A point inside a control of the top form mostly, anywhere on the desktop now and then.
gfx::Point EventGenerator::TargetPoint() {
  const std::vector<Target> targets = Targets();
  int total = 0;
  for (const Target& target : targets) total += target.weight;
  if (total == 0 || Chance(80)) return {Between(0, kDesktop.width - 1), Between(0, kDesktop.height - 1)};
  int pick = Between(0, total - 1);
  for (const Target& target : targets) {
    if (pick < target.weight) {
      return {Between(target.area.left, target.area.right() - 1), Between(target.area.top, target.area.bottom() - 1)};
    }
    pick -= target.weight;
  }
  return {0, 0};  // not reached
}

// Mostly short waits, now and then up to five seconds.
std::string EventGenerator::Wait() {
  const int kind = Between(0, 99);
  int ms = 0;
  if (kind < 50) {
    ms = Between(0, 50);
  } else if (kind < 75) {
    ms = Between(51, 500);
  } else if (kind < 90) {
    ms = Between(501, 2000);
  } else {
    ms = Between(2001, 5000);
  }
  std::string line = "wait ";
  line += std::to_string(ms);
  return line;
}

std::string EventGenerator::Key() {
  std::string line = "key ";
  const int kind = Between(0, 99);
  if (kind < 30) {
    line += kLetters[static_cast<std::size_t>(Between(0, static_cast<int>(kLetters.size()) - 1))];
  } else if (kind < 45) {
    line += static_cast<char>('0' + Between(0, 9));
  } else {
    int pick = Between(0, kKeyWeights - 1);
    for (const WeightedKey& key : kKeys) {
      if (pick < key.weight) {
        line += key.name;
        break;
      }
      pick -= key.weight;
    }
  }
  return line;
}

std::string EventGenerator::Typed() {
  std::string line = "type ";
  if (Chance(300)) {
    line += kNames[static_cast<std::size_t>(Between(0, static_cast<int>(kNames.size()) - 1))];
    return line;
  }
  const int length = Between(1, 8);
  for (int i = 0; i < length; ++i) {
    line += kLetters[static_cast<std::size_t>(Between(0, static_cast<int>(kLetters.size()) - 1))];
  }
  return line;
}

namespace {

std::string PointCommand(std::string_view command, gfx::Point point, bool right = false) {
  std::string line(command);
  line += ' ';
  line += std::to_string(point.x);
  line += ' ';
  line += std::to_string(point.y);
  if (right) line += " right";
  return line;
}

}  // namespace

// Down on a control, a few moves (with short pauses now and then) on the way to another
// point, up there.
void EventGenerator::QueueDrag() {
  const gfx::Point from = TargetPoint();
  const gfx::Point to = TargetPoint();
  pending_.push_back(PointCommand("down", from));
  const int steps = Between(1, 4);
  for (int i = 1; i <= steps; ++i) {
    const gfx::Point on{from.x + (to.x - from.x) * i / (steps + 1), from.y + (to.y - from.y) * i / (steps + 1)};
    pending_.push_back(PointCommand("move", on));
    if (Chance(300)) {
      std::string pause = "wait ";
      pause += std::to_string(Between(0, 150));
      pending_.push_back(pause);
    }
  }
  pending_.push_back(PointCommand("up", to));
}

// The player leaves the screen alone for one to five minutes, five seconds a wait, so that
// clocks run out and time-outs come.
void EventGenerator::QueueIdleSpell() {
  const int waits = Between(12, 60);
  for (int i = 0; i < waits; ++i) pending_.push_back("wait 5000");
}

void EventGenerator::QueueRightClick() {
  const gfx::Point at = TargetPoint();
  pending_.push_back(PointCommand("down", at, true));
  pending_.push_back(PointCommand("up", at, true));
}

std::string EventGenerator::Next() {
  if (pending_.empty()) {
    // Per thousand events: waits 264, clicks 300, moves 120, drags 100, right clicks 20,
    // keys 130, typed text 60, Escape 2, close requests 1, idle spells 3.
    const int kind = Between(0, 999);
    if (kind < 300) return PointCommand("click", TargetPoint());
    if (kind < 420) return PointCommand("move", TargetPoint());
    if (kind < 520) {
      QueueDrag();
    } else if (kind < 540) {
      QueueRightClick();
    } else if (kind < 670) {
      return Key();
    } else if (kind < 730) {
      return Typed();
    } else if (kind < 732) {
      return "key Escape";
    } else if (kind < 733) {
      return "close";
    } else if (kind < 736) {
      QueueIdleSpell();
    } else {
      return Wait();
    }
  }
  std::string line = std::move(pending_.front());
  pending_.pop_front();
  return line;
}

}  // namespace varendal::monkey
