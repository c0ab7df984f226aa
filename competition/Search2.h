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

// The two-player name screen: two name fields (the first player's on the right) that share
// one caret bar and one blink timer; the bar and the label updates follow the field that
// has the focus. Start opens the rooms hub and closes this screen and the player-count
// screen that opened it (`opener`). Shown modally; closing it hides it and ends the loop,
// and the opener releases it.
class Tsear2 : public ui::Form {
 public:
  Tsear2(ui::Application& app, shell::Shell& shell, CompetitionState& state, ui::Form& opener);
  ~Tsear2() override;

  NameField& first() { return *first_; }
  NameField& second() { return *second_; }
  // The field that has the caret bar: the first one until the second is chosen.
  NameField& active() { return *ActiveField; }

  // The start button: both names must be typed, then the competition begins.
  void StartCompetition();
  // The exit: effect 1, then the screen closes.
  void LeaveNameScreen();

 private:
  void Activate(NameField& field);
  void LightStart();
  void ClearHighlights();
  void PlayEffect(int number);

  shell::Shell& shell_;
  CompetitionState& state_;
  ui::Form& opener_;
  ui::Image* m1;
  ui::Image* Image1;
  ui::Label* Label1;
  ui::Image* mf;
  std::optional<ExitPair> exit_;  // out2 under out1
  ui::Label* Lab1;
  ui::Label* Lab2;
  ui::Shape* Shp1;
  ui::Memo* me1;
  ui::Memo* me2;
  ui::Timer* Timer2;
  std::unique_ptr<NameField> first_;
  std::unique_ptr<NameField> second_;

  NameField* ActiveField = nullptr;
  bool StartLit = false;
  bool Leaving = false;
};

}  // namespace varendal::competition
