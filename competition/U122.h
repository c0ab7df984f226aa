#pragma once

#include "competition/question_screen.h"

namespace varendal::competition {

// The question screen of two players who take turns at one mouse: the quiz of the room and
// difficulty of `state`, each question counted for the player whose turn it is. A blinking
// marker, the answer cursors and the colour of the score board's counts show whose turn it
// is. Opened without waiting over the rooms hub; it releases itself when the players leave.
class TFRM122 : public QuestionScreen {
 public:
  TFRM122(ui::Application& app, shell::Shell& shell, CompetitionState& state);

 protected:
  void QuestionShown() override;

 private:
  void BlinkTurnMarker();

  ui::Image* ml1;
  ui::Image* ml2;
  ui::Image* Image2;
  ui::Timer* Timer7;
};

}  // namespace varendal::competition
