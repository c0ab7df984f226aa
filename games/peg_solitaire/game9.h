#pragma once

#include <memory>

#include "games/frame/game_screen.h"
#include "games/frame/picture_board.h"
#include "games/frame/picture_pool.h"
#include "games/peg_solitaire/rules.h"
#include "platform/ui/input_event.h"

namespace varendal::ui {
class Image;
class Label;
class Panel;
class Timer;
}

namespace varendal::games::peg_solitaire {

// The peg-jumping picture game: one player drags pieces over their neighbours into open
// squares under the diagonal or the straight rule; every piece taken uncovers its square
// of the hidden picture, and a clock counts the round's seconds.
class TFgame9 : public GameScreen {
 public:
  TFgame9(ui::Application& app, shell::Shell& shell);

  const PegGame& game() const { return *game_; }
  PictureBoard& board() { return *board_; }
  int picture_number() const { return board_->picture_number(); }

 protected:
  // The new-game button (`mn3Click`).
  void NewGame() override;

 private:
  // The rule buttons' one click handler.
  void mn1Click(ui::Control& sender);
  // A round's set-up; `rule` other than the current one selects it first.
  void SetUpRound(JumpRule rule);
  void TileMouseDown(ui::Image& tile, ui::MouseButton button, int x, int y);
  void TileMouseMove(ui::Image& tile, int x, int y);
  void TileMouseUp(ui::Image& tile, int x, int y);
  void EndRound(int message);
  void Timer1Timer();

  ui::Image* Image5;
  ui::Image* Image3;
  ui::Image* mn1;
  ui::Image* mn2;
  ui::Image* mn3;
  ui::Image* Image1;
  ui::Image* Image2;
  ui::Image* ma1;
  ui::Label* Label4;
  ui::Label* lt2;
  ui::Label* lt1;
  ui::Image* Image4;
  ui::Panel* pm1;
  ui::Image* Image7;
  ui::Image* m1;
  ui::Image* mm2;
  ui::Timer* Timer1;

  PicturePool pool_{kBoardPictureCount};
  std::unique_ptr<PictureBoard> board_;
  std::unique_ptr<PegGame> game_;
  gfx::Point GrabPoint;
};

}  // namespace varendal::games::peg_solitaire
