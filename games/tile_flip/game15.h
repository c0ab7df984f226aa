#pragma once

#include <functional>
#include <memory>

#include "games/frame/countdown_clock.h"
#include "games/frame/game_screen.h"
#include "games/frame/picture_board.h"
#include "games/frame/picture_pool.h"
#include "games/tile_flip/rules.h"

namespace varendal::ui {
class Image;
class Label;
class Panel;
class Timer;
}

namespace varendal::games::tile_flip {

// The tile-flipping picture puzzle: every square of the board starts covered, and a click
// on a square flips it together with the squares the disc's lists give it. The whole
// picture must be uncovered within five minutes; with two squares or fewer still covered
// the picture button lets the player look at it and end the round.
class TFgame15 : public GameScreen {
 public:
  TFgame15(ui::Application& app, shell::Shell& shell);

  const FlipGame& game() const { return *game_; }
  PictureBoard& board() { return *board_; }
  const CountdownClock& clock() const { return *clock_; }
  int picture_number() const { return board_->picture_number(); }

 protected:
  // The new-game area (`Label2Click`).
  void NewGame() override;

 private:
  // The tiles' one click handler.
  void Image1Click(ui::Control& sender);
  void Timer2Timer(ui::Timer& sender);
  void Image4Click();
  void TimeOut();

  ui::Image* Image2;
  ui::Image* Image3;
  ui::Label* Label2;
  ui::Image* Image1;
  ui::Image* ma1;
  ui::Label* Label3;
  ui::Label* TL1;
  ui::Label* TL2;
  ui::Image* Image4;
  ui::Panel* pm1;
  ui::Image* Image5;
  ui::Image* m1;
  ui::Timer* Timer2;

  PicturePool pool_{kBoardPictureCount};
  std::unique_ptr<PictureBoard> board_;
  std::unique_ptr<FlipGame> game_;
  std::unique_ptr<CountdownClock> clock_;
  std::function<void(ui::Timer&)> clock_tick_;
};

}  // namespace varendal::games::tile_flip
