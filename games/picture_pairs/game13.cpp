/*
 * Builds the chooser form and answers the pointer on it. The constructor loads the previews and
 * gives each cell its item as tag, and the handlers find preview and game through that tag.
 * LitCell is the state they share: entering a cell darkens the one lit before and lights the new
 * one, and reaching the background clears both cell and preview.
 */
#include "games/picture_pairs/game13.h"

#include <string>

#include "content/pack_bitmap.h"
#include "games/picture_pairs/game13_layout.h"
#include "games/picture_pairs/game13b.h"
#include "games/picture_pairs/item_pictures.h"
#include "games/picture_pairs/rules.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/place.h"
#include "shell/lit_looks.h"
#include "shell/shell.h"

namespace varendal::games::picture_pairs {

namespace layout = chooser_layout;

Tfgame13::Tfgame13(ui::Application& app, shell::Shell& shell) : GameScreen(app, shell, 13) {
  for (int item : Items()) {
    content::LoadPackBitmap(shell.store(), kPreviewPack, ItemResourceName(item), Previews[item]);
  }

  // Back to front, as designed.
  m33 = &AddImage(*this, "m33", layout::kLitGrid);
  // Added after m33, so it covers the lit grid, which serves only as the sheet that cells are lit
  // from.
  Image1 = &AddBackground(*this, "Image1", layout::kBackground);
  Image1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { Image1MouseMove(); };
  for (int column = 1; column <= kChooserColumns; ++column) {
    for (int row = 1; row <= kChooserRows; ++row) {
      const int item = ChooserCellItem(column, row);
      if (item == 0) continue;  // the centre: a picture of the background, no item
      std::string name = "cell";
      name += std::to_string(item);
      ui::Image& cell = ui::Place<ui::Image>(*this, name, layout::Cell(column, row));
      cell.tag = item;
      cell.SetCursor(2);
      cell.OnMouseMove = [this](ui::Control& sender, unsigned, int, int) {
        CellMouseMove(static_cast<ui::Image&>(sender));
      };
      cell.OnClick = [this](ui::Control& sender) { CellClick(static_cast<const ui::Image&>(sender)); };
      Cells[item] = &cell;
    }
  }
  ma = &ui::Place<ui::Image>(*this, "ma", layout::kPreview);
  AddExitPair(*this, layout::kExitButtons);
}

void Tfgame13::CellMouseMove(ui::Image& cell) {
  // Moves keep coming while the pointer stays in one cell; the lighting and the preview are done
  // once, on entry.
  if (LitCell == &cell) return;
  DarkenCell();
  shell::LightFromSheet(cell, *m33);
  ma->SetPicture(Previews.at(cell.tag));
  LitCell = &cell;
}

// Leaves the preview in ma alone: CellMouseMove replaces it at once, and Image1MouseMove clears it
// itself.
void Tfgame13::DarkenCell() {
  if (!LitCell) return;
  LitCell->ClearPicture();
  LitCell = nullptr;
}

void Tfgame13::Image1MouseMove() {
  ClearHighlights(*this);
  DarkenCell();
  ma->ClearPicture();
}

void Tfgame13::CellClick(const ui::Image& cell) {
  PlayEffect(kChooseEffect);
  app().CreateForm<Tfgame13b>(shell(), cell.tag).Show();
}

}  // namespace varendal::games::picture_pairs
