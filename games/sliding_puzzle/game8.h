#pragma once

#include <array>
#include <memory>

#include "games/frame/game_screen.h"
#include "games/sliding_puzzle/rules.h"

namespace varendal::ui {
class Image;
class Label;
class Panel;
class Timer;
}

namespace varendal::games::sliding_puzzle {

// The sliding picture puzzle: the round's picture cut into 15 tiles and a white blank on a
// 4x4 grid, shuffled; a click on a tile beside the blank slides it there, and the picture is
// whole again when every tile is home. A small preview of the picture, the "change" button
// that shuffles again, and a clock counting up.
class TFgame8 : public GameScreen {
 public:
  TFgame8(ui::Application& app, shell::Shell& shell);

  const SlideGame& game() const { return *game_; }
  int picture_number() const { return PictureNumber; }
  ui::Image& tile(int t) const { return *Tiles.at(static_cast<std::size_t>(t - 1)); }
  bool animating() const { return Animating; }
  int elapsed_seconds() const { return clock_.elapsed(); }

  // Puts tile t in slot slots[t - 1] as a test wants it, a round running.
  void Arrange(const std::array<int, kTiles>& slots);

 protected:
  void NewGame() override;  // Label2Click

 private:
  void CreateTiles();
  // Every tile at the position of its slot.
  void PlaceTiles();
  void Label1Click();  // paints the tiles from the round's picture
  void ma1Click();
  void ma1MouseMove();
  void Image1Click(ui::Control& tile);
  void Image1MouseMove(ui::Control& tile);
  void Timer1Timer();
  void Timer2Timer();
  void StopAnimation();
  void ShowSolved();
  void ShowClock(SlideClock::Reading reading);

  ui::Image* Image5;
  ui::Image* Image3;
  ui::Label* Label2;
  ui::Image* ma1;
  ui::Image* Image1;
  ui::Image* ma2;
  ui::Image* m2;
  ui::Label* tl1;
  ui::Label* tl2;
  ui::Panel* pm1;
  ui::Image* m1;
  ui::Timer* Timer1;
  ui::Timer* Timer2;
  std::array<ui::Image*, kTiles> Tiles{};

  std::unique_ptr<SlideGame> game_;
  SlideClock clock_;
  ShuffleAnimation animation_;
  int PictureNumber = 0;
  bool Animating = false;
};

}  // namespace varendal::games::sliding_puzzle
