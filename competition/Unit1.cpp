/*
 * Runs the hub, where the player walks between six rooms shown as stretches of one film and opens
 * the questions or the scores. The constructor builds the controls and then opens the film and
 * reads its segment table; a one-shot timer shows the first room. Each walk plays a segment and
 * then moves ShownRoom and BackSegment_ together, and these two must always agree. The mouse
 * handlers share LitSpot, so one spot at most is lit.
 */
#include "competition/Unit1.h"

#include <exception>
#include <string>

#include "competition/Unit2.h"
#include "competition/Unit3.h"
#include "competition/Unit4.h"
#include "competition/competition_layout.h"
#include "platform/media/media_player.h"
#include "platform/sys/disc.h"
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

namespace at = layout::unit1;

constexpr const char* kRoomsFilm = "DATA1\\GAME1.dat";
constexpr const char* kSegmentTable = "data2\\data001";

}  // namespace

TForm1::TForm1(ui::Application& app, shell::Shell& shell, CompetitionState& state)
    : Form(app, "TForm1"), shell_(shell), state_(state) {
  color = gfx::MakePixel(0, 0, 0);
  SetBounds(0, 0, at::kWidth, at::kHeight);

  Panel1 = &ui::Place<ui::Panel>(*this, "Panel1", at::kFilmPanel);
  Panel1->color = gfx::MakePixel(0, 0, 0);
  Panel1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { ClearSpot(); };
  Label1 = &ui::Place<ui::Label>(*Panel1, "Label1", at::kQuestionsArea);
  Label1->transparent = true;
  Label1->hint = "Questions";
  Label1->SetCursor(2);
  Label1->OnClick = [this](ui::Control&) { OpenQuestions(); };
  Label1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { ClearSpot(); };

  Panel2 = &ui::Place<ui::Panel>(*this, "Panel2", at::kBar);
  Image1 = &ui::Place<ui::Image>(*Panel2, "Image1", at::kBarPicture);
  shell_.LoadArt(*Image1, class_name());
  Image1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { ClearBar(); };
  m2 = &ui::Place<ui::Image>(*Panel2, "m2", at::kBarPicture);
  shell_.LoadArt(*m2, class_name());
  m2->Hide();
  const auto spot = [this](const char* name, const gfx::Rect& r, const char* hint_text, void (TForm1::*click)()) {
    ui::Image& image = ui::Place<ui::Image>(*Panel2, name, r);
    image.hint = hint_text;
    image.SetCursor(2);
    image.OnClick = [this, click](ui::Control&) { (this->*click)(); };
    // The panel and label behind the spots clear the light in their own mouse handlers, since a
    // spot is told only of moves over itself.
    image.OnMouseMove = [this, &image](ui::Control&, unsigned, int, int) { HoverSpot(image); };
    return &image;
  };
  Image2 = spot("Image2", at::kNextRoom, "next room", &TForm1::NextRoom);
  Image4 = spot("Image4", at::kQuestions, "Questions", &TForm1::OpenQuestions);
  Image6 = spot("Image6", at::kHighScore, "high score", &TForm1::OpenScores);
  Image8 = spot("Image8", at::kPreviousRoom, "previous room", &TForm1::PreviousRoom);
  exit_.emplace(*Panel2, shell_, class_name(), at::kExitButtons, "out2", "out1", "exit", [this] { HubExit(); });

  Med1 = &ui::Create<media::MediaPlayer>(*this, "Med1");
  Med1->Hide();
  Timer1 = &ui::Create<ui::Timer>(*this, "Timer1", 5, true);
  Timer1->OnTimer = [this](ui::Timer&) { Timer1Timer(); };

  OnShow = [this](Form&) {
    SetSize(at::kWidth, at::kHeight);
    CenterOnDesktop();
  };
  key_preview = true;
  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape) HubExit();
  };
  // The close itself is refused with false; HubExit releases the form instead, so every way out
  // stops the film first.
  OnCloseQuery = [this](Form&) {
    HubExit();
    return false;
  };
  // Must come last: it uses the panels and the player made above.
  HubCreated();
}

void TForm1::HubCreated() {
  caption = "varendal";
  state_.StartCompetition();
  LitSpot = nullptr;
  // The film's panel is the space above the bar.
  Panel1->SetBounds(0, 0, width(), height() - Panel2->height());
  Med1->SetDisplay(Panel1);
  Med1->display_name = kRoomsFilm;
  try {
    Med1->file_name = shell_.disc().Resolve(kRoomsFilm);
    Med1->Open();
    app().Log(std::string("film ") + kRoomsFilm);
  } catch (const std::exception& error) {
    app().Log(std::string("film ") + kRoomsFilm + " failed: " + error.what());
  }
  const content::NumberTable table = shell_.store().LoadNumberTable(kSegmentTable);
  const int records = table.RecordCount(16);
  segments_.clear();
  // Records count from 1 but the vector from 0, so record k lies at index k - 1.
  for (int k = 1; k <= records; ++k) segments_.push_back({table.RecordField(16, k, 1), table.RecordField(16, k, 2)});
  state_.ShownRoom = 1;
  BackSegment_ = 7;
}

// Stopped at once, so it runs a single time. Playing from a frame to that same frame shows the
// room's opening picture without a walk. An empty table makes at() throw, which ends in the
// message.
void TForm1::Timer1Timer() {
  Timer1->Stop();
  try {
    const Segment& first = segments_.at(static_cast<std::size_t>(state_.ShownRoom - 1));
    Med1->Play(static_cast<std::uint64_t>(first.from), static_cast<std::uint64_t>(first.from));
  } catch (const std::exception&) {
    app().ShowSystemMessage("vidio error", "vedio error, you can continue to play ");
  }
}

// `record` counts from 1. One outside the table throws in at() and is swallowed here, so the
// caller still changes the room.
void TForm1::PlaySegment(int record) {
  app().Log(std::string("film ") + kRoomsFilm + " segment " + std::to_string(record));
  try {
    const Segment& segment = segments_.at(static_cast<std::size_t>(record - 1));
    Med1->Play(static_cast<std::uint64_t>(segment.from), static_cast<std::uint64_t>(segment.to));
  } catch (const std::exception&) {
    // A walk that cannot be shown leaves the hub usable.
  }
}

namespace {
// The segment that walks back out of `room`. Segments 1 to 6 lead forward and 7 to 12 back: room 1
// gives 7, room 2 gives 12 and room 6 gives 8.
int BackSegmentOf(int room) { return room == 1 ? 7 : 14 - room; }
}  // namespace

void TForm1::NextRoom() {
  if (shell_.SoundOn) shell_.PlayEffect(28);
  // Played before the room changes, because the forward segment is numbered by the room being
  // left. From room 6 segment 6 plays, then ShownRoom wraps to 1 and BackSegment_ becomes 7.
  PlaySegment(state_.ShownRoom);
  state_.ShownRoom = state_.ShownRoom == 6 ? 1 : state_.ShownRoom + 1;
  BackSegment_ = BackSegmentOf(state_.ShownRoom);
}

void TForm1::PreviousRoom() {
  if (shell_.SoundOn) shell_.PlayEffect(28);
  // From room 1 this plays segment 7 and arrives in room 6, whose own way back is 8.
  PlaySegment(BackSegment_);
  state_.ShownRoom = state_.ShownRoom == 1 ? 6 : state_.ShownRoom - 1;
  BackSegment_ = BackSegmentOf(state_.ShownRoom);
}

void TForm1::OpenQuestions() {
  state_.QuestionSeconds = 30;
  // The quiz room is fixed before the modal difficulty form opens, as that form is given the same
  // state.
  state_.QuizRoom = state_.ShownRoom;
  TForm4& difficulty = app().CreateForm<TForm4>(shell_, state_);
  difficulty.ShowModal();
  difficulty.Release();
}

void TForm1::OpenScores() {
  if (shell_.SoundOn) shell_.PlayEffect(3);
  // Shown over the hub without blocking it.
  if (state_.SinglePlayer) {
    app().CreateForm<TForm2>(shell_, state_).Show();
  } else {
    app().CreateForm<TForm3>(shell_, state_).Show();
  }
}

void TForm1::HubExit() {
  // The exit button, Escape and a window close all lead here; the test keeps a second call from
  // stopping the film and releasing again.
  if (released()) return;
  if (shell_.SoundOn) shell_.PlayEffect(1);
  try {
    Med1->Stop();
    Med1->Close();
  } catch (const std::exception&) {
  }
  Release();
}

// Mouse moves repeat over the same spot, so nothing is redrawn until the spot changes. The lit
// look is taken from the hidden sheet m2; without that picture the spot stays blank but is still
// remembered as lit.
void TForm1::HoverSpot(ui::Image& spot) {
  if (LitSpot == &spot) return;
  if (LitSpot) LitSpot->ClearPicture();
  if (m2->has_picture()) {
    shell::LightFromSheet(spot, *m2);
  } else {
    spot.ClearPicture();
  }
  LitSpot = &spot;
}

void TForm1::ClearSpot() {
  if (!LitSpot) return;
  LitSpot->ClearPicture();
  LitSpot = nullptr;
}

void TForm1::ClearBar() {
  ClearSpot();
  exit_->Darken();
}

}  // namespace varendal::competition
