/*
 * Creates the count labels and updates them and the turn boxes. It stores nothing, so the caller
 * passes the controls and the current state on each call.
 */
#include "games/frame/turn_boxes.h"

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/place.h"
#include "shell/lit_looks.h"

namespace varendal::games {

ui::Label& AddPieceCounter(ui::Control& parent, const char* name, const gfx::Rect& at) {
  ui::Label& label = ui::Place<ui::Label>(parent, name, at);
  label.alignment = ui::Label::Alignment::kCenter;
  label.transparent = true;
  label.font = {"Read01", 14, 0, true, gfx::MakePixel(255, 255, 0)};
  return label;
}

void ShowPieceCounts(ui::Label& first, ui::Label& second, int red, int yellow) {
  first.SetCaption(std::to_string(red));
  second.SetCaption(std::to_string(yellow));
}

void ShowTurn(const ui::Image& sheet, ui::Image& first, ui::Image& second, int player) {
  // Any value other than 1 counts as player 2, so one box is lit and the other dark whatever comes
  // in.
  ui::Image& lit = player == 1 ? first : second;
  ui::Image& dark = player == 1 ? second : first;
  shell::LightFromSheet(lit, sheet);
  dark.ClearPicture();
}

}  // namespace varendal::games
