#pragma once

#include "competition/question_screen.h"

namespace varendal::competition {

// The question screen of one player: the quiz of the room and difficulty of `state`,
// counted in the one-player counters. Opened without waiting over the rooms hub; it
// releases itself when the player leaves.
class TFRM12 : public QuestionScreen {
 public:
  TFRM12(ui::Application& app, shell::Shell& shell, CompetitionState& state);
};

}  // namespace varendal::competition
