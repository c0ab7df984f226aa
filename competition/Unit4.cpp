/*
 * Lets the players pick one of three difficulties and hands the choice on through the shared
 * competition state. A click goes through SelectDifficulty, which records the level at once, so
 * the state is already set when StartQuestions opens the question screen for one player or two.
 * Lit looks come from one strip picture lying behind the background, and clearing a hot spot's
 * picture darkens it again. The Leaving flag ties the ways out together, so that the exit sound
 * isn't played a second time as the form closes.
 */
#include "competition/Unit4.h"

#include <string>

#include "competition/U12.h"
#include "competition/U122.h"
#include "competition/competition_layout.h"
#include "content/pack_bitmap.h"
#include "platform/sys/content_error.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/place.h"
#include "shell/shell.h"

namespace varendal::competition {
namespace {

namespace at = layout::unit4;

constexpr const char* kRoomPictures = "data1\\data017.dat";

}  // namespace

TForm4::TForm4(ui::Application& app, shell::Shell& shell, CompetitionState& state)
    : Form(app, "TForm4"), shell_(shell), state_(state) {
  caption = "varendal";
  always_on_top = true;
  SetClientSize(at::kWidth, at::kHeight);
  CenterClientOnDesktop();

  // Back to front, as designed: the lit strip lies behind the background.
  mm5 = &ui::Place<ui::Image>(*this, "mm5", at::kLitStrip);
  shell_.LoadArt(*mm5, class_name());
  Image1 = &ui::Place<ui::Image>(*this, "Image1", at::kBackground);
  shell_.LoadArt(*Image1, class_name());
  // The background gets the mouse once it moves off a hot spot, which makes this the place to
  // darken the start and exit looks.
  Image1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { ClearHighlights(); };

  const auto difficulty = [this](const char* name, const gfx::Rect& r, const char* hint_text, int level) {
    ui::Image& spot = ui::Place<ui::Image>(*this, name, r);
    spot.hint = hint_text;
    // SelectDifficulty uses the tag as an index into its sound table and stores it in the state,
    // so it has to stay within 1 to 3.
    spot.tag = level;
    spot.SetCursor(2);
    spot.OnClick = [this, &spot](ui::Control&) { SelectDifficulty(spot); };
    return &spot;
  };
  mm1 = difficulty("mm1", at::kEasy, "easy", 1);
  mm2 = difficulty("mm2", at::kMedium, "medium", 2);
  mm3 = difficulty("mm3", at::kHard, "hard", 3);
  mm4 = &ui::Place<ui::Image>(*this, "mm4", at::kStart);
  mm4->hint = "start";
  mm4->SetCursor(2);
  mm4->OnClick = [this](ui::Control&) { StartQuestions(); };
  mm4->OnMouseMove = [this](ui::Control&, unsigned, int, int) { LightStart(); };
  // Clicking a word clicks its hot spot.
  const auto word = [this](const char* name, const gfx::Rect& r, ui::Image& spot) {
    ui::Label& label = ui::Place<ui::Label>(*this, name, r);
    label.transparent = true;
    label.SetCursor(2);
    label.OnClick = [&spot](ui::Control&) { spot.Click(); };
    return &label;
  };
  word("ll1", at::kEasyWord, *mm1);
  word("ll2", at::kMediumWord, *mm2);
  word("ll3", at::kHardWord, *mm3);
  word("ll4", at::kStartWord, *mm4)->OnMouseMove = [this](ui::Control&, unsigned, int, int) { LightStart(); };

  m1 = &ui::Place<ui::Image>(*this, "m1", at::kRoomPicture);
  m1->stretch = true;
  exit_.emplace(*this, shell_, class_name(), at::kExitButtons, "out2", "out", "exit", [this] { Exit(); });

  key_preview = true;
  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape) Exit();
  };
  // A close request leaves as the exit does.
  OnCloseQuery = [this](Form&) {
    // Exit and StartQuestions set Leaving before they close the form, so the sound plays here only
    // for a close request that came another way.
    if (!Leaving && shell_.SoundOn) shell_.PlayEffect(1);
    Leaving = true;
    return true;
  };

  // The room in view; without its picture the frame stays empty.
  const std::string name = "ak" + std::to_string(state_.QuizRoom);
  try {
    gfx::Bitmap picture;
    content::LoadPackBitmap(shell_.store(), kRoomPictures, name, picture);
    m1->SetPicture(std::move(picture));
  } catch (const sys::ContentError& error) {
    app.Log("picture " + std::string(kRoomPictures) + " " + name + " failed: " + error.what());
  }
  // This comes last because it lights the spot from the picture loaded into mm5. It also
  // overwrites the difficulty and film series left in the state by an earlier visit, and plays
  // effect 35 if sound is on.
  SelectDifficulty(*mm1);
}

int TForm4::selected() const { return Selected ? Selected->tag : 0; }

void TForm4::SelectDifficulty(ui::Image& spot) {
  // Clicking the level already chosen changes nothing and doesn't repeat its sound.
  if (Selected == &spot) return;
  static constexpr int kEffects[] = {0, 35, 36, 37};
  if (shell_.SoundOn) shell_.PlayEffect(kEffects[spot.tag]);
  state_.FilmSeries = spot.tag;
  // The old spot is darkened while Selected still points to it; otherwise two levels would look
  // chosen.
  if (Selected) Selected->ClearPicture();
  shell::LightFromSheet(spot, *mm5);
  Selected = &spot;
  state_.Difficulty = spot.tag;
}

void TForm4::StartQuestions() {
  if (shell_.SoundOn) shell_.PlayEffect(33);
  // Without waiting: the question screen stays over the hub when this one has closed.
  if (state_.SinglePlayer) {
    app().CreateForm<TFRM12>(shell_, state_).Show();
  } else {
    app().CreateForm<TFRM122>(shell_, state_).Show();
  }
  // Set before Close() so that the close query doesn't add the exit sound to the start sound.
  Leaving = true;
  Close();
}

void TForm4::Exit() {
  if (Leaving) return;
  if (shell_.SoundOn) shell_.PlayEffect(1);
  Leaving = true;
  Close();
}

void TForm4::LightStart() {
  // Mouse moves come in quick succession; the flag lets the first one draw the look and the rest
  // pass until ClearHighlights resets it.
  if (StartLit) return;
  StartLit = true;
  shell::LightFromSheet(*mm4, *mm5);
}

void TForm4::ClearHighlights() {
  if (StartLit) {
    StartLit = false;
    mm4->ClearPicture();
  }
  exit_->Darken();
}

}  // namespace varendal::competition
