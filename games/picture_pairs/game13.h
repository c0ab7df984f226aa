#pragma once

#include <map>

#include "games/frame/game_screen.h"
#include "platform/gfx/bitmap.h"

namespace varendal::ui {
class Image;
}

namespace varendal::games::picture_pairs {

// The chooser of the picture pairs game: 24 items in a 5x5 grid around a fixed picture.
// The cell under the pointer lights up and the item's preview shows above the grid; a click
// opens the game screen on that item over the chooser, which stays open beneath it.
class Tfgame13 : public GameScreen {
 public:
  Tfgame13(ui::Application& app, shell::Shell& shell);

  // The cell of an item (its tag is the item).
  ui::Image& cell(int item) const { return *Cells.at(item); }
  // The cell lit now, or nullptr.
  const ui::Image* lit_cell() const { return LitCell; }

 protected:
  // The chooser starts no game of its own: its cells open the game screen.
  void NewGame() override {}

 private:
  void CellMouseMove(ui::Image& cell);
  void CellClick(const ui::Image& cell);
  void Image1MouseMove();
  void DarkenCell();

  ui::Image* m33;
  ui::Image* Image1;
  ui::Image* ma;
  std::map<int, ui::Image*> Cells;

  // The previews, loaded when the chooser opens, so that none waits on the pointer.
  std::map<int, gfx::Bitmap> Previews;
  ui::Image* LitCell = nullptr;
};

}  // namespace varendal::games::picture_pairs
