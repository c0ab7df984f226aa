#include "games/drop_line/drop_screen.h"

#include <string>

#include "games/frame/outcome_effects.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/place.h"
#include "platform/ui/shape.h"
#include "platform/ui/timer.h"
#include "shell/shell.h"

namespace varendal::games::drop_line {
namespace {

// The board's seams between the tiles: the panel's own colour, a dark wood.
constexpr gfx::Pixel kSeams = gfx::MakePixel(0x2A, 0x18, 0x12);
// The markers over a winning line: a black diagonal-cross hatch in a maroon frame.
constexpr gfx::Pixel kMarkerPen = gfx::MakePixel(128, 0, 0);
// The owners' crosses: red for player 1; player 2's a warm yellow, not the pure one.
constexpr gfx::Pixel kPlayer1Mark = gfx::MakePixel(255, 0, 0);
constexpr gfx::Pixel kPlayer2Mark = gfx::MakePixel(250, 244, 33);

std::string Numbered(const char* name, int n) {
  std::string numbered = name;
  numbered += std::to_string(n);
  return numbered;
}

}  // namespace

DropScreen::DropScreen(ui::Application& app, shell::Shell& shell, int entry, const Design& design)
    : GameScreen(app, shell, entry), drop_handler_(design.drop_handler), game_(design.variant) {
  const DropScreenPlaces& at = design.places;
  // Back to front, as designed.
  mnew = &AddImage(*this, "mnew", at.new_game_art);
  Image3 = &AddBackground(*this, "Image3", at.background);
  Label2 = &AddNewGameArea(*this, at.new_game_area, *mnew);
  for (int c = 1; c <= 8; ++c) {
    ui::Label& button = ui::Place<ui::Label>(*this, Numbered("lup", c), at.column_buttons.at(static_cast<std::size_t>(c - 1)));
    button.transparent = true;
    button.tag = c;
    button.OnClick = [this](ui::Control& sender) { board_->tile(TopOf(sender.tag)).Click(); };
    button.OnMouseMove = [this](ui::Control& sender, unsigned, int, int) { sender.SetCursor(TurnCursor()); };
    lup.at(static_cast<std::size_t>(c - 1)) = &button;
  }
  Image1 = &ui::Place<ui::Image>(*this, "Image1", at.tile_template);
  Image1->Hide();
  ma1 = &AddImage(*this, "ma1", at.cover);
  ma1->Hide();
  ma2 = &ui::Place<ui::Image>(*this, "ma2", at.falling_piece);
  ma2->SetSize(kBoardTile, kBoardTile);
  ma2->Hide();
  mk1 = &ui::Place<ui::Image>(*this, "mk1", at.starter);
  mk1->tag = 1;
  mk1->Hide();

  pm1 = &ui::Place<ui::Panel>(*this, "pm1", at.board_panel);
  pm1->color = kSeams;
  m1 = &ui::Create<ui::Image>(*pm1, "m1");
  Image2 = &AddPictureButton(*this, at.picture_button, *m1);
  AddExitPair(*this, at.exit);
  AddHelpPair(*this, at.help);

  fall_timer_ = &ui::Create<ui::Timer>(*this, design.fall_timer, 80, false);
  fall_timer_->OnTimer = [this](ui::Timer&) { FallTimer(); };

  // The tiles share the template's pointer handler and, from the last step of creation on,
  // the drop; each knows its square by tag.
  Image1->OnMouseMove = [this](ui::Control& sender, unsigned, int, int) { sender.SetCursor(TurnCursor()); };
  ui::Image& drop_holder = drop_handler_ == DropHandler::kTileTemplate ? *Image1 : *ma2;
  drop_holder.OnClick = [this](ui::Control& sender) { Drop(sender.tag); };
  if (drop_handler_ == DropHandler::kFallingPiece) Image1->OnClick = nullptr;

  board_ = std::make_unique<PictureBoard>(shell, *pm1, *m1, LoadBoardPositions(shell.store(), true));
  board_->CreateTiles(*Image1);
  for (int n = 1; n <= 4; ++n) {
    ui::Shape& marker = ui::Create<ui::Shape>(*pm1, Numbered("shp", n));
    marker.pen = {kMarkerPen, 1, gfx::Pen::Style::kSolid};
    marker.brush = {gfx::MakePixel(0, 0, 0), gfx::Brush::Style::kDiagCross};
    marker.Hide();
    shp.at(static_cast<std::size_t>(n - 1)) = &marker;
  }

  // Keys: the character typed is kept until its key comes up; "1" to "8" drop into their
  // column. Every key press starts afresh, so a key that types nothing does nothing.
  OnKeyDown = [this, escape = OnKeyDown](ui::Form& form, int& key, unsigned shift) {
    escape(form, key, shift);
    typed_ = 0;
  };
  OnKeyPress = [this](ui::Form&, unsigned char& character) { typed_ = character; };
  OnKeyUp = [this](ui::Form&, int&, unsigned) { KeyUp(); };
}

void DropScreen::mk1Click() {
  const ui::Image& holder = drop_handler_ == DropHandler::kTileTemplate ? *Image1 : *ma2;
  for (int n = 1; n <= 64; ++n) board_->tile(n).OnClick = holder.OnClick;
  Label2->Click();
}

int DropScreen::TurnCursor() const {
  // While nobody may drop (the round has ended) the arrow, also after a draw.
  if (!game_.running() || game_.current_player() == kNobody) return 1;
  return game_.current_player() == 1 ? 5 : 6;
}

void DropScreen::SetTileCursors() {
  const int cursor = TurnCursor();
  for (int n = 1; n <= 64; ++n) board_->tile(n).SetCursor(cursor);
}

void DropScreen::mnewClick() {
  NewGameStep();
  Image2->Hide();
  // A piece still falling in the round left behind stops where it is.
  fall_timer_->Stop();
  m1->SendToBack();
  board_->SetUp(pool_, *ma1);
  game_.NewRound();
  ShowTurn();
  for (ui::Shape* marker : shp) marker->Hide();
}

void DropScreen::KeyUp() {
  const unsigned char typed = typed_;
  typed_ = 0;
  if (typed >= '1' && typed <= '8') board_->tile(TopOf(typed - '0')).Click();
}

void DropScreen::Drop(int square) {
  if (!game_.running() || game_.busy()) return;  // also while a piece falls: no effect
  const int column = ColumnOf(square);
  const bool full = game_.owner(TopOf(column)) != DropGame::kOpen;
  PlayEffect(full ? game_.variant().full_effect : game_.variant().drop_effect);
  const DropGame::Drop drop = game_.DropInColumn(column);
  if (drop.result != DropGame::DropResult::kFalls) return;
  board_->PaintPiece(*ma2, drop.target, drop.player == 1 ? kPlayer1Mark : kPlayer2Mark);
  fall_timer_->Start();
}

void DropScreen::FallTimer() {
  const DropGame::FallStep step = game_.StepFall();
  if (step.shown == 0) {
    fall_timer_->Stop();
    return;
  }
  board_->tile(step.shown).AssignPicture(*ma2);
  if (step.left != 0) board_->tile(step.left).AssignPicture(*ma1);
  if (!step.arrived) return;
  fall_timer_->Stop();
  Evaluate();
}

void DropScreen::LayMarkers(const std::vector<int>& line) {
  for (std::size_t i = 0; i < line.size() && i < shp.size(); ++i) {
    const gfx::Rect& at = board_->tile(line[i]).bounds();
    shp[i]->SetBounds(at.left, at.top, at.width, at.height);
    shp[i]->Show();
    shp[i]->BringToFront();
  }
  app().Repaint();
}

void DropScreen::Evaluate() {
  const DropGame::Evaluation e = game_.Evaluate();
  if (e.outcome == DropGame::Outcome::kGoOn) {
    ShowTurn();
    return;
  }
  if (e.outcome == DropGame::Outcome::kWin) LayMarkers(e.line);
  const Ending& end = e.ending;
  if (end.reveal == Reveal::kOpenSquares) {
    for (int n = 1; n <= 64; ++n) {
      if (game_.owner(n) == DropGame::kOpen) board_->RevealTile(n);
    }
    m1->Show();  // behind the tiles
  }
  if (end.effect == EndEffect::kSuccess) {
    SuccessEffect(shell());
  } else {
    FailureEffect(shell());
  }
  if (end.picture_button) Image2->Show();
  SetTileCursors();
  ShowMessage(e.message);
  if (end.reveal == Reveal::kWholePicture) {
    m1->Show();
    m1->BringToFront();
  }
}

}  // namespace varendal::games::drop_line
