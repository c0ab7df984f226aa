#pragma once

#include <array>
#include <memory>

#include "games/digit_trail/digit_layouts.h"
#include "games/digit_trail/rules.h"
#include "games/frame/game_screen.h"
#include "games/frame/picture_pool.h"

namespace varendal::ui {
class Image;
class Label;
class Panel;
}

namespace varendal::games::digit_trail {

// The digit trail: one player leads a marker over a 20x20 grid of digits laid over a hidden
// picture, by the mouse in eight directions or by the arrow keys in four; every cell the
// marker leaves shows its piece of the picture, and the score counts them.
class TFgame7 : public GameScreen {
 public:
  TFgame7(ui::Application& app, shell::Shell& shell);

  const DigitTrail& game() const { return *game_; }
  int picture_number() const { return PictureNumber; }
  // Cell t (1 to 400): "cell1" to "cell400" in the board panel.
  ui::Image& cell(int t) const { return *Cells.at(static_cast<std::size_t>(t - 1)); }

 protected:
  void NewGame() override;

 private:
  // The cells' shared handlers, those of the template ma1.
  void ma1Click(int t);
  void ma1MouseMove(ui::Image& cell);
  void FormKeyDown(int key);
  void Move(int t);
  void Evaluate();
  void LoadPicture(int number);
  void ShowDigit(int t);
  void ShowMarker(int t);
  void ShowEaten(int t);

  ui::Image* Image6;
  ui::Image* Image3;
  ui::Label* Label6;
  ui::Label* Label4;
  std::array<ui::Image*, kHighestDigit> mno{};
  ui::Image* Image4;
  ui::Panel* pm1;
  ui::Image* m1;
  ui::Image* Image1;
  ui::Image* m11;
  ui::Image* ma1;
  std::array<ui::Image*, kCells> Cells{};

  PicturePool pool_{kBoardPictureCount};
  std::unique_ptr<DigitTrail> game_;
  int PictureNumber = 0;
  bool Clicking = false;  // a move is being handled (its message box may be open)
};

}  // namespace varendal::games::digit_trail
