/*
 * Builds the digit trail's screen and keeps its pictures in step with the rules object, which
 * holds the state of play. Clicks on cells and arrow keys both end in Move, which asks the rules
 * for the result, repaints the cells it names and then has the end test run. A new game draws a
 * picture and a layout and repaints the whole grid, so the constructor must have built the cells
 * and the rules object before it starts the first one.
 */
#include "games/digit_trail/game7.h"

#include <string>

#include "games/digit_trail/game7_layout.h"
#include "platform/gfx/canvas.h"
#include "platform/sys/content_error.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/place.h"
#include "shell/shell.h"

namespace varendal::games::digit_trail {
namespace {

constexpr int kMoveCursor = 2;
constexpr int kArrowCursor = 1;
constexpr int kScorePixels = 26;

// The straight move an arrow key asks for; false for any other key.
bool ArrowOf(int key, Arrow& arrow) {
  switch (key) {
    case ui::keys::kUp: arrow = Arrow::kUp; return true;
    case ui::keys::kDown: arrow = Arrow::kDown; return true;
    case ui::keys::kLeft: arrow = Arrow::kLeft; return true;
    case ui::keys::kRight: arrow = Arrow::kRight; return true;
    default: return false;
  }
}

// Clears a flag when the handler that set it ends, also by an error.
class Busy {
 public:
  // The destructor clears the flag rather than restoring it, so a Busy must be made only while the
  // flag is false; Move tests that first.
  explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
  ~Busy() { flag_ = false; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  bool& flag_;
};

}  // namespace

TFgame7::TFgame7(ui::Application& app, shell::Shell& shell) : GameScreen(app, shell, 7) {
  // The layouts first: without them there is no game to show.
  game_ = std::make_unique<DigitTrail>(LoadDigitLayouts(shell.store()));

  // Back to front, as designed.
  Image6 = &AddImage(*this, "Image6", layout::kNewGameArt);
  Image3 = &AddBackground(*this, "Image3", layout::kBackground);
  Label6 = &AddNewGameArea(*this, layout::kNewGameArea, *Image6);
  Label4 = &ui::Place<ui::Label>(*this, "Label4", layout::kScore);
  Label4->alignment = ui::Label::Alignment::kCenter;
  Label4->layout = ui::Label::Layout::kCenter;
  Label4->transparent = true;
  Label4->font = {"Read01", 0, kScorePixels, true, gfx::MakePixel(255, 255, 0)};
  // These hidden pictures are the sources ShowDigit paints from, digit d at index d - 1.
  for (int d = kLowestDigit; d <= kHighestDigit; ++d) {
    std::string name = "mno";
    name += std::to_string(d);
    ui::Image& digit = AddImage(*this, name, layout::kCellPicture);
    digit.Hide();
    mno[static_cast<std::size_t>(d - 1)] = &digit;
  }
  AddExitPair(*this, layout::kExitButtons);
  AddHelpPair(*this, layout::kHelpButtons);

  pm1 = &ui::Place<ui::Panel>(*this, "pm1", layout::kBoardPanel);
  pm1->color = gfx::MakePixel(255, 255, 255);
  Image1 = &AddBackground(*pm1, "Image1", layout::kPanelBackground);
  m1 = &ui::Place<ui::Image>(*pm1, "m1", layout::kPicture);
  m1->stretch = true;
  m11 = &AddImage(*pm1, "m11", layout::kCellPicture);
  m11->Hide();
  ma1 = &ui::Place<ui::Image>(*pm1, "ma1", layout::kCellPicture);
  ma1->Hide();
  Image4 = &AddPictureButton(*this, layout::kPictureButton, *m1);

  // The 400 cells share the template's click and movement and know their number by tag.
  ma1->OnClick = [this](ui::Control& sender) { ma1Click(sender.tag); };
  ma1->OnMouseMove = [this](ui::Control& sender, unsigned, int, int) { ma1MouseMove(static_cast<ui::Image&>(sender)); };
  for (int t = 1; t <= kCells; ++t) {
    std::string name = "cell";
    name += std::to_string(t);
    ui::Image& cell = ui::Place<ui::Image>(*pm1, name, layout::CellRect(t));
    cell.tag = t;
    // The handlers are taken from ma1 here, so they must be set on it before this loop.
    cell.OnClick = ma1->OnClick;
    cell.OnMouseMove = ma1->OnMouseMove;
    Cells[static_cast<std::size_t>(t - 1)] = &cell;
  }

  // The capture takes the earlier handler before the assignment replaces it. That handler runs
  // first, and the key reaches the game only if released() is still false afterwards.
  OnKeyDown = [this, escape = OnKeyDown](ui::Form& form, int& key, unsigned shift) {
    escape(form, key, shift);
    if (!released()) FormKeyDown(key);
  };
  NewGame();
}

void TFgame7::NewGame() {
  NewGameStep();
  Label4->SetCaption("");
  LoadPicture(pool_.Draw(shell().random()));
  // At the back of the panel the picture lies under the cells, which show its pieces as they are
  // eaten.
  m1->SendToBack();
  Image4->Hide();
  // The pool gets the random source before the rules do, so swapping the two steps would give
  // other games for the same run of random numbers.
  game_->NewGame(shell().random());
  for (int t = 1; t <= kCells; ++t) {
    if (t == game_->marker()) {
      ShowMarker(t);
    } else {
      ShowDigit(t);
    }
  }
}

void TFgame7::LoadPicture(int number) {
  PictureNumber = number;
  gfx::Bitmap picture;
  // PictureNumber keeps the drawn number even when the load fails. Only ContentError is caught;
  // another exception leaves before m1 gets a picture.
  try {
    shell().store().LoadPackPicture(kBoardPicturePack, kBoardPicturePrefix, number, picture);
  } catch (const sys::ContentError& error) {
    // The trail is still played, over a plain picture; the error box names the file.
    picture = gfx::Bitmap(400, 400, gfx::MakePixel(255, 255, 255));
    shell().app().ShowError(error.what());
  }
  m1->SetPicture(std::move(picture));
}

void TFgame7::ShowDigit(int t) { cell(t).AssignPicture(*mno.at(static_cast<std::size_t>(game_->digit(t) - 1))); }

void TFgame7::ShowMarker(int t) { cell(t).AssignPicture(*m11); }

void TFgame7::ShowEaten(int t) {
  // The cell's piece of the picture as m1 shows it, stretched over the panel.
  const gfx::Bitmap& picture = m1->picture();
  const gfx::Rect at = layout::CellRect(t);
  const int w = picture.width(), h = picture.height();
  // Both edges are scaled and the size is their difference, so neighbouring pieces meet without
  // gap or overlap at any picture size. With a picture 410 wide, cell 1 takes columns 0 to 20 and
  // cell 2 takes 20 to 41, one pixel wider.
  const int left = at.left * w / 400, top = at.top * h / 400;
  const gfx::Rect source{left, top, at.right() * w / 400 - left, at.bottom() * h / 400 - top};
  gfx::Bitmap piece(layout::kCell, layout::kCell, gfx::MakePixel(255, 255, 255));
  gfx::Canvas(piece).CopyRect(layout::kCellPicture, picture, source);
  cell(t).SetPicture(std::move(piece));
}

void TFgame7::ma1Click(int t) { Move(t); }

void TFgame7::Move(int t) {
  // A click or key that arrives while the closing message is open is dropped here, so one move
  // cannot start inside another.
  if (Clicking) return;
  const Busy busy(Clicking);
  const DigitTrail::MoveResult move = game_->Move(t);
  if (!move.moved) {
    PlayEffect(kRefusedEffect);
    // The game is not locked at its end, so a later click refused for leaving the grid brings the
    // closing message up again.
    if (move.evaluate) Evaluate();
    return;
  }
  PlayEffect(kMoveEffect);
  Label4->SetCaption(std::to_string(game_->score()));
  // The rules have already moved the marker: the list holds its old cell, whose marker picture is
  // replaced here, and marker() gives the landing cell.
  for (int eaten : move.eaten) ShowEaten(eaten);
  ShowMarker(game_->marker());
  Evaluate();
}

void TFgame7::Evaluate() {
  const DigitTrail::Evaluation end = game_->Evaluate();
  if (!end.ended) return;
  PlayEffect(kNoMoveEffect);
  ShowMessage(end.message);
  Image4->Show();
}

void TFgame7::ma1MouseMove(ui::Image& cell) {
  // PointerTest applies the same conditions as a move, so the cursor tells beforehand whether a
  // click on this cell would be accepted.
  cell.SetCursor(game_->PointerTest(cell.tag) ? kMoveCursor : kArrowCursor);
}

void TFgame7::FormKeyDown(int key) {
  Arrow arrow;
  // ArrowOf sets the arrow only when it returns true, so the test must come before the arrow is
  // used.
  if (!game_->running() || !ArrowOf(key, arrow)) return;
  // A target of 0 skips Move altogether, so such a key is silent instead of playing the refused
  // effect.
  if (const int t = game_->ArrowTarget(arrow)) Move(t);
}

}  // namespace varendal::games::digit_trail
