#pragma once

#include <array>

#include "games/frame/game_screen.h"
#include "games/picture_naming/quiz_items.h"
#include "games/picture_naming/rules.h"

namespace varendal::ui {
class Image;
class Label;
class Timer;
}

namespace varendal::games::picture_naming {

// The picture naming quiz: a picture and four names beside it; the player clicks the name
// of the picture before the 30 seconds run out. The answer is marked, the answer picture
// stays for five seconds, then the next question comes, for as long as the player stays.
// No help, no new game and no picture button: the quiz starts when the screen is shown.
class TFgame10 : public GameScreen {
 public:
  TFgame10(ui::Application& app, shell::Shell& shell);

  const NamingQuiz& quiz() const { return quiz_; }
  const NamingContent& naming() const { return naming_; }

 protected:
  // There is no new-game area: nothing starts a game but the screen's showing.
  void NewGame() override {}

 private:
  // Setting up a question (the hidden labels' steps, in their order): the item's picture,
  // the four answers, then the question armed with its countdown.
  void Label1Click();
  // A click on answer `slot` (1 to 4), or on the mark box beside it.
  void la1Click(int slot);
  void Timer3Timer();
  void Timer2Timer();
  void ShowMarks(const Marks& marks);
  void ShowCounters(const Counters& counters);

  ui::Image* m1;
  ui::Image* m2;
  ui::Image* m22;
  std::array<ui::Label*, kSlots> la{};
  std::array<ui::Image*, kSlots> mo{};
  ui::Image* mm1;
  ui::Image* mm2;
  ui::Image* mm3;
  ui::Label* ln1;
  ui::Label* ln2;
  ui::Label* ln3;
  ui::Label* lt1;
  ui::Timer* Timer3;
  ui::Timer* Timer2;

  NamingContent naming_;
  NamingQuiz quiz_;
};

}  // namespace varendal::games::picture_naming
