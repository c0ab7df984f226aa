/*
 * Runs the window in which a board is chosen: two transparent labels over one picture act as
 * buttons, each carrying its board number as its tag. A click passes the tag to BoardClick, which
 * creates the board screen with it. The exit button, Escape and a close request share the flag
 * Leaving, so that the leaving sound plays at most once.
 */
#include "games/dice_race/game2.h"

#include "games/dice_race/game2_layout.h"
#include "games/dice_race/game2b.h"
#include "games/dice_race/rules.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/place.h"
#include "shell/shell.h"

namespace varendal::games::dice_race {
namespace {

namespace at = chooser_layout;

}  // namespace

Tfgame2::Tfgame2(ui::Application& app, shell::Shell& shell) : Form(app, "Tfgame2"), shell_(shell) {
  caption = "varendal";
  SetClientSize(at::kWidth, at::kHeight);
  CenterClientOnDesktop();

  Image1 = &ui::Place<ui::Image>(*this, "Image1", at::kBackground);
  shell_.LoadArt(*Image1, class_name());
  const auto board = [this](const char* name, const gfx::Rect& r, int number) {
    ui::Label& spot = ui::Place<ui::Label>(*this, name, r);
    spot.transparent = true;
    spot.tag = number;
    spot.SetCursor(2);
    spot.OnClick = [this](ui::Control& sender) { BoardClick(sender.tag); };
    return &spot;
  };
  Label2 = board("Label2", at::kBoard1, 1);
  Label1 = board("Label1", at::kBoard2, 2);

  exit_.emplace(*this, shell_, class_name(), at::kExitButtons, "out2", "out1", "exit", [this] { Exit(); });
  // The pointer over the picture is no longer over the exit button, so its lit look goes.
  Image1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { exit_->Darken(); };

  key_preview = true;
  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape) Exit();
  };
  // A close request leaves as the exit does.
  OnCloseQuery = [this](Form&) {
    if (!Leaving && shell_.SoundOn) shell_.PlayEffect(1);
    Leaving = true;
    return true;
  };
}

void Tfgame2::BoardClick(int board) {
  if (shell_.SoundOn) shell_.PlayEffect(kChooseBoardEffect);
  BoardChoice_ = board;
  // Shown without blocking: the chooser's own loop goes on beneath the board.
  app().CreateForm<Tfgame2b>(shell_, BoardChoice_).Show();
}

void Tfgame2::Exit() {
  if (Leaving) return;
  if (shell_.SoundOn) shell_.PlayEffect(1);
  // Set before Close, so that a close query raised by it finds the flag set and does not play the
  // effect again.
  Leaving = true;
  Close();
}

}  // namespace varendal::games::dice_race
