#pragma once

#include <array>
#include <memory>

#include "games/frame/game_screen.h"
#include "games/sorting_quiz/rules.h"
#include "games/sorting_quiz/sorting_names.h"

namespace varendal::ui {
class Image;
class Label;
class Timer;
}

namespace varendal::games::sorting_quiz {

// The three-way sorting quiz: names come one at a time, blinking on the name line, and the
// player sorts each into one of three groups by clicking the group's button before its
// time runs out; two rows of lamps count ten right and ten wrong answers.
class TFgame4 : public GameScreen {
 public:
  TFgame4(ui::Application& app, shell::Shell& shell);

  const SortingQuiz& game() const { return *game_; }
  const SortingNames& names() const { return names_; }
  ui::Image& lamp(int n) const { return *Lamps.at(static_cast<std::size_t>(n - 1)); }
  ui::Image& group_button(int group) const { return *GroupButtons.at(static_cast<std::size_t>(group - 1)); }

 protected:
  void NewGame() override;  // Label6Click

 private:
  void FormShow();
  void m1MouseMove();
  void Image21Click(ui::Control& button);
  void Image21MouseMove(ui::Control& button);
  void Timer2Timer();
  // The name line and Timer2 after the next name, or the game's end.
  void ShowAsked(const SortingQuiz::Asked& asked);
  void ShowAnswered(const SortingQuiz::Answered& answered);
  void DarkenButton(int group);

  ui::Image* Image24;
  ui::Image* m23;
  ui::Image* m22;
  ui::Image* m1;
  ui::Label* Label1;
  ui::Label* Label2;
  ui::Label* Label6;
  ui::Timer* Timer2;
  std::array<ui::Image*, kLamps> Lamps{};         // Image1 to Image20
  std::array<ui::Image*, kGroups> GroupButtons{};  // Image21 to Image23

  SortingNames names_;
  std::unique_ptr<SortingQuiz> game_;
};

}  // namespace varendal::games::sorting_quiz
