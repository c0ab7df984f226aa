#pragma once

#include "competition/competition_state.h"
#include "competition/name_field.h"
#include "competition/name_screen.h"

namespace varendal::shell {
class Shell;
}
namespace varendal::ui {
class Label;
}

namespace varendal::competition {

// The two-player name screen: two name fields (the first player's on the right) that share
// one caret bar and one blink timer; the bar and the label updates follow the field that
// has the focus.
class Tsear2 : public NameScreen {
 public:
  Tsear2(ui::Application& app, shell::Shell& shell, CompetitionState& state, ui::Form& opener);

  NameField& first() { return field(0); }
  NameField& second() { return field(1); }

  // Both names must be typed, then the competition begins.
  void StartCompetition() override;

 private:
  ui::Label* Label1;  // the click area of the first field's frame
};

}  // namespace varendal::competition
