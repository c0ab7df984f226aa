/*
 * Puts the jigsaw on the screen and turns mouse events into calls on the Jigsaw object, which
 * decides what is allowed. A press moves the picture of a piece into the floating image mm2, mouse
 * moves shift mm2, and the release asks the rules where the piece lands; the place, the verdict
 * and the next offer are then shown. Dragging and Lifted carry the drag from one event to the next
 * and are set and cleared together. A new game or the end of the time can interrupt a drag, so
 * both go through CancelDrag.
 */
#include "games/jigsaw/game5.h"

#include <string>

#include "games/frame/outcome_effects.h"
#include "games/jigsaw/game5_layout.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/place.h"
#include "platform/ui/timer.h"
#include "shell/shell.h"

namespace varendal::games::jigsaw {
namespace {

// The drag cursor over a piece that can be picked up.
constexpr int kPieceCursor = 3;

ui::Label& ClockLabel(ui::Control& parent, const char* name, const gfx::Rect& at, ui::Label::Alignment alignment) {
  ui::Label& label = ui::Place<ui::Label>(parent, name, at);
  label.alignment = alignment;
  label.transparent = true;
  label.font = {"Read01", 0, 18, true, gfx::MakePixel(255, 230, 160)};
  return label;
}

// A hidden 78x78 template showing its art.
void Template(ui::Image& image) {
  image.SetBounds(0, 0, kPieceSize, kPieceSize);
  image.Hide();
}

}  // namespace

TFgame5::TFgame5(ui::Application& app, shell::Shell& shell) : GameScreen(app, shell, 5) {
  // Back to front, as designed.
  Image6 = &AddImage(*this, "Image6", layout::kNewGameArt);
  Image3 = &AddBackground(*this, "Image3", layout::kBackground);
  Label6 = &AddNewGameArea(*this, layout::kNewGameArea, *Image6);
  AddExitPair(*this, layout::kExitButtons);
  m2 = &ui::Place<ui::Image>(*this, "m2", layout::kPreview);
  m2->stretch = true;
  // Minutes and ":" close up to the seconds beside them.
  tl1 = &ClockLabel(*this, "tl1", layout::kMinutes, ui::Label::Alignment::kRight);
  tl2 = &ClockLabel(*this, "tl2", layout::kSeconds, ui::Label::Alignment::kLeft);

  pm1 = &ui::Place<ui::Panel>(*this, "pm1", layout::kBoardPanel);
  Image4 = &AddImage(*pm1, "Image4", layout::kChangeArt);
  Image1 = &AddBackground(*pm1, "Image1", layout::kPanelBackground);
  m1 = &ui::Place<ui::Image>(*pm1, "m1", layout::kPicture);
  m1->stretch = true;
  m1->Hide();
  m22 = &AddImage(*pm1, "m22", layout::kTray);
  Label5 = &AddHotSpot(*pm1, "Label5", layout::kChangeButton, *Image4, "change");
  Label5->OnClick = [this](ui::Control&) { Label5Click(); };
  // The button lights only while there is a piece to change.
  light_change_ = Label5->OnMouseMove;
  // The handler found on Label5 was saved in light_change_ just above. With the two assignments
  // swapped, Label5MouseMove would end up calling itself.
  Label5->OnMouseMove = [this](ui::Control& sender, unsigned shift, int x, int y) { Label5MouseMove(sender, shift, x, y); };
  // Beside the hot spot the lit art is background to the help and change buttons alike.
  Image4->OnMouseMove = [this](ui::Control&, unsigned, int, int) { ClearHighlights(*pm1); };
  AddHelpPair(*pm1, layout::kHelpButtons);
  // ma1 is the look a place gets at the start of a puzzle, Image2 the look left behind where a
  // piece was lifted, and mm2 the piece that follows the pointer.
  ma1 = &AddImage(*pm1, "ma1", {});
  Template(*ma1);
  Image2 = &AddImage(*pm1, "Image2", {});
  Template(*Image2);
  mm2 = &AddImage(*pm1, "mm2", {});
  Template(*mm2);
  mm2->SetCursor(kPieceCursor);

  Timer2 = &ui::Create<ui::Timer>(*this, "Timer2", 1000, false);
  clock_ = std::make_unique<CountdownClock>(shell, *Timer2, *tl1, *tl2);
  clock_->OnTimeOut = [this] { TimeOut(); };

  // The tray and the places share one set of mouse handlers.
  m22->OnMouseDown = [this](ui::Control& sender, ui::MouseButton button, unsigned, int x, int y) {
    Lift(static_cast<ui::Image&>(sender), button, x, y);
  };
  m22->OnMouseMove = [this](ui::Control& sender, unsigned, int x, int y) {
    PieceMouseMove(static_cast<ui::Image&>(sender), x, y);
  };
  m22->OnMouseUp = [this](ui::Control& sender, ui::MouseButton, unsigned, int x, int y) {
    PieceMouseUp(static_cast<ui::Image&>(sender), x, y);
  };

  // The rules come first because CreatePlaces asks them for the rectangles; NewGame comes last
  // because it uses the places, the rules and the clock.
  game_ = std::make_unique<Jigsaw>(LoadPlaces(shell.store()));
  CreatePlaces();
  NewGame();
}

// Copies the mouse handlers from m22, so they must be set there before this runs. The tag is the
// place number that SourceOf later hands to the rules.
void TFgame5::CreatePlaces() {
  for (int j = 1; j <= kPieces; ++j) {
    std::string name = "place";
    name += std::to_string(j);
    ui::Image& place = ui::Place<ui::Image>(*pm1, name, game_->PlaceRect(j));
    place.tag = j;
    place.Hide();
    place.OnMouseDown = m22->OnMouseDown;
    place.OnMouseMove = m22->OnMouseMove;
    place.OnMouseUp = m22->OnMouseUp;
    Places[static_cast<std::size_t>(j - 1)] = &place;
  }
}

void TFgame5::NewGame() {
  // The new-game effect; the menu's flag is cleared by the first offer.
  if (!shell().OpenedFromMenu) PlayEffect(3);
  // The picture first: one that cannot be loaded leaves the puzzle under way as it was.
  const int number = game_->DrawPicture(shell().random());
  gfx::Bitmap picture;
  shell().store().LoadPackPicture(kPicturePack, kPicturePrefix, number, picture);
  PictureNumber = number;
  // Ending a drag puts the old piece's picture back into the tray or its place, so it has to
  // happen before the lines below give those their new looks.
  CancelDrag();
  clock_->Start(kSeconds);
  // m2 is served first because the next line moves the bitmap away. Though hidden, m1 is needed
  // from the start: ShowOffer cuts the pieces out of it.
  m2->SetPicture(picture);
  m1->SetPicture(std::move(picture));
  m1->Hide();
  for (ui::Image* place : Places) {
    place->AssignPicture(*ma1);
    place->Show();
    place->BringToFront();
  }
  ShowOffer(game_->NewGame(shell().random()));
}

void TFgame5::ShowOffer(const Jigsaw::Offer& offer) {
  // The tray stays as it is when no offer was made; after the last piece that is the look Lift
  // left in it.
  if (!offer.made) return;
  if (offer.effect && !shell().OpenedFromMenu) PlayEffect(75);
  shell().OpenedFromMenu = false;
  m22->ClearPicture();
  // Piece j has the same corner in the picture as place j on the board, so the place's rectangle
  // is also the one to cut out. A piece with its corner at (78, 0) is copied from there to (0, 0)
  // in the tray.
  const gfx::Rect piece = game_->PlaceRect(offer.piece);
  gfx::Canvas canvas = m22->PictureCanvas();
  canvas.CopyRect({0, 0, kPieceSize, kPieceSize}, m1->picture(), piece);
}

// The tray is recognised by its address, not its tag; a place answers with its number from 1 to
// 25.
int TFgame5::SourceOf(const ui::Image& image) const { return &image == m22 ? kTray : image.tag; }

void TFgame5::Lift(ui::Image& image, ui::MouseButton button, int x, int y) {
  if (button != ui::MouseButton::kLeft || Dragging) return;
  // An empty place, or a puzzle that is over, lifts nothing.
  if (!game_->CanLift(SourceOf(image))) return;
  PlayEffect(76);
  // mm2 has to take the picture before the image gets the lifted look below, or the piece's art
  // would be lost.
  mm2->AssignPicture(image);
  mm2->SetBounds(image.left(), image.top(), image.width(), image.height());
  mm2->Show();
  mm2->BringToFront();
  image.AssignPicture(*Image2);
  Dragging = true;
  Lifted = &image;
  PressPoint = {x, y};
}

void TFgame5::PieceMouseMove(ui::Image& image, int x, int y) {
  if (Dragging) {
    // x and y are relative to the lifted image, which itself stays put. With the tray at left 422,
    // a press at x 10 and a move to x -90 put mm2 at 422 - 90 - 10 = 322, which is 100 to the
    // left.
    if (&image == Lifted) mm2->SetPosition(image.left() + x - PressPoint.x, image.top() + y - PressPoint.y);
    return;
  }
  image.SetCursor(game_->CanLift(SourceOf(image)) ? kPieceCursor : 1);
}

void TFgame5::PieceMouseUp(ui::Image& image, int x, int y) {
  if (!Dragging || &image != Lifted) return;
  // Adding the image's corner gives board coordinates, which the rules expect. The pointer decides
  // the place, not the corner or centre of the floating piece: a release at (-400, 5) from the
  // tray at (422, 95) is tested as (22, 100).
  Drop({image.left() + x, image.top() + y});
}

void TFgame5::Drop(gfx::Point point) {
  ui::Image& lifted = *Lifted;
  // The rules are updated first and the screen follows their answer. The source is read through
  // the local reference, since Lifted is cleared just below.
  const Jigsaw::Drop drop = game_->DropAt(SourceOf(lifted), point, shell().random());
  Dragging = false;
  Lifted = nullptr;
  if (drop.place == 0) {
    PlayEffect(78);
    // A refused drop changed nothing in the rules, so giving the picture back is enough.
    lifted.AssignPicture(*mm2);
    mm2->Hide();
    return;
  }
  PlayEffect(77);
  place(drop.place).AssignPicture(*mm2);
  mm2->Hide();
  // A piece moved between places leaves the look of a lifted piece behind.
  if (&lifted == m22) {
    ShowVerdict(drop);
    // After the last piece the next offer is not made, so this call does nothing then.
    ShowOffer(drop.next);
  }
}

void TFgame5::ShowVerdict(const Jigsaw::Drop& drop) {
  if (drop.verdict == Jigsaw::Verdict::kNone) return;
  if (drop.verdict == Jigsaw::Verdict::kWon) {
    SuccessEffect(shell());
    clock_->Stop();
    // A win swaps the 25 places for the whole picture; a loss leaves the pieces lying where they
    // are.
    m1->Show();
    for (ui::Image* p : Places) p->Hide();
  } else {
    FailureEffect(shell());
    clock_->Stop();
  }
  ShowMessage(drop.message);
}

// No check is needed here: with the puzzle over or no piece left, Change returns an offer that was
// not made, and ShowOffer ignores it.
void TFgame5::Label5Click() { ShowOffer(game_->Change(shell().random())); }

void TFgame5::Label5MouseMove(ui::Control& sender, unsigned shift, int x, int y) {
  const bool can_change = game_->running() && game_->pieces_left() > 0;
  Label5->SetCursor(can_change ? 2 : 1);
  if (can_change) light_change_(sender, shift, x, y);
}

void TFgame5::TimeOut() {
  // The clock has stopped and played its failure effect.
  game_->TimeOut();
  // The drag ends before the message is shown, so a button release that arrives later finds
  // Dragging false and drops nothing.
  CancelDrag();
  ShowMessage(kTimeOutMessage);
}

void TFgame5::CancelDrag() {
  if (!Dragging) return;
  // Only the picture has to go back, because lifting a piece does not alter the rules' state;
  // DropAt does that.
  Lifted->AssignPicture(*mm2);
  mm2->Hide();
  Dragging = false;
  Lifted = nullptr;
}

}  // namespace varendal::games::jigsaw
