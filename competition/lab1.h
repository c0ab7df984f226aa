#pragma once

#include <optional>

#include "competition/competition_state.h"
#include "platform/ui/form.h"
#include "shell/lit_looks.h"

namespace varendal::shell {
class Shell;
}
namespace varendal::ui {
class Image;
class Label;
class Timer;
}

namespace varendal::competition {

// The player-count screen: one player or two, each choice redrawn by a wipe from left to
// right in its two looks while the screen is active. It opens the name screen modally.
class Tlab11 : public ui::Form {
 public:
  Tlab11(ui::Application& app, shell::Shell& shell, CompetitionState& state);

 private:
  // One choice's wipe: its click area, its two looks and the look being drawn.
  struct Wipe {
    ui::Label* area = nullptr;
    ui::Image* first = nullptr;
    ui::Image* second = nullptr;
    ui::Image* source = nullptr;
    ui::Timer* timer = nullptr;
    int step = 0;
  };
  void Activated();
  void Deactivated();
  void WipeStep(Wipe& wipe);
  void OpenNameScreen(bool two_players);
  void Exit();

  shell::Shell& shell_;
  CompetitionState& state_;
  Wipe one_;
  Wipe two_;
  std::optional<shell::ButtonPair> exit_;  // out2 under out1
  bool Leaving = false;
  bool NameScreenOpen = false;
};

}  // namespace varendal::competition
