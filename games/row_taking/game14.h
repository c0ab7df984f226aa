#pragma once

#include <memory>
#include <optional>

#include "games/frame/game_screen.h"
#include "games/frame/picture_board.h"
#include "games/frame/picture_pool.h"
#include "games/row_taking/rules.h"
#include "platform/ui/image.h"

namespace varendal::ui {
class Label;
class Panel;
class Timer;
}

namespace varendal::games::row_taking {

// The row-taking game: two players at one mouse take covered squares from the picture
// board, a run to a row's end at a time; a strip carries each take off to the right and
// uncovers its part of the hidden picture. Whoever takes the last square wins.
class TFgame14 : public GameScreen {
 public:
  // The strip moves a step this often while it slides off the board.
  static constexpr int kSlideStepMs = 20;

  TFgame14(ui::Application& app, shell::Shell& shell);

  const TakeGame& game() const { return *game_; }
  PictureBoard& board() { return *board_; }
  int picture_number() const { return board_->picture_number(); }
  // While a take is carried out (its strip slides off): the board's input is ignored.
  bool taking() const { return slide_.has_value(); }

 protected:
  void NewGame() override { Label6Click(); }

 private:
  void Label6Click();
  void Label1Click();
  void m2Click(int square);
  void m2MouseMove(ui::Control& tile);
  void KeyUp();
  void Take();
  void SlideTimerTimer();
  void Label3Click();
  void Timer2Timer();
  // The tile of `square` shows the square's rectangle of a sheet (the cover or the selection).
  void PaintSquare(int square, const ui::Image& sheet);
  int CursorOf(int square) const;

  ui::Image* Image6;
  ui::Image* Image3;
  ui::Label* Label6;
  ui::Panel* pm1;
  ui::Image* m33;
  ui::Image* Image1;
  ui::Image* m1;
  ui::Image* mt1;
  ui::Image* mt2;
  ui::Image* m11;
  ui::Image* m22;
  ui::Panel* m2;
  ui::Image* mn2;
  ui::Timer* Timer2;
  ui::Timer* SlideTimer;

  PicturePool pool_{kBoardPictureCount};
  std::unique_ptr<PictureBoard> board_;
  std::unique_ptr<TakeGame> game_;
  // The tiles' one look of a new board: none, since each takes its own cover look next.
  ui::Image no_look_{nullptr, "none"};
  std::optional<Slide> slide_;
  TakeGame::Taken taken_;
  unsigned char typed_ = 0;  // the character of the key being pressed
};

}  // namespace varendal::games::row_taking
