#include "shell/uflc.h"

#include "platform/media/media_error.h"
#include "platform/media/media_player.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"
#include "shell/shell.h"

namespace varendal::shell {
namespace {

constexpr const char* kIntroFilm = "data1\\GAME0.dat";

}  // namespace

TFFLIC::TFFLIC(ui::Application& app, Shell& shell, std::function<void()> show_menu)
    : Form(app, "TFFLIC"), shell_(shell), show_menu_(std::move(show_menu)) {
  color = gfx::MakePixel(0, 0, 0);
  caption = "varendal";
  SetBounds(0, 0, 640, 433);  // as designed; 640x480 when shown

  Image1 = &ui::Create<ui::Image>(*this, "Image1");
  Image1->SetBounds(0, 0, 640, 433);
  Image1->SetCursor(2);
  shell_.LoadArt(*Image1, class_name());
  p1 = &ui::Create<ui::Panel>(*this, "p1");
  p1->SetBounds(161, 120, 320, 240);
  p1->color = gfx::MakePixel(0, 0, 0);
  p1->SetCursor(2);
  Med1 = &ui::Create<media::MediaPlayer>(*this, "Med1");
  Med1->SetDisplay(p1);
  Timer1 = &ui::Create<ui::Timer>(*this, "Timer1", 100);
  Timer1->OnTimer = [this](ui::Timer&) { IntroTick(); };

  OnClick = [this](ui::Control&) { SkipIntro(false); };
  p1->OnClick = [this](ui::Control&) { SkipIntro(false); };
  Image1->OnClick = [this](ui::Control&) { SkipIntro(true); };
  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape || key == ui::keys::kReturn) SkipIntro(true);
  };
  // Closing the intro is refused: it skips the film instead.
  OnCloseQuery = [this](Form&) {
    SkipIntro(true);
    return false;
  };
  // The picture fills the form, also once the form has grown to the full screen.
  OnShow = [this](Form&) {
    SetSize(640, 480);
    Image1->SetBounds(0, 0, client_width(), client_height());
    CenterOnDesktop();
  };
}

void TFFLIC::IntroTick() {
  if (TickCount < 2) ++TickCount;
  if (TickCount == 1 && !Med1->is_open()) {
    try {
      const auto file = shell_.disc().Find(kIntroFilm);
      if (!file) throw media::MediaError(kIntroFilm, "not found");
      Med1->file_name = *file;
      Med1->display_name = kIntroFilm;
      Med1->Open();
      app().Log(std::string("film ") + kIntroFilm);
      Med1->Play();
    } catch (const std::exception& error) {
      app().Log(std::string("film ") + kIntroFilm + " failed: " + error.what());
      Timer1->Stop();
      HandOver(true);
      return;
    }
  }
  try {
    if (Med1->Position() < Med1->Length()) return;
    Timer1->Stop();
    Med1->Close();
  } catch (const std::exception&) {
    Timer1->Stop();
    HandOver(false);
    return;
  }
  HandOver(true);
}

void TFFLIC::SkipIntro(bool ignore_errors) {
  if (!Med1->is_open()) return;  // the first tick has not come yet, or the film is gone
  if (!ignore_errors) {
    Med1->SetPosition(Med1->Length());
    return;
  }
  try {
    Med1->SetPosition(Med1->Length());
  } catch (const std::exception&) {
  }
}

void TFFLIC::HandOver(bool with_effect) {
  if (handed_over_) return;
  handed_over_ = true;
  // The sound switch lives on the menu, which is not shown yet: sound is on.
  if (with_effect) shell_.PlayEffect(98);
  Release();
  if (show_menu_) show_menu_();
}

}  // namespace varendal::shell
