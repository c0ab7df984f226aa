#pragma once

#include <memory>
#include <optional>

#include "competition/competition_state.h"
#include "competition/name_field.h"
#include "competition/screen_parts.h"
#include "platform/ui/form.h"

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

// The one-player name screen: the player types a name in Arabic and starts the
// competition, which opens the rooms hub and closes this screen and the player-count
// screen that opened it (`opener`). Shown modally; closing it hides it and ends the loop,
// and the opener releases it.
class Tsear : public ui::Form {
 public:
  Tsear(ui::Application& app, shell::Shell& shell, CompetitionState& state, ui::Form& opener);
  ~Tsear() override;

  NameField& field() { return *name_; }

  // The start button: an empty name is refused, otherwise the competition begins.
  void StartCompetition();
  // The exit: effect 1, then the screen closes.
  void LeaveNameScreen();

 private:
  void LightStart();
  void ClearHighlights();
  void PlayEffect(int number);

  shell::Shell& shell_;
  CompetitionState& state_;
  ui::Form& opener_;
  ui::Image* m1;
  ui::Image* Image1;
  ui::Image* mf;
  std::optional<ExitPair> exit_;  // out2 under out1
  ui::Label* Label1;
  ui::Shape* Shp1;
  ui::Memo* me1;
  ui::Timer* Timer2;
  std::unique_ptr<NameField> name_;

  bool StartLit = false;
  bool Leaving = false;
};

}  // namespace varendal::competition
