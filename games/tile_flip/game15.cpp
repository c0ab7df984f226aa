#include "games/tile_flip/game15.h"

#include <string>

#include "games/frame/outcome_effects.h"
#include "games/tile_flip/game15_layout.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/place.h"
#include "platform/ui/timer.h"
#include "shell/shell.h"

namespace varendal::games::tile_flip {
namespace {

constexpr int kHandCursor = 2;
constexpr gfx::Pixel kDigits = gfx::MakePixel(255, 255, 0);

ui::Label& NumberLabel(ui::Control& parent, const char* name, const gfx::Rect& at, int pixels,
                       ui::Label::Alignment alignment) {
  ui::Label& label = ui::Place<ui::Label>(parent, name, at);
  label.alignment = alignment;
  label.transparent = true;
  label.font = {"Read01", 0, pixels, true, kDigits};
  return label;
}

}  // namespace

TFgame15::TFgame15(ui::Application& app, shell::Shell& shell) : GameScreen(app, shell, 15) {
  // Back to front, as designed.
  Image2 = &AddImage(*this, "Image2", layout::kNewGameArt);
  Image3 = &AddBackground(*this, "Image3", layout::kBackground);
  Label2 = &AddNewGameArea(*this, layout::kNewGameArea, *Image2);
  Image1 = &ui::Place<ui::Image>(*this, "Image1", layout::kTileTemplate);
  Image1->Hide();
  ma1 = &AddImage(*this, "ma1", layout::kCover);
  ma1->auto_size = true;
  ma1->Hide();
  Label3 = &NumberLabel(*this, "Label3", layout::kClicks, 24, ui::Label::Alignment::kCenter);
  // The minutes close up to the seconds, so that the clock reads as one time.
  TL1 = &NumberLabel(*this, "TL1", layout::kMinutes, 21, ui::Label::Alignment::kRight);
  TL2 = &NumberLabel(*this, "TL2", layout::kSeconds, 21, ui::Label::Alignment::kLeft);
  AddExitPair(*this, layout::kExitButtons);
  AddHelpPair(*this, layout::kHelpButtons);

  pm1 = &ui::Place<ui::Panel>(*this, "pm1", layout::kBoardPanel);
  pm1->color = gfx::MakePixel(0, 0, 0);
  Image5 = &AddBackground(*pm1, "Image5", layout::kPanelBackground);
  m1 = &ui::Create<ui::Image>(*pm1, "m1");
  Image4 = &AddPictureButton(*this, layout::kPictureButton, *m1);
  // Looking at the picture ends the round first.
  Image4->OnClick = [this](ui::Control&) { Image4Click(); };

  Timer2 = &ui::Create<ui::Timer>(*this, "Timer2", 1000, false);
  clock_ = std::make_unique<CountdownClock>(shell, *Timer2, *TL1, *TL2);
  // Every second the round counts first, so that its time-out has ended the round, and then
  // the frame's clock shows the seconds and sounds them.
  clock_tick_ = Timer2->OnTimer;
  Timer2->OnTimer = [this](ui::Timer& sender) { Timer2Timer(sender); };

  Image1->OnClick = [this](ui::Control& sender) { Image1Click(sender); };
  // The flip lists first: a disc without them opens no screen.
  game_ = std::make_unique<FlipGame>(LoadFlipLists(shell.store()));
  board_ = std::make_unique<PictureBoard>(shell, *pm1, *m1, LoadBoardPositions(shell.store()));
  board_->CreateTiles(*Image1);
  for (int n = 1; n <= kSquares; ++n) board_->tile(n).SetCursor(kHandCursor);
  NewGame();
}

void TFgame15::NewGame() {
  NewGameStep();
  Image4->Hide();
  Label3->SetCaption("");
  board_->SetUp(pool_, *ma1);
  game_->NewRound();
  clock_->Start(kSeconds);
}

void TFgame15::Image1Click(ui::Control& sender) {
  const FlipGame::FlipResult result = game_->Flip(sender.tag);
  if (!result.flipped) return;
  Label3->SetCaption(std::to_string(result.clicks));
  PlayEffect(result.effect);
  for (const FlipGame::Change& change : result.changes) {
    if (change.uncovered) {
      board_->RevealTile(change.square);
    } else {
      board_->tile(change.square).AssignPicture(*ma1);
    }
  }
  if (result.picture_button) {
    Image4->Show();
  } else {
    Image4->Hide();
  }
  if (!result.won) return;
  clock_->Stop();
  m1->Show();
  m1->BringToFront();
  SuccessEffect(shell());
  ShowMessage(result.message);
}

void TFgame15::Timer2Timer(ui::Timer& sender) {
  const bool time_out = game_->Tick();
  // At the time-out the clock shows 0:0, stops and plays the failure effect.
  clock_tick_(sender);
  if (time_out) TimeOut();
}

void TFgame15::TimeOut() {
  Image4->Show();
  ShowMessage(kTimeOutMessage);
}

void TFgame15::Image4Click() {
  game_->EndRound();
  clock_->Stop();
  ShowPicture();
}

}  // namespace varendal::games::tile_flip
