/*
 * Offers the next film and settles the offer once. The constructor pauses the host and steps the
 * film counter up; Label1Click hands over to the film screen, which resumes the host when it
 * closes, while Decline resumes the host itself and steps the counter back. Done guards both ways
 * out.
 */
#include "competition/vidiob.h"

#include <string>

#include "competition/film_host.h"
#include "competition/film_layout.h"
#include "competition/quiz/film_rules.h"
#include "competition/vidio.h"
#include "content/scratch_location.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/place.h"
#include "shell/message_tables.h"
#include "shell/shell.h"

namespace varendal::competition {
namespace {

namespace at = layout::vidiob;

constexpr gfx::Pixel kInk = gfx::MakePixel(59, 35, 18);

}  // namespace

Tfvidiob::Tfvidiob(ui::Application& app, shell::Shell& shell, CompetitionState& state, FilmHost& host)
    : Form(app, "Tfvidiob"), shell_(shell), state_(state), host_(host) {
  caption = "";
  always_on_top = true;
  SetClientSize(at::kWidth, at::kHeight);
  CenterClientOnDesktop();

  Image1 = &ui::Place<ui::Image>(*this, "Image1", at::kBackground);
  shell_.LoadArt(*Image1, class_name());
  const auto text = [this](const char* name, const gfx::Rect& r, int points) {
    ui::Label& label = ui::Place<ui::Label>(*this, name, r);
    label.alignment = ui::Label::Alignment::kRight;
    label.font = {"Read01", points, 0, true, kInk};
    return &label;
  };
  Label3 = text("Label3", at::kPromptLine, 19);
  Label4 = text("Label4", at::kHeading, 19);
  Label5 = text("Label5", at::kFilmNumber, 27);
  Label1 = &ui::Place<ui::Label>(*this, "Label1", at::kWatch);
  Label1->SetCursor(2);
  Label1->OnClick = [this](ui::Control&) { Label1Click(); };
  Label2 = &ui::Place<ui::Label>(*this, "Label2", at::kDecline);
  Label2->hint = "exit";
  Label2->SetCursor(2);
  Label2->OnClick = [this](ui::Control&) { Decline(); };

  key_preview = true;
  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape) Decline();
  };
  // A close request declines: the question screen must not stay paused.
  OnCloseQuery = [this](Form&) {
    if (!Done) Decline();
    return Done;
  };

  // The texts first: a table that cannot be read leaves the questions as they were.
  const int series = FilmSeriesOf(state_.FilmSeries);
  const std::string line = shell::MessageText(shell_.store(), FilmPromptText(series, state_.FilmSlot));
  const std::string heading = shell::MessageText(shell_.store(), kFilmPromptHeadingText);

  content::LocateScratchDir(shell_.scratch());
  host_.PauseForFilm();
  // Stepped first, then shown: a counter of 3 becomes 4 and film 4 is offered. Declining brings it
  // back to 3, so FilmSeries and FilmSlot must not change while the prompt is up, or another
  // counter would be lowered.
  OfferedFilm_ = ++OfferedFilmCounter(state_);
  Label3->SetCaption(line);
  Label5->SetCaption(std::to_string(OfferedFilm_));
  Label4->SetCaption(heading);
}

void Tfvidiob::Label1Click() {
  if (Done) return;
  // Set before the film is shown: a close request during or after it then passes without
  // declining, which would give back a watched film and resume the questions a second time.
  Done = true;
  TFvidio& film = app().CreateForm<TFvidio>(shell_, state_, host_);
  film.ShowModal();
  film.Release();
  Close();
}

void Tfvidiob::Decline() {
  if (Done) return;
  // Close asks OnCloseQuery, which calls Decline again unless Done is already set.
  Done = true;
  host_.ResumeAfterFilm();
  --OfferedFilmCounter(state_);
  Close();
}

}  // namespace varendal::competition
