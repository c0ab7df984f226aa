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

// The two-player name screen: two name fields (the first player's on the right) that share
// one caret bar and one blink timer; the bar and the label updates follow the field that
// has the focus.
class Tsear2 : public NameScreen {
 public:
  Tsear2(ui::Application& app, shell::Shell& shell, CompetitionState& state, ui::Form& opener);
  ~Tsear2() override;

  NameField& first() { return *first_; }
  NameField& second() { return *second_; }
  // The field that has the caret bar: the first one until the second is chosen.
  NameField& active() { return *ActiveField; }

  // Both names must be typed, then the competition begins.
  void StartCompetition() override;

 private:
  void Activate(NameField& field);

  ui::Label* Label1;
  ui::Label* Lab1;
  ui::Label* Lab2;
  ui::Shape* Shp1;
  ui::Memo* me1;
  ui::Memo* me2;
  ui::Timer* Timer2;
  std::unique_ptr<NameField> first_;
  std::unique_ptr<NameField> second_;

  NameField* ActiveField = nullptr;
};

}  // namespace varendal::competition
