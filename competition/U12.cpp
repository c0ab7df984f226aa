#include "competition/U12.h"

#include "competition/competition_layout.h"

namespace varendal::competition {
namespace {

// The first question is shown 50 ms after the screen is made; the countdown runs from then.
constexpr QuestionScreen::Setup kOnePlayer{
    .class_name = "TFRM12",
    .players = RoundPlayers::kOne,
    .question = layout::unit12::kQuestion,
    .answers = {layout::unit12::kAnswers[0], layout::unit12::kAnswers[1], layout::unit12::kAnswers[2]},
    .buttons = {layout::unit12::kButtons[0], layout::unit12::kButtons[1], layout::unit12::kButtons[2]},
    .question_accelerator = false,
    .score_art = "Image2",
    .decoration = "Image3",
    .first_question = "Timer7",
    .first_question_delay = 50,
};

}  // namespace

TFRM12::TFRM12(ui::Application& app, shell::Shell& shell, CompetitionState& state)
    : QuestionScreen(app, shell, state, kOnePlayer) {}

}  // namespace varendal::competition
