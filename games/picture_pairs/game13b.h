#pragma once

#include <array>
#include <memory>

#include "games/frame/countdown_clock.h"
#include "games/frame/game_screen.h"
#include "games/picture_pairs/rules.h"

namespace varendal::ui {
class Image;
class Label;
class Panel;
class Timer;
}

namespace varendal::games::picture_pairs {

// The picture pairs memory game on one item: sixteen cards face down in a 4x4 grid, their
// faces the sixteen pieces of the item's picture, pieces 2j-1 and 2j a pair. Two cards are
// turned at a time; a pair stays open, two that differ turn back after half a second. All
// eight pairs in two and a half minutes.
class Tfgame13b : public GameScreen {
 public:
  Tfgame13b(ui::Application& app, shell::Shell& shell, int item);

  int item() const { return Item; }
  const PicturePairs& game() const { return *game_; }
  ui::Image& card(int position) const { return *Cards.at(static_cast<std::size_t>(position - 1)); }
  const CountdownClock& clock() const { return *clock_; }

 protected:
  void NewGame() override;

 private:
  void CreateCards();
  void TurnCard(ui::Image& card);
  void CardMouseMove(ui::Image& card);
  void ShowFace(ui::Image& card);
  void CoverCards();
  void Timer1Timer();
  void TimeOut();

  ui::Image* Image3;
  ui::Image* Image1;
  ui::Label* Label5;
  ui::Image* Image2;
  ui::Label* TL1;
  ui::Label* TL2;
  ui::Panel* pm1;
  ui::Image* m2;
  ui::Image* m1;
  ui::Image* m3;
  ui::Timer* Timer1;
  ui::Timer* Timer2;
  ui::Timer* Timer4;
  std::array<ui::Image*, kCards> Cards{};

  const int Item;
  std::unique_ptr<PicturePairs> game_;
  std::unique_ptr<CountdownClock> clock_;
};

}  // namespace varendal::games::picture_pairs
