#pragma once

#include "platform/gfx/rect.h"

namespace varendal::ui {
class Control;
class Image;
class Label;
}

// The turn boxes and piece counters of the two-player board games: a box per player that is
// lit (a crop copy of the hidden sheet of both lit boxes) while that player is to move, and
// a count of each player's pieces.
namespace varendal::games {

// A piece counter: a centred, transparent label in the bold yellow display font.
ui::Label& AddPieceCounter(ui::Control& parent, const char* name, const gfx::Rect& at);
// The two counts as decimal numbers.
void ShowPieceCounts(ui::Label& first, ui::Label& second, int red, int yellow);
// Update turn boxes: the box of `player` (1 or 2) shows its rectangle of `sheet`; the
// other has no picture, so the panel's background shows through.
void ShowTurn(const ui::Image& sheet, ui::Image& first, ui::Image& second, int player);

}  // namespace varendal::games
