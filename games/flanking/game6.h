#pragma once

#include <memory>

#include "games/flanking/rules.h"
#include "games/frame/game_screen.h"
#include "games/frame/picture_board.h"
#include "games/frame/picture_pool.h"

namespace varendal::ui {
class Image;
class Label;
class Panel;
class Timer;
}

namespace varendal::games::flanking {

// The flanking duel: two players at one mouse place pieces on the picture board, each
// piece flying from the player's stock to its square; every piece shows its square of the
// hidden picture with its owner's cross.
class TFgame6 : public GameScreen {
 public:
  TFgame6(ui::Application& app, shell::Shell& shell);

  const Flanking& game() const { return *game_; }
  PictureBoard& board() { return *board_; }
  // While a placement is carried out (its piece flies).
  bool busy() const { return Busy; }

 protected:
  void NewGame() override;

 private:
  void Examine(int square);
  void Place(int square);
  void Fly(int square, int player);
  void Evaluate();
  void Timer2Timer();
  void ShowOwned(int square, int player);
  void ShowMarks(const Flanking::Touched& squares);
  // A background's movement also forgets the pointed square.
  void ForgetOnMove(ui::Image& background);

  ui::Image* Image6;
  ui::Image* Image3;
  ui::Label* Label6;
  ui::Image* Image4;
  ui::Panel* pm1;
  ui::Image* mm3;
  ui::Image* Image1;
  ui::Image* m1;
  ui::Image* m11;
  ui::Image* m22;
  ui::Image* mm11;
  ui::Image* mm12;
  ui::Label* Label7;
  ui::Label* Label5;
  ui::Panel* m2;
  ui::Image* mn2;
  ui::Image* ma1;
  ui::Timer* Timer2;

  PicturePool pool_{kBoardPictureCount};
  std::unique_ptr<PictureBoard> board_;
  std::unique_ptr<Flanking> game_;
  bool Busy = false;
};

}  // namespace varendal::games::flanking
