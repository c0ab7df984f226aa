#pragma once

#include <memory>

#include "competition/competition_state.h"
#include "competition/name_field.h"
#include "competition/name_screen.h"

namespace varendal::shell {
class Shell;
}
namespace varendal::ui {
class Image;
class Label;
class Memo;
class Shape;
class Timer;
}

namespace varendal::competition {

// The one-player name screen: the player types a name in Arabic and starts the competition.
class Tsear : public NameScreen {
 public:
  Tsear(ui::Application& app, shell::Shell& shell, CompetitionState& state, ui::Form& opener);
  ~Tsear() override;

  NameField& field() { return *name_; }

  // An empty name is refused, otherwise the competition begins.
  void StartCompetition() override;

 private:
  ui::Label* Label1;
  ui::Shape* Shp1;
  ui::Memo* me1;
  ui::Timer* Timer2;
  std::unique_ptr<NameField> name_;
};

}  // namespace varendal::competition
