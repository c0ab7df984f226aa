#pragma once

#include <array>
#include <memory>

#include "games/dice_race/rules.h"
#include "games/frame/game_screen.h"
#include "platform/gfx/bitmap.h"

namespace varendal::ui {
class Image;
class Label;
class Shape;
class Timer;
}

namespace varendal::games::dice_race {

// The dice race's board: two players at one mouse throw the die in turn (the throw button
// or Enter) and their tokens walk the 100 winding squares; a square with a ladder or a
// slide takes the token along it. Pointing at a square draws the arrow of its jump.
class Tfgame2b : public GameScreen {
 public:
  // The board of the chooser's choice, 1 or 2.
  Tfgame2b(ui::Application& app, shell::Shell& shell, int board_choice);

  const DiceRace& race() const { return *race_; }
  int board_choice() const { return BoardChoice; }
  // Whether the throw button shows its lit look.
  bool throw_lit() const { return ThrowLit; }

  // A throw: the click on the throw button or the Enter key.
  void Throw();
  // The same with a die of the caller's (1 to 6), for tests and scripted demonstrations.
  void ThrowDie(int die);

 protected:
  void NewGame() override;

 private:
  void StartThrow(const DiceRace::ThrowStart& start);
  void CreateSquares();
  void SquareMouseMove(int square);
  void BackgroundMouseMove();
  void Image3MouseMove();
  void DarkenThrowButton();
  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();
  // What one tick of a step timer did, shown and sounded in its order.
  void Perform(const DiceRace::Step& step);
  void StartJump(int from, int effect);
  void RunTimers(DiceRace::Timer next);
  void PlaceToken(int player, int square);
  void ShowTurnCursor();
  void ShowArrow(const JumpArrow& arrow);
  void HideArrow();

  int BoardChoice;
  std::unique_ptr<DiceRace> race_;

  ui::Image* Image4;
  ui::Image* Image1;
  ui::Image* Image6;
  ui::Image* Image7;
  ui::Image* Image8;
  std::array<ui::Image*, 4> mv{};  // mv1 (right), mv2 (left), mv3 (up), mv4 (down)
  ui::Image* Image2;
  ui::Image* Image5;
  ui::Label* lab1;
  ui::Image* Image3;
  ui::Label* labnew;
  std::array<ui::Label*, kSquares> Squares{};  // Label1 to Label100
  ui::Shape* Shp1;
  ui::Shape* Shp2;
  ui::Image* mvv;
  ui::Image* m1;
  ui::Image* m2;
  ui::Timer* Timer1;
  ui::Timer* Timer2;
  ui::Timer* Timer3;

  gfx::Bitmap ThrowPlain;  // the throw button's own look, for when it goes dark
  bool ThrowLit = false;
  int MarkerPlayer = 0;  // whose marker Image5 holds
};

}  // namespace varendal::games::dice_race
