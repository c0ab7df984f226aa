/*
 * Shows the two-player board game and turns mouse drags into moves, while CloneAndJump keeps the
 * owners and decides what is legal. Lift moves the pressed tile's picture to the floating image
 * mm2, TileMouseMove carries that image, and TileMouseUp passes the release point to Drop. Drop
 * repaints the squares the rules report as changed and calls Evaluate, which shows the counts,
 * reports the end of a game and, where needed, starts Timer2 for the turn boxes. Dragging and
 * LiftedSquare tie the mouse steps together.
 */
#include "games/clone_and_jump/game1.h"

#include "games/clone_and_jump/game1_layout.h"
#include "games/frame/outcome_effects.h"
#include "games/frame/turn_boxes.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/place.h"
#include "platform/ui/timer.h"
#include "shell/shell.h"

namespace varendal::games::clone_and_jump {
namespace {

// The cursors over a square of the player to move.
int PlayerCursor(int player) { return player == 1 ? 4 : 7; }

}  // namespace

TFgame1::TFgame1(ui::Application& app, shell::Shell& shell) : GameScreen(app, shell, 1) {
  // Back to front, as designed.
  Image6 = &AddImage(*this, "Image6", layout::kNewGameArt);
  Image3 = &AddBackground(*this, "Image3", layout::kBackground);
  Label6 = &AddNewGameArea(*this, layout::kNewGameArea, *Image6);
  AddExitPair(*this, layout::kExitButtons);

  pm1 = &ui::Place<ui::Panel>(*this, "pm1", layout::kBoardPanel);
  pm1->color = gfx::MakePixel(255, 255, 255);
  m33 = &AddImage(*pm1, "m33", layout::kTurnSheet);
  Image1 = &AddBackground(*pm1, "Image1", layout::kPanelBackground);
  m1 = &ui::Create<ui::Image>(*pm1, "m1");
  m22 = &ui::Create<ui::Image>(*pm1, "m22");
  m22->SetBounds(0, 0, kBoardTile, kBoardTile);
  m22->Hide();
  m11 = &ui::Place<ui::Image>(*pm1, "m11", layout::kTurnBox1);
  m12 = &ui::Place<ui::Image>(*pm1, "m12", layout::kTurnBox2);
  Label7 = &AddPieceCounter(*pm1, "Label7", layout::kCounter1);
  Label8 = &AddPieceCounter(*pm1, "Label8", layout::kCounter2);
  AddHelpPair(*pm1, layout::kHelpButtons);
  const gfx::Rect tile{0, 0, kBoardTile, kBoardTile};
  ma1 = &AddImage(*pm1, "ma1", tile);
  ma1->Hide();
  Image2 = &AddImage(*pm1, "Image2", tile);
  Image2->Hide();
  mm2 = &ui::Create<ui::Image>(*pm1, "mm2");
  mm2->SetBounds(0, 0, kBoardTile, kBoardTile);
  mm2->Hide();

  Image4 = &AddPictureButton(*this, layout::kPictureButton, *m1);

  Timer2 = &ui::Create<ui::Timer>(*this, "Timer2", 100, false);
  Timer2->OnTimer = [this](ui::Timer&) { Timer2Timer(); };

  // The 64 tiles share the template's three mouse handlers and know their square by tag.
  m22->OnMouseDown = [this](ui::Control& sender, ui::MouseButton button, unsigned, int x, int y) {
    Lift(static_cast<ui::Image&>(sender), button, x, y);
  };
  m22->OnMouseMove = [this](ui::Control& sender, unsigned, int x, int y) {
    TileMouseMove(static_cast<ui::Image&>(sender), x, y);
  };
  m22->OnMouseUp = [this](ui::Control& sender, ui::MouseButton, unsigned, int x, int y) {
    TileMouseUp(static_cast<ui::Image&>(sender), x, y);
  };

  // NewGame uses both board_ and game_, so they are built before it runs. The rules take the
  // board's own positions, so a drop is tested against the same tile corners.
  board_ = std::make_unique<PictureBoard>(shell, *pm1, *m1, LoadBoardPositions(shell.store()));
  board_->CreateTiles(*m22);
  game_ = std::make_unique<CloneAndJump>(board_->positions());
  NewGame();
}

void TFgame1::NewGame() {
  NewGameStep();
  Image4->Hide();
  board_->SetUp(pool_, *ma1);
  Dragging = false;
  mm2->Hide();
  game_->NewGame();
  // The start squares have owners only after game_->NewGame, so they are shown after it.
  for (int square : {1, 64, 8, 57}) ShowOwned(square, game_->owner(square));
  Timer2->Start();
  Evaluate();
}

void TFgame1::ShowOwned(int square, int player) {
  board_->RevealTile(square);
  board_->OwnerMark(square, player);
}

void TFgame1::Lift(ui::Image& tile, ui::MouseButton button, int x, int y) {
  if (button != ui::MouseButton::kLeft) return;
  if (!game_->CanLift(tile.tag)) {
    PlayEffect(93);
    return;
  }
  PlayEffect(90);
  // The picture goes to mm2 before the tile takes Image2's empty look. In the other order the
  // piece's picture would be lost, and Drop needs it to undo a refused move.
  mm2->AssignPicture(tile);
  mm2->SetBounds(tile.left(), tile.top(), tile.width(), tile.height());
  mm2->Show();
  mm2->BringToFront();
  tile.AssignPicture(*Image2);
  Dragging = true;
  LiftedSquare = tile.tag;
  PressPoint = {x, y};
}

void TFgame1::TileMouseMove(ui::Image& tile, int x, int y) {
  if (Dragging) {
    // x and y are relative to the tile, so subtracting the press point keeps the same pixel of the
    // piece under the mouse. With the tile at left 100, pressed at x 12 and the mouse now at x 62,
    // mm2 goes to 150.
    mm2->SetPosition(tile.left() + x - PressPoint.x, tile.top() + y - PressPoint.y);
    return;
  }
  const bool own = game_->running() && game_->owner(tile.tag) == game_->current_player();
  tile.SetCursor(own ? PlayerCursor(game_->current_player()) : 1);
}

void TFgame1::TileMouseUp(ui::Image& tile, int x, int y) {
  if (!Dragging || tile.tag != LiftedSquare) return;
  // Tile coordinates become board panel coordinates, the ones the rules compare with the tile
  // corners.
  Drop({tile.left() + x, tile.top() + y});
}

void TFgame1::Drop(gfx::Point point) {
  // Read before the drop, because a successful game_->Drop hands the turn over and
  // current_player() would then name the opponent.
  const int mover = game_->current_player();
  const int from = LiftedSquare;
  const CloneAndJump::Move move = game_->Drop(from, point);
  switch (move.kind) {
    case CloneAndJump::MoveKind::kClone:
      ShowOwned(from, mover);
      ShowOwned(move.to, mover);
      break;
    case CloneAndJump::MoveKind::kJump:
      ShowOwned(move.to, mover);  // the square left behind keeps the empty look
      break;
    case CloneAndJump::MoveKind::kNone:
      PlayEffect(92);
      // mm2 still holds the picture Lift took from this tile, so the piece reappears where it was.
      board_->tile(from).AssignPicture(*mm2);
      break;
  }
  mm2->Hide();
  Dragging = false;
  if (move.kind != CloneAndJump::MoveKind::kNone) {
    PlayEffect(91);
    for (int square : move.converted) ShowOwned(square, mover);
  }
  // Runs after a refused drop too; the counts and the player to move are then unchanged.
  Evaluate();
}

void TFgame1::Evaluate() {
  const CloneAndJump::Evaluation e = game_->Evaluate();
  ShowPieceCounts(*Label7, *Label8, e.red, e.yellow);
  if (e.ended) {
    SuccessEffect(shell());
    Image4->Show();
    ShowMessage(e.message);
  }
  // A full board or a side without pieces leaves the turn boxes as they are.
  if (!e.ended || e.no_move) Timer2->Start();
}

// Fires once per Start, as it stops the timer first. The player is read here, so the boxes show
// whoever is to move at that moment.
void TFgame1::Timer2Timer() {
  Timer2->Stop();
  ShowTurn(*m33, *m11, *m12, game_->current_player());
}

}  // namespace varendal::games::clone_and_jump
