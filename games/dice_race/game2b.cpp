/*
 * Shows the race and passes input to it: clicks, Enter and timer ticks go to the DiceRace in
 * race_, and what it returns is drawn and sounded. A throw starts Timer1; each tick of Timer1 or
 * Timer2 asks race_ for a Step, and Perform shows it and sets which of the two runs next. Timer3
 * blinks the turn marker independently of the moves. The jump arrow follows the pointer between
 * moves and the jumping token during one, while race_ remembers which square's arrow is up.
 */
#include "games/dice_race/game2b.h"

#include <initializer_list>
#include <string>

#include "content/pack_bitmap.h"
#include "games/dice_race/game2b_layout.h"
#include "games/frame/outcome_effects.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/place.h"
#include "platform/ui/shape.h"
#include "platform/ui/timer.h"
#include "shell/shell.h"

namespace varendal::games::dice_race {
namespace {

constexpr gfx::Pixel kArrowRed = gfx::MakePixel(255, 0, 0);
const gfx::Rect kArrowhead{0, 0, kArrowheadSize, kArrowheadSize};

// The throw button's cursor: the player to throw.
int PlayerCursor(int player) { return player == 1 ? 5 : 6; }

ui::Shape& ArrowBar(ui::Control& parent, const char* name) {
  ui::Shape& bar = ui::Create<ui::Shape>(parent, name);
  bar.pen.color = kArrowRed;
  bar.brush.color = kArrowRed;
  bar.Hide();
  return bar;
}

// An empty rectangle stands for a part the arrow does not have, such as the vertical bar of a jump
// within one row.
void PlaceOrHide(ui::Control& control, const gfx::Rect& at) {
  if (at.empty()) {
    control.Hide();
    return;
  }
  control.SetBounds(at.left, at.top, at.width, at.height);
  control.Show();
}

}  // namespace

Tfgame2b::Tfgame2b(ui::Application& app, shell::Shell& shell, int board_choice)
    : GameScreen(app, shell, 2, "Tfgame2b"), BoardChoice(board_choice) {
  // Raises std::out_of_range for a choice other than 1 or 2, before this constructor adds its
  // controls.
  const BoardFiles& files = FilesOf(BoardChoice);
  // Back to front. The lit new-game art lies behind the board picture.
  Image4 = &AddImage(*this, "Image4", layout::kNewGameArt);
  Image1 = &ui::Place<ui::Image>(*this, "Image1", layout::kBackground);
  Image1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { BackgroundMouseMove(); };
  Image6 = &AddImage(*this, "Image6", layout::kMarker);
  Image6->Hide();
  Image7 = &AddImage(*this, "Image7", layout::kMarker);
  Image7->Hide();
  Image8 = &AddImage(*this, "Image8", layout::kThrowButton);
  Image8->Hide();
  // The order must match JumpArrow::Head, whose value ShowArrow uses as the index: kRight is 0 and
  // picks mv1, kDown is 3 and picks mv4.
  for (std::size_t i = 0; i < mv.size(); ++i) {
    std::string name = "mv";
    name += std::to_string(i + 1);
    mv[i] = &AddImage(*this, name, kArrowhead);
    mv[i]->Hide();
  }
  Image2 = &ui::Place<ui::Image>(*this, "Image2", layout::kSquarePicture);
  Image2->OnMouseMove = [this](ui::Control&, unsigned, int, int) {
    if (race_->ClearJump()) HideArrow();
  };
  Image5 = &ui::Place<ui::Image>(*this, "Image5", layout::kMarker);
  lab1 = &ui::Place<ui::Label>(*this, "lab1", layout::kDie);
  lab1->alignment = ui::Label::Alignment::kCenter;
  lab1->layout = ui::Label::Layout::kCenter;
  lab1->font = {"Read01", 21, 0, true, gfx::MakePixel(255, 255, 255)};
  Image3 = &AddImage(*this, "Image3", layout::kThrowButton);
  Image3->hint = "move";
  // Kept before the lit look is ever assigned, since DarkenThrowButton restores the button from
  // it.
  ThrowPlain = Image3->picture();
  Image3->OnClick = [this](ui::Control&) { Throw(); };
  Image3->OnMouseMove = [this](ui::Control&, unsigned, int, int) { Image3MouseMove(); };
  labnew = &AddNewGameArea(*this, layout::kNewGameArea, *Image4);
  // Beside the new-game highlight, Image4 counts as background to the jump arrow.
  const ui::Control::MouseMoveHandler art_move = Image4->OnMouseMove;
  // This assignment replaces the handler saved in art_move, so the new one has to call it to keep
  // the highlight working.
  Image4->OnMouseMove = [this, art_move](ui::Control& sender, unsigned shift, int x, int y) {
    art_move(sender, shift, x, y);
    if (race_->ClearJump()) HideArrow();
  };
  CreateSquares();
  Shp1 = &ArrowBar(*this, "Shp1");
  Shp2 = &ArrowBar(*this, "Shp2");
  mvv = &ui::Place<ui::Image>(*this, "mvv", kArrowhead);
  mvv->Hide();
  m1 = &AddImage(*this, "m1", TokenRect(1, 1));
  m2 = &AddImage(*this, "m2", TokenRect(2, 1));
  // The pointer goes through the arrow and the tokens to the square beneath them.
  for (ui::Control* over : std::initializer_list<ui::Control*>{Shp1, Shp2, mvv, m1, m2}) over->SetEnabled(false);
  AddExitPair(*this, layout::kExitButtons);

  Timer1 = &ui::Create<ui::Timer>(*this, "Timer1", kThrowStepMs, false);
  Timer1->OnTimer = [this](ui::Timer&) { Timer1Timer(); };
  Timer2 = &ui::Create<ui::Timer>(*this, "Timer2", kJumpStepMs, false);
  Timer2->OnTimer = [this](ui::Timer&) { Timer2Timer(); };
  Timer3 = &ui::Create<ui::Timer>(*this, "Timer3", kMarkerBlinkMs, true);
  Timer3->OnTimer = [this](ui::Timer&) { Timer3Timer(); };

  // Enter throws; the frame's keys (Escape) stay as they are.
  const auto frame_keys = OnKeyDown;
  OnKeyDown = [this, frame_keys](Form& form, int& key, unsigned shift) {
    if (key == ui::keys::kReturn) {
      Throw();
      return;
    }
    frame_keys(form, key, shift);
  };

  // The creation step: the chosen board's picture and jumps, both tokens on square 1.
  gfx::Bitmap board;
  content::LoadPackBitmap(shell.store(), kBoardPack, files.board_bitmap, board);
  Image1->SetPicture(std::move(board));
  // The handlers set above use race_ without a check, so none of them may run before this line.
  race_ = std::make_unique<DiceRace>(LoadDiceBoard(shell.store(), BoardChoice));
  m1->BringToFront();
  m2->BringToFront();
  PlaceToken(1, 1);
  PlaceToken(2, 1);
  ShowTurnCursor();
  Image5->AssignPicture(*Image6);
  // Must agree with the look just given to Image5, because Timer3Timer changes the picture only
  // when the player differs from MarkerPlayer.
  MarkerPlayer = 1;
}

void Tfgame2b::CreateSquares() {
  for (int n = 1; n <= kSquares; ++n) {
    std::string name = "Label";
    name += std::to_string(n);
    ui::Label& square = ui::Place<ui::Label>(*this, name, SquareRect(n));
    square.transparent = true;
    // The tag carries the square's number to the shared handler; the array counts from 0, so
    // square 100 is at index 99.
    square.tag = n;
    square.OnMouseMove = [this](ui::Control& sender, unsigned, int, int) { SquareMouseMove(sender.tag); };
    Squares[static_cast<std::size_t>(n - 1)] = &square;
  }
}

void Tfgame2b::Throw() { StartThrow(race_->Throw(shell().random())); }

void Tfgame2b::ThrowDie(int die) { StartThrow(race_->ThrowDie(die)); }

void Tfgame2b::StartThrow(const DiceRace::ThrowStart& start) {
  // Refused while a move is under way or after a win; the die, the arrow and the timers are then
  // left untouched.
  if (!start.started) {
    shell().Beep();
    return;
  }
  PlayEffect(kThrowEffect);
  Image2->ClearPicture();
  HideArrow();
  lab1->SetCaption(std::to_string(start.die));
  Timer1->Start();
}

void Tfgame2b::NewGame() {
  PlayEffect(kNewGameEffect);
  // Both step timers stop before the race is reset, so a move cut short does not go on from square
  // 1.
  Timer1->Stop();
  Timer2->Stop();
  race_->NewGame();
  lab1->SetCaption({});
  PlaceToken(1, 1);
  PlaceToken(2, 1);
  ShowTurnCursor();
  // After a finished game the marker blinks again.
  Timer3->Start();
}

void Tfgame2b::Timer1Timer() { Perform(race_->ThrowStep()); }

void Tfgame2b::Timer2Timer() { Perform(race_->JumpStep()); }

// The token is placed before anything else, so the sounds and the message of a step go with its
// new position. A step that starts a jump ends early, because StartJump sets the timers and plays
// the effect itself.
void Tfgame2b::Perform(const DiceRace::Step& step) {
  if (step.player != 0) {
    PlaceToken(step.player, step.square);
    if (step.beep) shell().Beep();
  }
  if (step.jump_from != 0) {
    StartJump(step.jump_from, step.effect);
    return;
  }
  if (step.turn_passed) ShowTurnCursor();
  if (step.player == 0 && step.beep) shell().Beep();  // a throw lost past square 100
  // Set before the message: a winning step has kNone as its next timer, so no step timer is
  // enabled while the win is announced.
  RunTimers(step.next);
  if (step.effect != 0) PlayEffect(step.effect);
  if (step.message != 0) {
    SuccessEffect(shell());
    ShowMessage(step.message);
  }
  if (step.clear_die) lab1->SetCaption({});
}

void Tfgame2b::StartJump(int from, int effect) {
  // The jump runs on before the square's picture loads, so that a picture missing from the
  // disc is reported without stopping the race.
  RunTimers(DiceRace::Timer::kJump);
  app().Repaint();
  gfx::Bitmap picture;
  content::LoadPackBitmap(shell().store(), FilesOf(BoardChoice).square_pack, SquarePictureName(from), picture);
  Image2->SetPicture(std::move(picture));
  PlayEffect(effect);
  shell().Beep();
  // Drawn directly, because ShowJump returns nothing while the race is busy. ThrowStep has already
  // recorded this square as the shown one, so ClearJump can hide the arrow once the move is over.
  ShowArrow(ArrowBetween(from, race_->board().target(from)));
}

// At most one of the two timers is left enabled, and kNone stops both.
void Tfgame2b::RunTimers(DiceRace::Timer next) {
  Timer1->SetEnabled(next == DiceRace::Timer::kThrow);
  Timer2->SetEnabled(next == DiceRace::Timer::kJump);
}

void Tfgame2b::Timer3Timer() {
  // After a win the marker is hidden as well as stopped, or it could stay visible from its last
  // blink.
  if (!race_->marker_blinks()) {
    Timer3->Stop();
    Image5->Hide();
    return;
  }
  const int player = race_->current_player();
  if (player != MarkerPlayer) {
    Image5->AssignPicture(player == 1 ? *Image6 : *Image7);
    MarkerPlayer = player;
  }
  // Each tick flips the marker, so at 500 ms a tick it is on for half a second and off for the
  // next.
  Image5->SetVisible(!Image5->visible());
}

void Tfgame2b::PlaceToken(int player, int square) {
  const gfx::Rect at = TokenRect(player, square);
  (player == 1 ? m1 : m2)->SetPosition(at.left, at.top);
}

void Tfgame2b::ShowTurnCursor() { Image3->SetCursor(PlayerCursor(race_->current_player())); }

void Tfgame2b::SquareMouseMove(int square) {
  // No value means leave the screen alone; an arrow of empty rectangles makes ShowArrow hide the
  // one that is up.
  if (const auto arrow = race_->ShowJump(square)) ShowArrow(*arrow);
}

void Tfgame2b::ShowArrow(const JumpArrow& arrow) {
  PlaceOrHide(*Shp1, arrow.vertical);
  PlaceOrHide(*Shp2, arrow.horizontal);
  // With no head the picture is left alone, as head_picture then holds only its default.
  if (!arrow.head.empty()) mvv->AssignPicture(*mv[static_cast<std::size_t>(arrow.head_picture)]);
  PlaceOrHide(*mvv, arrow.head);
}

void Tfgame2b::HideArrow() {
  Shp1->Hide();
  Shp2->Hide();
  mvv->Hide();
}

void Tfgame2b::BackgroundMouseMove() {
  ClearHighlights(*this);
  DarkenThrowButton();
  if (race_->ClearJump()) HideArrow();
}

void Tfgame2b::Image3MouseMove() {
  // The cursor is renewed on every move, as the turn may have passed while the button stayed lit;
  // the picture changes only on the first.
  ShowTurnCursor();
  if (ThrowLit) return;
  ThrowLit = true;
  Image3->AssignPicture(*Image8);
}

void Tfgame2b::DarkenThrowButton() {
  // Background moves come often, so the picture is set back only if the button is lit.
  if (!ThrowLit) return;
  ThrowLit = false;
  Image3->SetPicture(ThrowPlain);
}

}  // namespace varendal::games::dice_race
