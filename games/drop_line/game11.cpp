/*
 * Adds to the shared drop screen two turn boxes and a timer whose single tick, started by a new
 * round or a passed turn, lights the current player's box and sets the tiles' pointers.
 */
#include "games/drop_line/game11.h"

#include "games/drop_line/game11_layout.h"
#include "games/frame/turn_boxes.h"
#include "platform/ui/image.h"
#include "platform/ui/place.h"
#include "platform/ui/timer.h"

namespace varendal::games::drop_line {
namespace {

namespace at = layout::game11;

// Filled by position, so the order must match the fields of DropScreenPlaces; two swapped
// rectangles would still compile.
constexpr DropScreenPlaces kPlaces{at::kBackground,    at::kNewGameArt,   at::kNewGameArea,
                                   at::kColumnButtons, at::kTileTemplate, at::kCover,
                                   at::kFallingPiece,  at::kPictureButton, at::kStarter,
                                   at::kBoardPanel,    at::kExitButtons,  at::kHelpButtons};

}  // namespace

// mk1Click comes last because it uses the boxes and the timer, and a call from DropScreen's
// constructor would not reach this class's override.
TFgame11::TFgame11(ui::Application& app, shell::Shell& shell)
    : DropScreen(app, shell, 11, {kFourInARow, kPlaces, "Timer4", DropHandler::kTileTemplate}) {
  // The sheet of both lit boxes lies behind the background; the boxes themselves in front.
  mm3 = &AddImage(*this, "mm3", at::kTurnSheet);
  mm3->SendToBack();
  mm1 = &ui::Place<ui::Image>(*this, "mm1", at::kTurnBox1);
  mm2 = &ui::Place<ui::Image>(*this, "mm2", at::kTurnBox2);
  Timer2 = &ui::Create<ui::Timer>(*this, "Timer2", 10, false);
  Timer2->OnTimer = [this](ui::Timer&) { Timer2Timer(); };
  mk1Click();
}

void TFgame11::mk1Click() {
  mm1->Show();
  mm2->Show();
  mm1->ClearPicture();
  mm2->ClearPicture();
  Timer2->Start();
  DropScreen::mk1Click();
}

void TFgame11::ShowTurn() { Timer2->Start(); }

void TFgame11::Timer2Timer() {
  // Stopping first gives one tick for each Start. Once a round is over the player is kNobody (3),
  // and boxes and pointers stay as they are.
  Timer2->Stop();
  const int player = game().current_player();
  if (player != 1 && player != 2) return;
  games::ShowTurn(*mm3, *mm1, *mm2, player);
  SetTileCursors();
}

}  // namespace varendal::games::drop_line
