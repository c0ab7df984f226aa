#pragma once

#include <memory>

#include "games/clone_and_jump/rules.h"
#include "games/frame/game_screen.h"
#include "games/frame/picture_board.h"
#include "games/frame/picture_pool.h"
#include "platform/ui/input_event.h"

namespace varendal::ui {
class Image;
class Label;
class Panel;
class Timer;
}

namespace varendal::games::clone_and_jump {

// The clone-and-jump duel: two players at one mouse drag their pieces on the picture
// board; every piece shows its square of the hidden picture with its owner's cross.
class TFgame1 : public GameScreen {
 public:
  TFgame1(ui::Application& app, shell::Shell& shell);

  const CloneAndJump& game() const { return *game_; }
  PictureBoard& board() { return *board_; }
  bool dragging() const { return Dragging; }

 protected:
  void NewGame() override;

 private:
  void Lift(ui::Image& tile, ui::MouseButton button, int x, int y);
  void TileMouseMove(ui::Image& tile, int x, int y);
  void TileMouseUp(ui::Image& tile, int x, int y);
  void Drop(gfx::Point point);
  void Evaluate();
  void Timer2Timer();
  void ShowOwned(int square, int player);

  ui::Image* Image6;
  ui::Image* Image3;
  ui::Label* Label6;
  ui::Image* Image4;
  ui::Panel* pm1;
  ui::Image* m33;
  ui::Image* Image1;
  ui::Image* m1;
  ui::Image* m22;
  ui::Image* m11;
  ui::Image* m12;
  ui::Label* Label7;
  ui::Label* Label8;
  ui::Image* ma1;
  ui::Image* Image2;
  ui::Image* mm2;
  ui::Timer* Timer2;

  PicturePool pool_{kBoardPictureCount};
  std::unique_ptr<PictureBoard> board_;
  std::unique_ptr<CloneAndJump> game_;
  bool Dragging = false;
  int LiftedSquare = 0;
  gfx::Point PressPoint;
};

}  // namespace varendal::games::clone_and_jump
