#include "games/row_taking/game14.h"

#include "games/frame/board_columns.h"
#include "games/frame/outcome_effects.h"
#include "games/frame/turn_boxes.h"
#include "games/row_taking/game14_layout.h"
#include "platform/ui/input_event.h"
#include "platform/ui/panel.h"
#include "platform/ui/place.h"
#include "platform/ui/timer.h"
#include "shell/shell.h"

namespace varendal::games::row_taking {

TFgame14::TFgame14(ui::Application& app, shell::Shell& shell) : GameScreen(app, shell, 14) {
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
  mt1 = &AddImage(*pm1, "mt1", layout::kSheet);
  mt1->Hide();
  mt2 = &AddImage(*pm1, "mt2", layout::kSheet);
  mt2->Hide();
  m11 = &ui::Place<ui::Image>(*pm1, "m11", layout::kTurnBox1);
  m22 = &ui::Place<ui::Image>(*pm1, "m22", layout::kTurnBox2);
  AddHelpPair(*pm1, layout::kHelpButtons);
  // The strip is a panel: it lies above the tiles wherever it goes.
  m2 = &ui::Place<ui::Panel>(*pm1, "m2", layout::kStrip);
  m2->color = gfx::MakePixel(255, 0, 0);
  mn2 = &ui::Place<ui::Image>(*m2, "mn2", layout::kStripPicture);

  Timer2 = &ui::Create<ui::Timer>(*this, "Timer2", 100, false);
  Timer2->OnTimer = [this](ui::Timer&) { Timer2Timer(); };
  SlideTimer = &ui::Create<ui::Timer>(*this, "SlideTimer", kSlideStepMs, false);
  SlideTimer->OnTimer = [this](ui::Timer&) { SlideTimerTimer(); };

  // The 64 tiles share the strip's click and movement and know their square by tag.
  m2->OnClick = [this](ui::Control& sender) { m2Click(sender.tag); };
  m2->OnMouseMove = [this](ui::Control& sender, unsigned, int, int) { m2MouseMove(sender); };

  // Keys: the character typed is kept until its key comes up, and Enter takes the
  // selection. Every key press starts afresh, so a key that types nothing (Shift, an arrow)
  // never takes a selection after an earlier Enter.
  OnKeyDown = [this, escape = OnKeyDown](ui::Form& form, int& key, unsigned shift) {
    escape(form, key, shift);
    typed_ = 0;
  };
  OnKeyPress = [this](ui::Form&, unsigned char& character) { typed_ = character; };
  OnKeyUp = [this](ui::Form&, int&, unsigned) { KeyUp(); };

  board_ = std::make_unique<PictureBoard>(shell, *pm1, *m1, LoadBoardPositions(shell.store()));
  board_->CreateTiles(*m2);
  game_ = std::make_unique<TakeGame>();
  Label6Click();
}

void TFgame14::Label6Click() {
  if (taking()) return;
  NewGameStep();
  board_->SetUp(pool_, no_look_);
  game_->NewRound();
  Timer2->Start();
  Label1Click();
}

void TFgame14::Label1Click() {
  for (int square = 1; square <= 64; ++square) PaintSquare(square, *mt1);
}

void TFgame14::PaintSquare(int square, const ui::Image& sheet) {
  ui::Image& tile = board_->tile(square);
  tile.ClearPicture();
  const gfx::Point at = board_->positions()[static_cast<std::size_t>(square - 1)];
  gfx::Canvas canvas = tile.PictureCanvas();
  canvas.CopyRect({0, 0, kBoardTile, kBoardTile}, sheet.picture(), {at.x, at.y, kBoardTile, kBoardTile});
}

int TFgame14::CursorOf(int square) const {
  if (!game_->covered(square)) return 1;
  return game_->current_player() == 1 ? 5 : 6;
}

void TFgame14::m2MouseMove(ui::Control& tile) {
  if (OnBoard(tile.tag)) tile.SetCursor(CursorOf(tile.tag));
}

void TFgame14::m2Click(int square) {
  if (taking()) return;
  const std::optional<TakeGame::Reselection> change = game_->Select(square);
  if (!change) return;  // a taken square: not a sound
  PlayEffect(TakeGame::kSelectEffect);
  for (int n = change->old_run.start; !change->old_run.empty() && n <= change->old_run.last(); ++n) PaintSquare(n, *mt1);
  for (int n = change->new_run.start; n <= change->new_run.last(); ++n) PaintSquare(n, *mt2);
}

void TFgame14::KeyUp() {
  const unsigned char typed = typed_;
  typed_ = 0;
  if (typed == ui::keys::kReturn && !taking()) Take();
}

void TFgame14::Take() {
  const std::optional<TakeGame::Taken> taken = game_->Take();
  if (!taken) return;
  PlayEffect(TakeGame::kTakeEffect);
  // The strip covers the taken squares with their selection look, the seams between them too.
  const gfx::Rect strip = StripOf(taken->run, board_->positions());
  m2->SetBounds(strip.left, strip.top, strip.width, strip.height);
  mn2->SetBounds(0, 0, strip.width, strip.height);
  mn2->ClearPicture();
  gfx::Canvas canvas = mn2->PictureCanvas();
  canvas.CopyRect({0, 0, strip.width, strip.height}, mt2->picture(), strip);
  m2->BringToFront();
  // Beneath it the squares show their pieces of the picture.
  for (int n = taken->run.start; n <= taken->run.last(); ++n) board_->RevealTile(n);
  taken_ = *taken;
  slide_.emplace(strip.left, pm1->width());
  SlideTimer->Start();
}

void TFgame14::SlideTimerTimer() {
  if (!slide_) return;
  m2->SetPosition(slide_->Step(), m2->top());
  if (!slide_->finished()) return;
  // The strip stays off the board, out of sight, until the next take.
  SlideTimer->Stop();
  slide_.reset();
  Timer2->Start();
  Label3Click();
}

void TFgame14::Label3Click() {
  if (!taken_.all_taken) return;
  m1->Show();  // the seams too show the picture now
  SuccessEffect(shell());
  ShowMessage(taken_.message);
}

void TFgame14::Timer2Timer() {
  Timer2->Stop();
  ShowTurn(*m33, *m11, *m22, game_->current_player());
  for (int square = 1; square <= 64; ++square) board_->tile(square).SetCursor(CursorOf(square));
}

}  // namespace varendal::games::row_taking
