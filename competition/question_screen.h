#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "competition/competition_state.h"
#include "competition/film_host.h"
#include "competition/quiz/question_round.h"
#include "competition/quiz/question_set.h"
#include "platform/gfx/rect.h"
#include "platform/ui/form.h"
#include "shell/lit_looks.h"

namespace varendal::shell {
class Shell;
}
namespace varendal::media {
class Animation;
}
namespace varendal::ui {
class Image;
class Label;
class Panel;
class Timer;
}

namespace varendal::competition {

// What the one-player and the two-player question screens share: the question and its three
// answers with their buttons and looks, the countdown with its seconds and progress bar, the
// skip button, the exit pair, the small panel that alternates between the score board and
// the room's picture, the character, room 4's decoration, the long-question pop-up, and the
// round's counting. The counting itself is the QuestionRound's; this class plays the effects,
// shows the looks and runs the timers.
class QuestionScreen : public ui::Form, public FilmHost {
 public:
  // What differs between the screens: the form's class, who plays, where the question and
  // the answers lie, the names of the pictures and of the timer that shows the first
  // question, and its delay.
  struct Setup {
    const char* class_name;
    RoundPlayers players;
    gfx::Rect question;                 // l9
    std::array<gfx::Rect, 3> answers;   // l10..l12
    std::array<gfx::Rect, 3> buttons;   // l5..l7
    bool question_accelerator;          // whether an "&" in the question marks an accelerator
    const char* score_art;       // the score board's artwork, copied into pm2
    const char* decoration;      // room 4's decoration
    const char* first_question;  // the timer that shows the first question once
    std::uint64_t first_question_delay;
  };

  QuestionScreen(ui::Application& app, shell::Shell& shell, CompetitionState& state, const Setup& setup);
  ~QuestionScreen() override;

  // The film prompt and the film screen hold the feedback wait, the panels and the character.
  void PauseForFilm() override;
  void ResumeAfterFilm() override;

  const QuestionRound& round() const { return *round_; }
  const QuestionSet& questions() const { return questions_; }

 protected:
  // After a question and its answers are shown (the two-player screen sets its cursors).
  virtual void QuestionShown() {}

  // The answer labels l10..l12 and their buttons l5..l7.
  const std::array<ui::Label*, 3>& answer_labels() const { return answer_labels_; }
  const std::array<ui::Image*, 3>& answer_buttons() const { return buttons_; }
  // The score board's counts l14..l16.
  const std::array<ui::Label*, 3>& score_labels() const { return counts_; }

  shell::Shell& shell_;
  CompetitionState& state_;

 private:
  void MakeControls(const Setup& setup);
  void MakeScorePanel(const Setup& setup);
  void StartAnimation(const char* file);
  void PlayEffect(int number);

  void ShowQuestion();
  void ShowBoard();
  void DrawProgress();
  void ClearProgress();
  void CountdownTick();
  void AnswerQuestion(int button);
  void SkipQuestion();
  void FeedbackTick();
  void OfferFilm();
  void LeaveRound();

  void SlidePanels();
  void SlideScoreBoard();
  void SlideRoomPicture();
  void SlideStep(ui::Panel& panel, ui::Timer& timer, int step);

  void LightButton(int button);
  void ClearLitButton();
  void ClearHighlights();
  void ShowLongQuestion();
  void HidePopUp();

  QuestionSet questions_;
  std::optional<QuestionRound> round_;

  ui::Image* m1;
  std::array<ui::Image*, 4> strips_{};  // mm1..mm4: lit, correct, wrong, right answer
  ui::Image* m66;
  ui::Image* Image1;
  ui::Image* score_art_;
  ui::Image* decoration_;
  ui::Label* l9;
  std::array<ui::Label*, 3> answer_labels_{};  // l10..l12
  std::array<ui::Image*, 3> buttons_{};        // l5..l7
  ui::Label* l17;
  ui::Label* m6;
  ui::Label* Label1;
  std::optional<shell::ButtonPair> exit_;  // out2 under out1
  ui::Panel* p1;
  ui::Panel* p2;
  ui::Panel* p3;
  ui::Image* pm2;
  ui::Image* pm3;
  std::array<ui::Label*, 3> counts_{};  // l14..l16: answered, correct, wrong
  media::Animation* ani = nullptr;
  ui::Label* labcamov;
  ui::Label* l2;
  ui::Timer* Timer1;
  ui::Timer* Timer3;
  ui::Timer* Timer5;
  ui::Timer* tp2;
  ui::Timer* tp3;
  ui::Timer* first_question_;

  int LitButton = 0;      // 1 to 3, or 0
  int ClickedButton = 0;  // the buttons that show an answer's looks, or 0
  int RightButton = 0;
  const ui::Label* PopUpOwner = nullptr;
  bool ScoreBoardNext = true;
};

}  // namespace varendal::competition
