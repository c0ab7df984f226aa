/*
 * Runs the peg solitaire screen: mouse events on the tiles go to PegGame, and its answers are
 * shown by giving a tile the piece look held in ma1 or by revealing it. A press hands the piece to
 * the floating image mm2, mouse moves carry it, and the release asks Drop whether that was a jump.
 * Whether a drag is on is asked of game_, while GrabPoint remembers where the piece was gripped.
 * Choosing a rule and asking for a new game both lead to SetUpRound, which lays the board again
 * and restarts the timer.
 */
#include "games/peg_solitaire/game9.h"

#include <string>

#include "games/frame/outcome_effects.h"
#include "games/peg_solitaire/game9_layout.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/place.h"
#include "platform/ui/timer.h"
#include "shell/lit_looks.h"
#include "shell/shell.h"

namespace varendal::games::peg_solitaire {
namespace {

constexpr int kPieceCursor = 3;
constexpr int kArrowCursor = 1;

// The effect of choosing a rule.
int RuleEffect(JumpRule rule) { return rule == JumpRule::kDiagonal ? 70 : 69; }

ui::Label& NumberLabel(ui::Control& parent, const char* name, const gfx::Rect& at, int pixels, gfx::Pixel colour,
                       ui::Label::Alignment alignment = ui::Label::Alignment::kCenter) {
  ui::Label& label = ui::Place<ui::Label>(parent, name, at);
  label.alignment = alignment;
  label.transparent = true;
  label.font = {"Read01", 0, pixels, true, colour};
  return label;
}

}  // namespace

TFgame9::TFgame9(ui::Application& app, shell::Shell& shell) : GameScreen(app, shell, 9) {
  // Back to front, as designed.
  Image5 = &AddImage(*this, "Image5", layout::kLitSheet);
  Image3 = &AddBackground(*this, "Image3", layout::kBackground);
  mn1 = &ui::Place<ui::Image>(*this, "mn1", layout::kDiagonalButton);
  mn2 = &ui::Place<ui::Image>(*this, "mn2", layout::kStraightButton);
  // The tag carries the rule, so one click handler serves both buttons and casts it back.
  mn1->tag = static_cast<int>(JumpRule::kDiagonal);
  mn2->tag = static_cast<int>(JumpRule::kStraight);
  for (ui::Image* button : {mn1, mn2}) {
    button->SetCursor(2);
    button->OnClick = [this](ui::Control& sender) { mn1Click(sender); };
  }
  mn3 = &AddCropHotSpot(*this, "mn3", layout::kNewGameButton, *Image5, "New game");
  mn3->OnClick = [this](ui::Control&) { NewGame(); };
  Image1 = &AddImage(*this, "Image1", layout::kStraightPiece);
  Image1->Hide();
  Image2 = &AddImage(*this, "Image2", layout::kDiagonalPiece);
  Image2->Hide();
  // ma1 stays hidden and holds the piece look of the current rule, which is copied to a tile
  // whenever a piece comes to lie on it.
  ma1 = &ui::Place<ui::Image>(*this, "ma1", layout::kRulePiece);
  ma1->auto_size = true;
  ma1->Hide();
  Label4 = &NumberLabel(*this, "Label4", layout::kPiecesLeft, 35, gfx::MakePixel(255, 255, 0));
  // The minutes close up to the seconds, so that the clock reads as one time.
  lt2 = &NumberLabel(*this, "lt2", layout::kMinutes, 21, gfx::MakePixel(255, 0, 0), ui::Label::Alignment::kRight);
  lt1 = &NumberLabel(*this, "lt1", layout::kSeconds, 21, gfx::MakePixel(255, 0, 0), ui::Label::Alignment::kLeft);

  pm1 = &ui::Place<ui::Panel>(*this, "pm1", layout::kBoardPanel);
  pm1->color = gfx::MakePixel(0, 0, 0);
  Image7 = &AddBackground(*pm1, "Image7", layout::kPanelBackground);
  m1 = &ui::Create<ui::Image>(*pm1, "m1");
  mm2 = &ui::Create<ui::Image>(*pm1, "mm2");
  mm2->SetBounds(0, 0, kBoardTile, kBoardTile);
  mm2->auto_size = true;
  mm2->transparent = true;
  mm2->Hide();

  // The picture button is given m1, so the images of the board panel are created before it even
  // though the button lies on the form.
  Image4 = &AddPictureButton(*this, layout::kPictureButton, *m1, "Picture");
  AddExitPair(*this, layout::kExitButtons);
  AddHelpPair(*this, layout::kHelpButtons);

  Timer1 = &ui::Create<ui::Timer>(*this, "Timer1", 1000, true);
  Timer1->OnTimer = [this](ui::Timer&) { Timer1Timer(); };

  // The 64 tiles share the handlers of Image2 and know their square by tag. Both rules
  // press, drag and drop alike; the rule only changes which jumps the game allows.
  ui::Image& handlers = *Image2;
  handlers.OnMouseDown = [this](ui::Control& sender, ui::MouseButton button, unsigned, int x, int y) {
    TileMouseDown(static_cast<ui::Image&>(sender), button, x, y);
  };
  handlers.OnMouseMove = [this](ui::Control& sender, unsigned, int x, int y) {
    TileMouseMove(static_cast<ui::Image&>(sender), x, y);
  };
  handlers.OnMouseUp = [this](ui::Control& sender, ui::MouseButton, unsigned, int x, int y) {
    TileMouseUp(static_cast<ui::Image&>(sender), x, y);
  };

  board_ = std::make_unique<PictureBoard>(shell, *pm1, *m1, LoadBoardPositions(shell.store()));
  // Image2 is passed as the model for the tiles' handlers, so all three have to be set on it by
  // now.
  board_->CreateTiles(handlers);
  Image1->OnMouseDown = handlers.OnMouseDown;
  Image1->OnMouseMove = handlers.OnMouseMove;
  Image1->OnMouseUp = handlers.OnMouseUp;
  // The game takes its square positions from the board, which must therefore exist first.
  game_ = std::make_unique<PegGame>(board_->positions());
  // The screen opens with the straight rule and a first round, both without a sound.
  mn1Click(*mn2);
}

void TFgame9::mn1Click(ui::Control& sender) {
  const auto rule = static_cast<JumpRule>(sender.tag);
  // A click on the rule already in force does nothing, not even start a new round; that is left to
  // the new game button.
  if (rule == game_->rule()) return;
  if (!game_->silent_setup()) PlayEffect(RuleEffect(rule));
  const bool diagonal = rule == JumpRule::kDiagonal;
  (diagonal ? mn2 : mn1)->ClearPicture();
  const ui::Image& piece = diagonal ? *Image2 : *Image1;
  // Both images need the new rule's piece before SetUpRound runs, because the board is set up with
  // ma1.
  mm2->AssignPicture(piece);
  ma1->AssignPicture(piece);
  // The chosen rule's button stays lit; the rule buttons have no hover look of their own.
  shell::LightFromSheet(static_cast<ui::Image&>(sender), *Image5);
  // game_ still has the old rule here. SetUpRound notices the difference and selects the new one,
  // so setting it earlier would send it down the NewRound branch.
  SetUpRound(rule);
}

void TFgame9::NewGame() { SetUpRound(game_->rule()); }

void TFgame9::SetUpRound(JumpRule rule) {
  if (!game_->silent_setup()) PlayEffect(3);
  Image4->Hide();
  // The count stays blank until the first jump, when TileMouseUp fills it in.
  Label4->SetCaption("");
  // Takes away a piece that was still in the hand when the new round was asked for.
  mm2->Hide();
  board_->SetUp(pool_, *ma1);
  if (rule != game_->rule()) {
    game_->SelectRule(rule);
  } else {
    game_->NewRound();
  }
  // The centre squares are revealed after the board has been set up with the piece look, so that
  // they show as empty squares.
  for (int square : kCentre) board_->RevealTile(square);
  // The clock starts from nought; its labels keep their text until the first second has
  // passed, a whole second after the set-up.
  Timer1->Stop();
  Timer1->Start();
}

void TFgame9::TileMouseDown(ui::Image& tile, ui::MouseButton button, int x, int y) {
  // The dragging test keeps a second press from picking up another piece while one is in the hand.
  if (button != ui::MouseButton::kLeft || !game_->running() || game_->dragging()) return;
  if (game_->square(tile.tag) == kOpen) {
    PlayEffect(74);
    return;
  }
  game_->PickUp(tile.tag);
  // The square looks empty while its piece is in the hand.
  board_->RevealTile(tile.tag);
  // The floating piece starts exactly over its tile, so nothing seems to jump when it is picked
  // up.
  mm2->SetBounds(tile.left(), tile.top(), tile.width(), tile.height());
  mm2->Show();
  mm2->BringToFront();
  GrabPoint = {x, y};
}

void TFgame9::TileMouseMove(ui::Image& tile, int x, int y) {
  if (game_->running() && game_->dragging()) {
    // x and y are relative to the tile that sent the event. For a tile at left 100 gripped at x
    // 20, a pointer at x 90 puts the piece at 90 + 100 - 20 = 170, 70 to the right of where it
    // started.
    mm2->SetPosition(x + tile.left() - GrabPoint.x, y + tile.top() - GrabPoint.y);
    return;
  }
  const bool piece = game_->running() && game_->square(tile.tag) == kPiece;
  tile.SetCursor(piece ? kPieceCursor : kArrowCursor);
}

void TFgame9::TileMouseUp(ui::Image& tile, int x, int y) {
  if (!game_->running() || !game_->dragging()) return;
  // Asked for before Drop, while the drag is still on; a refused drop needs it to put the piece
  // back.
  const int from = game_->picked_square();
  const PegGame::DropResult result = game_->Drop({x + tile.left(), y + tile.top()});
  if (!result.jump) {
    PlayEffect(73);
    board_->tile(from).AssignPicture(*ma1);
    mm2->Hide();
    return;
  }
  PlayEffect(72);
  // A jump changes three squares. The piece appears on the square it lands on and the one jumped
  // over is revealed; the starting square was already revealed at the press and needs nothing
  // more.
  board_->tile(result.jump->to).AssignPicture(*ma1);
  board_->RevealTile(result.jump->over);
  mm2->Hide();
  // Read after Drop, so the piece just jumped over is no longer counted.
  Label4->SetCaption(std::to_string(game_->PiecesLeft()));
  if (result.ended) EndRound(result.message);
}

void TFgame9::EndRound(int message) {
  // The success effect sounds at the end of a round whatever the message number is.
  SuccessEffect(shell());
  // SetUpRound hides this button again, so the picture is on offer only between the end of a round
  // and the next set-up.
  Image4->Show();
  Timer1->Stop();
  ShowMessage(message);
  game_->CloseRound();
}

void TFgame9::Timer1Timer() {
  // When Tick answers false the labels keep their text.
  if (!game_->Tick()) return;
  lt2->SetCaption(game_->minutes_text());
  lt1->SetCaption(game_->seconds_text());
}

}  // namespace varendal::games::peg_solitaire
