/*
 * Sets up the question screen for two players and keeps its signs of whose turn it is in step with
 * the round. The cursors change in QuestionShown, while the marker picture and the score colours
 * are renewed by a repeating timer. Both read the current player from the round, so no copy of the
 * turn is kept here.
 */
#include "competition/U122.h"

#include "competition/competition_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/place.h"
#include "platform/ui/timer.h"
#include "shell/shell.h"

namespace varendal::competition {
namespace {

namespace at = layout::unit122;

// The first question is shown 100 ms after the screen is made.
constexpr QuestionScreen::Setup kTwoPlayers{
    .class_name = "TFRM122",
    .players = RoundPlayers::kTwo,
    .question = at::kQuestion,
    .answers = {at::kAnswers[0], at::kAnswers[1], at::kAnswers[2]},
    .buttons = {at::kButtons[0], at::kButtons[1], at::kButtons[2]},
    .question_accelerator = true,
    .score_art = "Image3",
    .decoration = "Image4",
    .first_question = "Timer8",
    .first_question_delay = 100,
};

// The players' answer cursors and score colours: red for player 1, orange for player 2.
constexpr int kCursors[] = {5, 6};
constexpr gfx::Pixel kScoreColors[] = {gfx::MakePixel(255, 0, 0), gfx::MakePixel(255, 128, 0)};

// Index into the two tables above; a current player other than 2 counts as player 1.
std::size_t PlayerIndex(const QuestionRound& round) { return round.current_player() == 2 ? 1 : 0; }

}  // namespace

TFRM122::TFRM122(ui::Application& app, shell::Shell& shell, CompetitionState& state)
    : QuestionScreen(app, shell, state, kTwoPlayers) {
  // ml1 and ml2 stay hidden and only hold the loaded art; Image2 is the marker that is seen and
  // takes its picture from one of them.
  const auto marker = [this](const char* name) {
    ui::Image& image = ui::Place<ui::Image>(*this, name, {0, 0, at::kMarkerWidth, at::kMarkerHeight});
    shell_.LoadArt(image, class_name());
    image.Hide();
    return &image;
  };
  ml1 = marker("ml1");
  ml2 = marker("ml2");
  Image2 = &ui::Place<ui::Image>(*this, "Image2", {at::kTurnMarker.x, at::kTurnMarker.y, at::kMarkerWidth, at::kMarkerHeight});
  Image2->auto_size = true;
  Image2->AssignPicture(*ml1);
  Timer7 = &ui::Create<ui::Timer>(*this, "Timer7", 500, true);
  Timer7->OnTimer = [this](ui::Timer&) { BlinkTurnMarker(); };
}

void TFRM122::QuestionShown() {
  const int cursor = kCursors[PlayerIndex(round())];
  for (ui::Label* label : answer_labels()) label->SetCursor(cursor);
  for (ui::Image* button : answer_buttons()) button->SetCursor(cursor);
}

// Runs every 500 ms, so the marker is on for half a second and off for half. A change of turn
// reaches the marker and the score colours at the next tick, up to 500 ms late.
void TFRM122::BlinkTurnMarker() {
  const std::size_t player = PlayerIndex(round());
  Image2->AssignPicture(player == 0 ? *ml1 : *ml2);
  for (ui::Label* count : score_labels()) {
    gfx::FontSpec font = count->font;
    font.color = kScoreColors[player];
    count->SetFont(font);
  }
  Image2->SetVisible(!Image2->visible());
}

}  // namespace varendal::competition
