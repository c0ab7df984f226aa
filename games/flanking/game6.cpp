/*
 * Runs the two-player flanking screen, with the rules kept in game_ and the tiles in board_.
 * Moving over a tile makes the game examine that square, and the marks it returns become pointers;
 * a click on a playable square flies a piece there, books it in the game and uncovers the squares
 * it turned. Evaluate then updates the counters and either lets play go on, passes the turn or
 * ends the round. Timer2 shows the turn and wipes the marks shortly after a turn begins, and Busy
 * shuts out pointing and clicking while a placement is carried out.
 */
#include "games/flanking/game6.h"

#include "games/flanking/flight.h"
#include "games/flanking/game6_layout.h"
#include "games/frame/board_columns.h"
#include "games/frame/outcome_effects.h"
#include "games/frame/turn_boxes.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/place.h"
#include "platform/ui/timer.h"
#include "shell/shell.h"

namespace varendal::games::flanking {
namespace {

// The pointer over a tile: the player's own where the player may place, else the arrow.
int CursorOf(int mark) { return mark == 1 ? 5 : mark == 2 ? 6 : 1; }

// NewGame uncovers these squares and asks the game who owns each; the counters it shows, 2 and 2,
// must agree with them.
constexpr int kStartSquares[] = {28, 37, 29, 36};

}  // namespace

TFgame6::TFgame6(ui::Application& app, shell::Shell& shell) : GameScreen(app, shell, 6) {
  // Back to front, as designed.
  Image6 = &AddImage(*this, "Image6", layout::kNewGameArt);
  Image3 = &AddBackground(*this, "Image3", layout::kBackground);
  ForgetOnMove(*Image3);
  Label6 = &AddNewGameArea(*this, layout::kNewGameArea, *Image6);
  AddExitPair(*this, layout::kExitButtons);

  pm1 = &ui::Place<ui::Panel>(*this, "pm1", layout::kBoardPanel);
  pm1->color = gfx::MakePixel(255, 255, 255);
  mm3 = &AddImage(*pm1, "mm3", layout::kTurnSheet);
  Image1 = &AddBackground(*pm1, "Image1", layout::kPanelBackground);
  ForgetOnMove(*Image1);
  m1 = &ui::Create<ui::Image>(*pm1, "m1");
  m11 = &AddImage(*pm1, "m11", layout::kStock1);
  m22 = &AddImage(*pm1, "m22", layout::kStock2);
  mm11 = &ui::Place<ui::Image>(*pm1, "mm11", layout::kTurnBox1);
  mm12 = &ui::Place<ui::Image>(*pm1, "mm12", layout::kTurnBox2);
  Label7 = &AddPieceCounter(*pm1, "Label7", layout::kCounter1);
  Label5 = &AddPieceCounter(*pm1, "Label5", layout::kCounter2);
  AddHelpPair(*pm1, layout::kHelpButtons);
  m2 = &ui::Place<ui::Panel>(*pm1, "m2", layout::kFlyingPanel);
  m2->Hide();
  mn2 = &ui::Place<ui::Image>(*m2, "mn2", layout::kFlyingPiece);
  ma1 = &AddImage(*pm1, "ma1", {0, 0, kBoardTile, kBoardTile});
  ma1->Hide();

  Image4 = &AddPictureButton(*this, layout::kPictureButton, *m1);

  Timer2 = &ui::Create<ui::Timer>(*this, "Timer2", 100, false);
  Timer2->OnTimer = [this](ui::Timer&) { Timer2Timer(); };

  // The 64 tiles share mn2's click and movement and know their square by tag.
  mn2->OnClick = [this](ui::Control& sender) {
    if (OnBoard(sender.tag)) Place(sender.tag);
  };
  mn2->OnMouseMove = [this](ui::Control& sender, unsigned, int, int) { Examine(sender.tag); };

  // The board needs pm1 and m1, and CreateTiles comes after mn2 has its handlers, since the tiles
  // share them. NewGame uses both board_ and game_, so it must stay last.
  board_ = std::make_unique<PictureBoard>(shell, *pm1, *m1, LoadBoardPositions(shell.store()));
  board_->CreateTiles(*mn2);
  game_ = std::make_unique<Flanking>();
  NewGame();
}

void TFgame6::ForgetOnMove(ui::Image& background) {
  // The old handler is captured before the assignment replaces it, so the background's own
  // reaction still runs first. game_ is reached through this at the time of the movement, which
  // lets the constructor call this before game_ exists.
  background.OnMouseMove = [this, clear = background.OnMouseMove](ui::Control& sender, unsigned shift, int x, int y) {
    clear(sender, shift, x, y);
    game_->Forget();
  };
}

void TFgame6::NewGame() {
  NewGameStep();
  Image4->Hide();
  board_->SetUp(pool_, *ma1);
  m2->Hide();
  Busy = false;
  game_->NewGame();
  for (int square = 1; square <= 64; ++square) board_->tile(square).SetCursor(CursorOf(0));
  Timer2->Start();
  // This follows game_->NewGame(), which the owners are read from, and SetUp, which prepares the
  // tiles for the new picture.
  for (int square : kStartSquares) ShowOwned(square, game_->owner(square));
  ShowPieceCounts(*Label7, *Label5, 2, 2);
}

void TFgame6::ShowOwned(int square, int player) {
  board_->RevealTile(square);
  board_->OwnerMark(square, player);
}

void TFgame6::ShowMarks(const Flanking::Touched& squares) {
  for (int square : squares) {
    // A 0 entry names no square. The pointer comes from the game's present mark, so the same loop
    // both sets pointers and resets those whose mark has gone.
    if (square) board_->tile(square).SetCursor(CursorOf(game_->mark(square)));
  }
}

void TFgame6::Examine(int square) {
  if (Busy || !OnBoard(square)) return;
  ShowMarks(game_->Examine(square));
}

void TFgame6::Place(int square) {
  if (Busy) return;
  // Fly lets timers and repaints run in the middle of this method, so Busy is set before anything
  // else and cleared on both ways out. It also covers the messages shown by Evaluate.
  Busy = true;
  if (!game_->Playable(square)) {
    PlayEffect(86);
    Busy = false;
    return;
  }
  PlayEffect(88);
  ShowMarks(game_->TakeMarks(square));
  // The player is read once, before the flight and the game's own Place, so that the flying piece,
  // the new square and the turned ones all carry the same owner.
  const int player = game_->current_player();
  Fly(square, player);
  const Flanking::Placement placed = game_->Place(square);
  ShowOwned(square, player);
  PlayEffect(87);
  for (int turned : placed.flipped) ShowOwned(turned, player);
  Evaluate();
  Busy = false;
}

void TFgame6::Fly(int square, int player) {
  const ui::Image& stock = player == 1 ? *m11 : *m22;
  m2->SetBounds(stock.left(), stock.top(), stock.width(), stock.height());
  board_->PaintPiece(*mn2, square, player);
  m2->Show();
  m2->BringToFront();
  const ui::Image& tile = board_->tile(square);
  // For a tile 200 pixels left of the stock and 60 below it there are 200 repetitions: x steps at
  // each, y at every third (200 / 60). Both ways are done after 40, and arrived() ends the loop
  // there.
  Flight flight({m2->left(), m2->top()}, {tile.left(), tile.top()});
  // As fast as the window shows it, with no timer; between the steps timers and repaints
  // run, and what the user does meanwhile waits until the piece has landed. A repetition
  // that moves nothing costs nothing, and once the piece has arrived none is left that would.
  while (!flight.finished() && !flight.arrived()) {
    // With 200 pixels across and 1 down, y steps only at repetition 200, so 41 to 199 move nothing
    // and are passed over without repainting.
    if (!flight.Step()) continue;
    m2->SetPosition(flight.at().x, flight.at().y);
    app().ProcessMessagesKeepingInput();
  }
  m2->Hide();
}

void TFgame6::Evaluate() {
  const Flanking::Evaluation e = game_->Evaluate();
  ShowPieceCounts(*Label7, *Label5, e.red, e.yellow);
  switch (e.outcome) {
    case Flanking::Outcome::kGoOn:
      Timer2->Start();
      break;
    case Flanking::Outcome::kPass:
      PlayEffect(89);
      ShowMessage(e.message);
      game_->PassTurn();
      Timer2->Start();
      // The player who now has the turn must be evaluated as well, so the method calls itself once
      // PassTurn is done; the counters are refreshed again on the way.
      Evaluate();
      break;
    case Flanking::Outcome::kEnd:
      SuccessEffect(shell());
      Image4->Show();
      ShowMessage(e.message);
      break;
  }
}

void TFgame6::Timer2Timer() {
  // Stopped first, so that each Start leads to one tick and marks made by later pointing are not
  // wiped again.
  Timer2->Stop();
  ShowTurn(*mm3, *mm11, *mm12, game_->current_player());
  // Every mark goes: a square must be pointed at again before it can be played.
  game_->ClearMarks();
  for (int square = 1; square <= 64; ++square) board_->tile(square).SetCursor(CursorOf(0));
}

}  // namespace varendal::games::flanking
