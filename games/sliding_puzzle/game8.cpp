/*
 * Runs the puzzle's screen: clicks go to SlideGame, which alone decides what moves, and PlaceTiles
 * then copies its slots to the tile images. The images are created once and repainted for each
 * round from the picture held by m1, which stays hidden until the puzzle is solved. Timer2 drives
 * the clock during a round, while Timer1 runs only as long as the shuffle button is animated.
 * Image1 has two uses: its picture is the button's still look, and its handlers are copied to each
 * tile.
 */
#include "games/sliding_puzzle/game8.h"

#include <string>

#include "games/frame/outcome_effects.h"
#include "games/sliding_puzzle/game8_layout.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/place.h"
#include "platform/ui/timer.h"
#include "shell/shell.h"

namespace varendal::games::sliding_puzzle {
namespace {

constexpr gfx::Pixel kBlankColour = gfx::MakePixel(255, 255, 255);

ui::Label& ClockLabel(ui::Control& parent, const char* name, const gfx::Rect& at, ui::Label::Alignment alignment) {
  ui::Label& label = ui::Place<ui::Label>(parent, name, at);
  label.alignment = alignment;
  label.transparent = true;
  label.font = {"Read01", 0, 24, true, gfx::MakePixel(0, 0, 0)};
  return label;
}

}  // namespace

TFgame8::TFgame8(ui::Application& app, shell::Shell& shell) : GameScreen(app, shell, 8) {
  // Back to front, as designed.
  Image5 = &AddImage(*this, "Image5", layout::kNewGameArt);
  Image3 = &AddBackground(*this, "Image3", layout::kBackground);
  // Beside clearing the highlights, the background stops the shuffle button's animation.
  const ui::Control::MouseMoveHandler clear_highlights = Image3->OnMouseMove;
  // The assignment replaces the handler already there, so a copy of it is captured and called
  // first.
  Image3->OnMouseMove = [this, clear_highlights](ui::Control& sender, unsigned shift, int x, int y) {
    clear_highlights(sender, shift, x, y);
    StopAnimation();
  };
  Label2 = &AddNewGameArea(*this, layout::kNewGameArea, *Image5);
  ma1 = &ui::Place<ui::Image>(*this, "ma1", layout::kShuffleButton);
  ma1->hint = "change";
  ma1->OnClick = [this](ui::Control&) { ma1Click(); };
  ma1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { ma1MouseMove(); };
  Image1 = &AddImage(*this, "Image1", layout::kStillLook);
  Image1->Hide();
  ma1->AssignPicture(*Image1);
  ma2 = &AddImage(*this, "ma2", layout::kAnimationSheet);
  ma2->Hide();
  m2 = &ui::Place<ui::Image>(*this, "m2", layout::kPreview);
  m2->stretch = true;
  // Minutes and ":" close up to the seconds beside them.
  tl1 = &ClockLabel(*this, "tl1", layout::kMinutes, ui::Label::Alignment::kRight);
  tl2 = &ClockLabel(*this, "tl2", layout::kSeconds, ui::Label::Alignment::kLeft);
  pm1 = &ui::Place<ui::Panel>(*this, "pm1", layout::kBoardPanel);
  pm1->color = gfx::MakePixel(0, 0, 0);
  m1 = &ui::Place<ui::Image>(*pm1, "m1", layout::kPicture);
  m1->stretch = true;
  AddExitPair(*this, layout::kExitButtons);

  Timer1 = &ui::Create<ui::Timer>(*this, "Timer1", 200, false);
  Timer1->OnTimer = [this](ui::Timer&) { Timer1Timer(); };
  Timer2 = &ui::Create<ui::Timer>(*this, "Timer2", 1000, false);
  Timer2->OnTimer = [this](ui::Timer&) { Timer2Timer(); };

  // The template of the tiles' handlers.
  Image1->OnClick = [this](ui::Control& sender) { Image1Click(sender); };
  Image1->OnMouseMove = [this](ui::Control& sender, unsigned, int, int) { Image1MouseMove(sender); };

  // The order matters: CreateTiles asks game_ for the slot rectangles and copies the handlers set
  // just above, and NewGame paints the tiles that CreateTiles made.
  game_ = std::make_unique<SlideGame>(LoadPuzzleTables(shell.store()));
  CreateTiles();
  NewGame();
}

void TFgame8::CreateTiles() {
  for (int t = 1; t <= kTiles; ++t) {
    std::string name = "tile";
    name += std::to_string(t);
    ui::Image& tile = ui::Place<ui::Image>(*pm1, name, game_->SlotRect(t));
    // The tag is the tile's number for good, whatever slot it lies in. The shared handlers read it
    // to know which tile was clicked or pointed at.
    tile.tag = t;
    tile.Hide();
    tile.OnClick = Image1->OnClick;
    tile.OnMouseMove = Image1->OnMouseMove;
    Tiles[static_cast<std::size_t>(t - 1)] = &tile;
  }
}

void TFgame8::NewGame() {
  NewGameStep();
  // The picture first: one that cannot be loaded leaves the round under way as it was.
  const int number = game_->DrawPicture(shell().random());
  gfx::Bitmap picture;
  shell().store().LoadPackPicture(kPicturePack, kPicturePrefix, number, picture);
  // Set only once the load has returned, so the number keeps matching the picture on the board if
  // the load throws.
  PictureNumber = number;
  clock_.Reset();
  ShowClock({});
  // A full first second.
  Timer2->Stop();
  Timer2->Start();
  m2->SetPicture(picture);
  // The bitmap is given away here, so the preview has to receive it first.
  m1->SetPicture(std::move(picture));
  m1->Hide();
  // Needs the new picture in m1, since the faces are cut from there.
  Label1Click();
  // The new round's shuffle makes no sound.
  game_->NewRound(shell().random());
  PlaceTiles();
}

void TFgame8::Label1Click() {
  for (int t = 1; t <= kTiles; ++t) {
    ui::Image& image = tile(t);
    gfx::Bitmap face(kTileSize, kTileSize, kBlankColour);
    // Tile t shows the part of the picture that lies under its home slot, so the picture is whole
    // when each tile t is in slot t. The blank keeps the plain white face.
    if (t != kBlank) gfx::Canvas(face).CopyRect({0, 0, kTileSize, kTileSize}, m1->picture(), game_->SlotRect(t));
    image.SetPicture(std::move(face));
    image.Show();
    image.BringToFront();
  }
}

// Must follow each change to the game's slots, because the images don't move by themselves. It
// sets all the tiles, which serves a shuffle as well as a slide of two.
void TFgame8::PlaceTiles() {
  for (int t = 1; t <= kTiles; ++t) {
    const gfx::Rect at = game_->SlotRect(game_->slot_of(t));
    tile(t).SetPosition(at.left, at.top);
  }
}

void TFgame8::Arrange(const std::array<int, kTiles>& slots) {
  game_->Arrange(slots);
  PlaceTiles();
}

// Shuffles within the same round: the picture and the running clock stay as they are. Once the
// puzzle is solved a click does nothing, not even a sound.
void TFgame8::ma1Click() {
  if (!game_->running()) return;
  PlayEffect(kShuffleEffect);
  game_->Shuffle(shell().random());
  PlaceTiles();
}

void TFgame8::Image1Click(ui::Control& sender) {
  const SlideGame::Move move = game_->Slide(sender.tag);
  if (move.moved) {
    PlayEffect(kSlideEffect);
    PlaceTiles();
  }
  // Tested apart from moved, because Slide can report a solved puzzle for a click that moved
  // nothing.
  if (move.solved) ShowSolved();
}

// Slide has already ended the round by now, so a clock tick arriving before Timer2 is stopped
// changes nothing. The tiles stay hidden until Label1Click shows them for the next round.
void TFgame8::ShowSolved() {
  m1->Show();
  m1->BringToFront();
  for (ui::Image* t : Tiles) t->Hide();
  SuccessEffect(shell());
  Timer2->Stop();
  ShowMessage(kSolvedMessage);
}

void TFgame8::Image1MouseMove(ui::Control& sender) {
  // The blank gets cursor 1 even during a round, since CanSlide refuses it.
  sender.SetCursor(game_->running() && game_->CanSlide(sender.tag) ? 2 : 1);
}

void TFgame8::ma1MouseMove() {
  if (!game_->running()) {
    ma1->SetCursor(1);
    return;
  }
  ma1->SetCursor(2);
  // Movement over the button is reported again and again. Without this test each report would
  // restart the animation and it would hardly get past its first frames.
  if (Animating) return;
  Animating = true;
  animation_.Restart();
  Timer1->Start();
}

// Copies one frame of the hidden sheet to the button at each tick. With nine frames at 200 ms, a
// full cycle takes 1.8 seconds.
void TFgame8::Timer1Timer() {
  const gfx::Rect frame = animation_.Next();
  gfx::Bitmap look(ShuffleAnimation::kFrameSize, ShuffleAnimation::kFrameSize);
  gfx::Canvas(look).CopyRect({0, 0, frame.width, frame.height}, ma2->picture(), frame);
  ma1->SetPicture(std::move(look));
}

// Called for each movement over the background, so it returns at once when nothing is animated.
// Otherwise it puts back the still look, as the timer may have stopped on any frame.
void TFgame8::StopAnimation() {
  if (!Animating) return;
  Timer1->Stop();
  Animating = false;
  ma1->AssignPicture(*Image1);
}

void TFgame8::Timer2Timer() {
  // After the puzzle is solved the clock stands still.
  if (!game_->running()) return;
  ShowClock(clock_.Tick());
}

// The seconds get no leading zero: 65 seconds show as "1:" and "5".
void TFgame8::ShowClock(SlideClock::Reading reading) {
  std::string minutes = std::to_string(reading.minutes);
  minutes += ':';
  tl1->SetCaption(minutes);
  tl2->SetCaption(std::to_string(reading.seconds));
}

}  // namespace varendal::games::sliding_puzzle
