/*
 * Offers the choice of one player or two and keeps both choices moving with a repeating wipe.
 * Activation resets and starts the two timers, and each tick has WipeStep copy a wider strip of a
 * hidden picture over that choice's click area; deactivation stops them. A click runs the matching
 * name screen modally, and that screen is given a reference to this form. The flags Leaving and
 * NameScreenOpen decide whether a close request still plays the exit sound.
 */
#include "competition/lab1.h"

#include "competition/Search2.h"
#include "competition/competition_layout.h"
#include "competition/search.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/place.h"
#include "platform/ui/timer.h"
#include "shell/shell.h"

namespace varendal::competition {
namespace {

namespace at = layout::lab1;

}  // namespace

Tlab11::Tlab11(ui::Application& app, shell::Shell& shell, CompetitionState& state)
    : Form(app, "Tlab11"), shell_(shell), state_(state) {
  caption = "varendal";
  SetClientSize(at::kWidth, at::kHeight);
  CenterClientOnDesktop();

  ui::Image& Image1 = ui::Place<ui::Image>(*this, "Image1", at::kBackground);
  shell_.LoadArt(Image1, class_name());
  const auto look = [this](const char* name, const gfx::Rect& r) {
    ui::Image& image = ui::Place<ui::Image>(*this, name, r);
    shell_.LoadArt(image, class_name());
    // The looks stay hidden because they serve only as picture sources; WipeStep draws them onto
    // the click area.
    image.Hide();
    return &image;
  };
  one_.first = look("m1", at::kOnePlayerLook1);
  one_.second = look("m2", at::kOnePlayerLook2);
  two_.first = look("m3", at::kTwoPlayersLook1);
  two_.second = look("m4", at::kTwoPlayersLook2);
  const auto choice = [this](const char* name, const gfx::Rect& r, const char* hint_text, bool two_players) {
    ui::Label& area = ui::Place<ui::Label>(*this, name, r);
    area.transparent = true;
    area.hint = hint_text;
    area.SetCursor(2);
    area.OnClick = [this, two_players](ui::Control&) { OpenNameScreen(two_players); };
    return &area;
  };
  one_.area = choice("lab1", at::kOnePlayer, "1 player", false);
  two_.area = choice("lab2", at::kTwoPlayers, "2 players", true);

  exit_.emplace(*this, shell_, class_name(), at::kExitButtons, "out2", "out1", "exit", [this] { Exit(); });
  Image1.OnMouseMove = [this](ui::Control&, unsigned, int, int) { exit_->Darken(); };

  one_.timer = &ui::Create<ui::Timer>(*this, "Timer1", 100, false);
  one_.timer->OnTimer = [this](ui::Timer&) { WipeStep(one_); };
  two_.timer = &ui::Create<ui::Timer>(*this, "Timer2", 100, false);
  two_.timer->OnTimer = [this](ui::Timer&) { WipeStep(two_); };

  OnActivate = [this](Form&) { Activated(); };
  OnDeactivate = [this](Form&) { Deactivated(); };
  key_preview = true;
  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape) Exit();
  };
  // A close request leaves as the exit does; the name screen closes it without a sound
  // when the competition starts.
  OnCloseQuery = [this](Form&) {
    if (!Leaving && !NameScreenOpen && shell_.SoundOn) shell_.PlayEffect(1);
    Leaving = true;
    return true;
  };
}

void Tlab11::Activated() {
  // Each activation starts the wipe from the left again, wherever the last one was stopped.
  one_.step = 0;
  one_.source = one_.second;
  two_.step = 0;
  two_.source = two_.first;  // m3, as the "1 player" wipe begins with m2
  one_.timer->Start();
  two_.timer->Start();
}

void Tlab11::Deactivated() {
  one_.timer->Stop();
  two_.timer->Stop();
}

void Tlab11::WipeStep(Wipe& wipe) {
  ++wipe.step;
  // Step 3 draws 30 pixels. The 87-pixel areas are covered from step 9 (90), so steps 10 and 11
  // leave the finished look standing for a moment.
  const int width = 10 * wipe.step;
  const ui::Label& area = *wipe.area;
  gfx::Canvas canvas = wipe.area->OverlayCanvas();
  // The source offset lines the look up with the area: m1 lies at top 69 and lab1 at 70, so
  // copying begins at row 1 of the picture.
  canvas.CopyRect({0, 0, width, area.height()}, wipe.source->picture(),
                  {area.left() - wipe.source->left(), area.top() - wipe.source->top(), width, area.height()});
  // After the eleventh step the other look becomes the source and is wiped over the one just
  // completed.
  if (wipe.step == 11) {
    wipe.step = 0;
    wipe.source = wipe.source == wipe.first ? wipe.second : wipe.first;
  }
}

void Tlab11::OpenNameScreen(bool two_players) {
  if (shell_.SoundOn) shell_.PlayEffect(34);
  // While this is set, the close query stays silent, so the name screen can close this form
  // without the exit sound.
  NameScreenOpen = true;
  // The destructor clears the flag however the function ends, even if creating or showing the name
  // screen throws.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{NameScreenOpen};
  if (two_players) {
    Tsear2& names = app().CreateForm<Tsear2>(shell_, state_, *this);
    // ShowModal returns once the name screen has closed, so the form is released only after its
    // use is over.
    names.ShowModal();
    names.Release();
  } else {
    Tsear& names = app().CreateForm<Tsear>(shell_, state_, *this);
    names.ShowModal();
    names.Release();
  }
}

void Tlab11::Exit() {
  // A second click or Escape after leaving has begun neither repeats the sound nor closes the form
  // again.
  if (Leaving) return;
  if (shell_.SoundOn) shell_.PlayEffect(1);
  Leaving = true;
  Close();
}

}  // namespace varendal::competition
