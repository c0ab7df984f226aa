/*
 * Sets up the shared drop screen for lines of three, with its own places but no turn boxes or
 * timer of its own.
 */
#include "games/drop_line/game12.h"

#include "games/drop_line/game12_layout.h"

namespace varendal::games::drop_line {
namespace {

namespace at = layout::game12;

constexpr DropScreenPlaces kPlaces{at::kBackground,    at::kNewGameArt,   at::kNewGameArea,
                                   at::kColumnButtons, at::kTileTemplate, at::kCover,
                                   at::kFallingPiece,  at::kPictureButton, at::kStarter,
                                   at::kBoardPanel,    at::kExitButtons,  at::kHelpButtons};

}  // namespace

Tfgame12::Tfgame12(ui::Application& app, shell::Shell& shell)
    : DropScreen(app, shell, 12, {kThreeInARow, kPlaces, "Timer5", DropHandler::kFallingPiece}) {
  // Called here because ShowTurn is pure in DropScreen, whose constructor could not reach the
  // override below.
  mk1Click();
}

void Tfgame12::ShowTurn() { SetTileCursors(); }

}  // namespace varendal::games::drop_line
