#pragma once

#include <array>
#include <memory>

#include "games/drop_line/rules.h"
#include "games/frame/game_screen.h"
#include "games/frame/picture_board.h"
#include "games/frame/picture_pool.h"

namespace varendal::ui {
class Image;
class Label;
class Panel;
class Shape;
class Timer;
}

namespace varendal::games::drop_line {

// Where a drop screen's shared controls lie (each screen's layout header gives them).
struct DropScreenPlaces {
  gfx::Rect background;
  gfx::Rect new_game_art;
  gfx::Rect new_game_area;
  std::array<gfx::Rect, 8> column_buttons;
  gfx::Rect tile_template;
  gfx::Rect cover;
  gfx::Rect falling_piece;
  gfx::Rect picture_button;
  gfx::Rect starter;
  gfx::Rect board_panel;
  gfx::Rect exit;
  gfx::Rect help;
};

// What the four-in-a-row and three-in-a-row screens share: the board whose squares run
// column by column, the column buttons and digit keys that drop a piece, the fall one square
// a tick, the line markers and the end of a round. Each screen adds what is its own.
class DropScreen : public GameScreen {
 public:
  // Which hidden control's click handler the tiles are given (the one the screen's design
  // hangs the drop on).
  enum class DropHandler { kTileTemplate, kFallingPiece };
  struct Design {
    const Variant& variant;
    DropScreenPlaces places;
    const char* fall_timer;
    DropHandler drop_handler;
  };

  DropScreen(ui::Application& app, shell::Shell& shell, int entry, const Design& design);

  const DropGame& game() const { return game_; }
  PictureBoard& board() { return *board_; }
  int picture_number() const { return board_->picture_number(); }
  // Whether a piece is on its way down.
  bool falling() const { return game_.falling(); }

  // The new round's steps (the new-game area's click).
  void mnewClick();

 protected:
  void NewGame() override { mnewClick(); }
  // The last step of creation: the tiles take the drop and the first round starts.
  virtual void mk1Click();
  // The turn after a new round and after a drop that did not end it.
  virtual void ShowTurn() = 0;
  // Every tile's pointer: the player's own while a drop may be made, else the arrow.
  void SetTileCursors();
  int TurnCursor() const;

  ui::Image* Image3;
  ui::Image* mnew;
  ui::Label* Label2;
  ui::Image* Image1;
  ui::Image* ma1;
  ui::Image* ma2;
  ui::Image* Image2;
  ui::Image* mk1;
  ui::Panel* pm1;
  ui::Image* m1;
  ui::Timer* fall_timer_;
  std::array<ui::Label*, 8> lup{};
  std::array<ui::Shape*, 4> shp{};

 private:
  // A click on any tile of a column, its button or its digit key.
  void Drop(int square);
  void FallTimer();
  void Evaluate();
  void LayMarkers(const std::vector<int>& line);
  void KeyUp();

  DropHandler drop_handler_;
  DropGame game_;
  PicturePool pool_{kBoardPictureCount};
  std::unique_ptr<PictureBoard> board_;
  unsigned char typed_ = 0;  // the character of the key being pressed
};

}  // namespace varendal::games::drop_line
