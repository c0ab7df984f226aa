#pragma once

#include <array>
#include <memory>

#include "games/frame/countdown_clock.h"
#include "games/frame/game_screen.h"
#include "games/jigsaw/rules.h"
#include "platform/ui/input_event.h"

namespace varendal::ui {
class Image;
class Label;
class Panel;
class Timer;
}

namespace varendal::games::jigsaw {

// The jigsaw: one piece of the picture at a time is offered in the tray and dragged onto
// an empty place of the board; "change" offers another. Placed pieces can be moved again
// while pieces are left. Five minutes on the clock.
class TFgame5 : public GameScreen {
 public:
  TFgame5(ui::Application& app, shell::Shell& shell);

  const Jigsaw& game() const { return *game_; }
  int picture_number() const { return PictureNumber; }
  ui::Image& place(int j) const { return *Places.at(static_cast<std::size_t>(j - 1)); }
  bool dragging() const { return Dragging; }

 protected:
  void NewGame() override;

 private:
  void CreatePlaces();
  void Lift(ui::Image& image, ui::MouseButton button, int x, int y);
  void PieceMouseMove(ui::Image& image, int x, int y);
  void PieceMouseUp(ui::Image& image, int x, int y);
  void Drop(gfx::Point point);
  void Label5Click();
  void Label5MouseMove(ui::Control& sender, unsigned shift, int x, int y);
  void ShowOffer(const Jigsaw::Offer& offer);
  void ShowVerdict(const Jigsaw::Drop& drop);
  void TimeOut();
  // A drag that the end of the puzzle cuts short: the piece goes back where it came from.
  void CancelDrag();
  int SourceOf(const ui::Image& image) const;

  ui::Image* Image6;
  ui::Image* Image3;
  ui::Label* Label6;
  ui::Image* m2;
  ui::Label* tl1;
  ui::Label* tl2;
  ui::Panel* pm1;
  ui::Image* Image4;
  ui::Image* Image1;
  ui::Image* m1;
  ui::Image* m22;
  ui::Label* Label5;
  ui::Image* ma1;
  ui::Image* Image2;
  ui::Image* mm2;
  ui::Timer* Timer2;
  std::array<ui::Image*, kPieces> Places{};

  std::unique_ptr<Jigsaw> game_;
  std::unique_ptr<CountdownClock> clock_;
  ui::Control::MouseMoveHandler light_change_;
  int PictureNumber = 0;
  bool Dragging = false;
  ui::Image* Lifted = nullptr;
  gfx::Point PressPoint;
};

}  // namespace varendal::games::jigsaw
