/*
 * Waits for a timer, then copies the film the counter points at to the scratch file, plays it in
 * the panel and stays up until closed. Exit and Escape call Close, whose query runs LeaveFilm, the
 * one place that stops the player, removes the scratch file and resumes the host. Preparing blocks
 * that path while the copy is made, and Left lets it do its work once.
 */
#include "competition/vidio.h"

#include <exception>
#include <string>

#include "competition/film_host.h"
#include "competition/film_layout.h"
#include "competition/quiz/film_rules.h"
#include "content/content_store.h"
#include "content/resource_names.h"
#include "platform/media/media_player.h"
#include "platform/sys/scratch_file.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/place.h"
#include "platform/ui/timer.h"
#include "shell/shell.h"

namespace varendal::competition {
namespace {

namespace at = layout::vidio;

}  // namespace

// The counter comes back by reference, so the film prompt can step it up and down in place. Series
// count from 1 but slots from 0: series 2, slot 0 is element [1][0]. An index outside the arrays
// throws.
int& OfferedFilmCounter(CompetitionState& state) {
  const int series = FilmSeriesOf(state.FilmSeries);
  return state.FilmCounter.at(static_cast<std::size_t>(series - 1)).at(static_cast<std::size_t>(state.FilmSlot));
}

TFvidio::TFvidio(ui::Application& app, shell::Shell& shell, CompetitionState& state, FilmHost& host)
    : Form(app, "TFvidio"), shell_(shell), state_(state), host_(host) {
  caption = "varendal";
  always_on_top = true;
  color = gfx::MakePixel(0, 0, 0);
  SetClientSize(at::kWidth, at::kHeight);
  CenterClientOnDesktop();

  Image1 = &ui::Place<ui::Image>(*this, "Image1", at::kBackground);
  shell_.LoadArt(*Image1, class_name());
  Panel1 = &ui::Place<ui::Panel>(*this, "Panel1", at::kFilmPanel);
  Panel1->color = gfx::MakePixel(0, 0, 0);
  Panel1->Hide();
  Label1 = &ui::Place<ui::Label>(*this, "Label1", at::kExit);
  Label1->hint = "exit";
  Label1->SetCursor(2);
  Label1->OnClick = [this](ui::Control&) { Close(); };
  Med1 = &ui::Create<media::MediaPlayer>(*this, "Med1");
  Med1->SetDisplay(Panel1);
  Med1->Hide();
  Timer1 = &ui::Create<ui::Timer>(*this, "Timer1", 100, true);
  Timer1->OnTimer = [this](ui::Timer&) { Timer1Timer(); };

  key_preview = true;
  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape) Close();
  };
  // The exit, Escape and a close request all come here.
  OnCloseQuery = [this](Form&) { return LeaveFilm(); };
}

void TFvidio::Timer1Timer() {
  // Must be set before StartFilm, which pumps messages: a close handled there would otherwise
  // resume the questions, and the film would still start afterwards.
  Preparing = true;
  Timer1->Stop();
  StartFilm();
  Preparing = false;
}

void TFvidio::StartFilm() {
  const int number = OfferedFilmCounter(state_);
  // The log names the pack and the resource: "data1\data003.dat mpg10".
  std::string name = content::FilmName(number);
  try {
    const std::string_view pack = FilmPack(FilmSeriesOf(state_.FilmSeries), number);
    name = std::string(pack) + " " + name;
    // ScratchFilm is set only once the copy has succeeded; after a failed copy it stays empty and
    // LeaveFilm has no file to remove.
    ScratchFilm = shell_.store().ExtractPackFilm(pack, number);
    // The copy may have taken a while: what came meanwhile is answered now, and a close
    // among it is refused.
    app().ProcessMessages();
    Med1->file_name = ScratchFilm;
    Med1->display_name = name;
    Med1->Open();
    app().Log("film " + name);
    Med1->Play();
    Panel1->Show();
  } catch (const std::exception& error) {
    app().Log("film " + name + " failed: " + error.what());
  }
}

bool TFvidio::LeaveFilm() {
  if (Preparing) return false;
  // A repeated request passes without resuming the host twice.
  if (Left) return true;
  Left = true;
  Timer1->Stop();  // left before the film's time: it never starts
  try {
    if (Med1->is_open()) {
      Med1->Stop();
      Med1->Close();
    }
  } catch (const std::exception&) {
    // The film is gone either way; the questions go on.
  }
  if (!ScratchFilm.empty()) sys::RemoveScratchFile(ScratchFilm);
  host_.ResumeAfterFilm();
  return true;
}

}  // namespace varendal::competition
