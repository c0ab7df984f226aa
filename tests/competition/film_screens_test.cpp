#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "competition/film_host.h"
#include "competition/vidio.h"
#include "competition/vidiob.h"
#include "platform/media/film_decoder.h"
#include "platform/media/media_player.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"
#include "shell/message_tables.h"
#include "tests/support/mean_colour.h"
#include "tests/support/screen_harness.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/pack_writer.h"

// The reward films' prompt and film screen on the headless backend, over a question screen
// that only counts how often it was paused and resumed.
namespace varendal::competition {
namespace {

namespace fs = std::filesystem;
using testing::ScreenHarness;
using Step = testing::UiHarness::Step;

struct HostDouble : FilmHost {
  void PauseForFilm() override { ++pauses; }
  void ResumeAfterFilm() override { ++resumes; }
  int pauses = 0;
  int resumes = 0;
};

class FilmScreensTest : public ::testing::Test {
 protected:
  explicit FilmScreensTest(std::vector<fs::path> folders = {}) : h(std::move(folders)) {}

  // Offers a film as the question screen does: the prompt, shown modally; the steps after
  // it run while the prompt (or what it opens) waits, until it has closed.
  Step OpenPrompt() {
    return [this] {
      prompt_closed = false;
      Tfvidiob& prompt = h.ui.app.CreateForm<Tfvidiob>(h.shell, state, host);
      prompt.ShowModal();
      prompt.Release();
      prompt_closed = true;
    };
  }
  void Offer(std::vector<Step> steps) {
    steps.insert(steps.begin(), OpenPrompt());
    h.ui.Run(std::move(steps));
  }
  // Clicks the middle of a control of the top form.
  Step ClickOn(const char* name) {
    return [this, name] {
      const ui::Control* control = h.ui.app.TopForm()->Find(name);
      ASSERT_NE(control, nullptr) << name;
      const gfx::Point at = control->DesktopOrigin();
      h.ui.Click(at.x + control->width() / 2, at.y + control->height() / 2)();
    };
  }
  Step Escape() { return h.ui.Key(ui::keys::kEscape); }
  template <class T>
  T* Top(const char* name) {
    return h.ui.app.TopForm()->FindAs<T>(name);
  }
  std::string TopClass() { return h.ui.app.TopForm()->class_name(); }
  bool Logged(const std::string& line) {
    const auto events = h.Events();
    return std::find(events.begin(), events.end(), line) != events.end();
  }
  fs::path ScratchFilm() { return h.shell.scratch().File("~~~.mpg"); }

  ScreenHarness h;
  CompetitionState state;
  HostDouble host;
  bool prompt_closed = false;
};

// --- The prompt -----------------------------------------------------------------------

struct PromptCase {
  int film_series;  // the setting: 1 easy, 2 medium, 3 hard
  int slot;
  int text;
};

class PromptTextTest : public FilmScreensTest, public ::testing::WithParamInterface<PromptCase> {};

// Each slot counts its own films: the other slots have seen seven already.
TEST_P(PromptTextTest, ShowsTheLineOfItsSeriesAndSlotTheHeadingAndTheSlotsNextFilm) {
  const PromptCase c = GetParam();
  state.FilmSeries = c.film_series;
  state.FilmSlot = c.slot;
  for (auto& series : state.FilmCounter) series.fill(7);
  const std::size_t series = c.film_series == 1 ? 0 : 1;
  state.FilmCounter[series][static_cast<std::size_t>(c.slot)] = 0;
  std::string line, heading, number;
  Offer({[&] {
           line = Top<ui::Label>("Label3")->caption();
           heading = Top<ui::Label>("Label4")->caption();
           number = Top<ui::Label>("Label5")->caption();
         },
         Escape()});
  EXPECT_EQ(line, shell::MessageText(h.shell.store(), c.text));
  EXPECT_FALSE(line.empty());
  EXPECT_EQ(heading, shell::MessageText(h.shell.store(), 38));
  EXPECT_EQ(number, "1");
}

INSTANTIATE_TEST_SUITE_P(SeriesAndSlots, PromptTextTest,
                         ::testing::Values(PromptCase{1, 0, 31}, PromptCase{1, 1, 34}, PromptCase{1, 2, 35},
                                           PromptCase{2, 0, 32}, PromptCase{3, 1, 36}, PromptCase{2, 2, 37}));

class DeclineTest : public FilmScreensTest, public ::testing::WithParamInterface<const char*> {};

// Opening counts the film as offered and pauses the questions; declining (the exit spot,
// Escape, a close request) resumes them and gives the film back, so the same one comes next.
TEST_P(DeclineTest, DecliningGivesTheFilmBackAndResumesTheQuestions) {
  const std::string way = GetParam();
  state.FilmSeries = 2;
  state.FilmCounter[1][0] = 4;
  int counter_while_open = 0, paused_while_open = 0;
  bool declined_closed = false;
  std::string first_number, second_number;
  const Step decline = way == "Label2" ? ClickOn("Label2") : way == "Escape" ? Escape() : h.ui.CloseRequest();
  Offer({[&] {
           counter_while_open = state.FilmCounter[1][0];
           paused_while_open = host.pauses - host.resumes;
           first_number = Top<ui::Label>("Label5")->caption();
         },
         decline,
         [&] { declined_closed = prompt_closed; },
         OpenPrompt(),
         [&] { second_number = Top<ui::Label>("Label5")->caption(); },
         Escape()});
  ASSERT_TRUE(declined_closed);
  EXPECT_EQ(counter_while_open, 5);
  EXPECT_EQ(paused_while_open, 1);
  EXPECT_EQ(first_number, "5");
  EXPECT_EQ(state.FilmCounter[1][0], 4);
  EXPECT_EQ(host.pauses, 2);
  EXPECT_EQ(host.resumes, 2);
  EXPECT_FALSE(Logged("open TFvidio"));
  EXPECT_EQ(second_number, "5") << "the declined film is offered again";
}

INSTANTIATE_TEST_SUITE_P(Ways, DeclineTest, ::testing::Values("Label2", "Escape", "close"));

// --- The film screen ------------------------------------------------------------------

struct FilmCase {
  int film_series;
  int last_offered;
  const char* logged;
};

class WatchTest : public FilmScreensTest, public ::testing::WithParamInterface<FilmCase> {};

// Watching copies the film out of the pack of its series and number, plays it in the panel
// once the 100 ms have passed, and closing after its end removes the copy, resumes the
// questions once and closes the prompt after the film screen.
TEST_P(WatchTest, PlaysTheFilmOfItsPackAndLeavesNothingBehind) {
  const FilmCase c = GetParam();
  state.FilmSeries = c.film_series;
  state.FilmCounter[c.film_series == 1 ? 0 : 1][0] = c.last_offered;
  bool hidden_before = false, shown_after = false, playing = false, copy_while_playing = false;
  bool played_out = false;
  std::uint64_t length = 0;
  Offer({ClickOn("Label1"),
         h.ui.Wait(99),
         [&] { hidden_before = TopClass() == "TFvidio" && !Top<ui::Panel>("Panel1")->visible(); },
         h.ui.Wait(1),
         [&] {
           shown_after = Top<ui::Panel>("Panel1")->visible();
           auto* player = Top<media::MediaPlayer>("Med1");
           playing = player->playing();
           length = player->Length();
           copy_while_playing = fs::exists(ScratchFilm());
         },
         [&] { h.ui.Wait(length + 100)(); },
         [&] {
           auto* player = Top<media::MediaPlayer>("Med1");
           played_out = !player->playing() && TopClass() == "TFvidio";
         },
         ClickOn("Label1")});
  ASSERT_TRUE(Logged(std::string("film ") + c.logged)) << ::testing::PrintToString(h.Events());
  EXPECT_TRUE(hidden_before);
  EXPECT_TRUE(shown_after);
  EXPECT_TRUE(playing);
  EXPECT_GT(length, 0u);
  EXPECT_TRUE(copy_while_playing);
  EXPECT_TRUE(played_out) << "the screen stays open after the film's end";
  EXPECT_TRUE(prompt_closed);
  EXPECT_FALSE(fs::exists(ScratchFilm()));
  EXPECT_EQ(host.pauses, 1);
  EXPECT_EQ(host.resumes, 1);
  EXPECT_EQ(state.FilmCounter[c.film_series == 1 ? 0 : 1][0], c.last_offered + 1) << "a watched film stays counted";
  const auto events = h.Events();
  const auto film_closed = std::find(events.begin(), events.end(), "close TFvidio");
  const auto prompt_gone = std::find(events.begin(), events.end(), "close Tfvidiob");
  EXPECT_LT(film_closed, prompt_gone);
}

INSTANTIATE_TEST_SUITE_P(Packs, WatchTest,
                         ::testing::Values(FilmCase{1, 9, "data1\\data003.dat mpg10"},
                                           FilmCase{3, 15, "data1\\data023.dat mpg16"},
                                           FilmCase{2, 26, "data1\\data024.dat mpg27"}));

// While the film is being prepared a close is refused: a close request and the exit that
// arrive during the copy leave the screen open, and the film starts.
TEST_F(FilmScreensTest, ClosingIsRefusedWhilePreparing) {
  state.FilmSeries = 1;
  ui::Timer* meanwhile = nullptr;
  bool open_after = false, started = false;
  Offer({[&] {
           // Due with the film screen's own timer and fired before it: what it queues is
           // waiting when the preparation looks at the input.
           ui::Form& clock = h.ui.app.CreateForm<ui::Form>(std::string("Tclock"));
           clock.logged = false;
           meanwhile = &ui::Create<ui::Timer>(clock, "meanwhile", 100, true);
           meanwhile->OnTimer = [&](ui::Timer& timer) {
             timer.Stop();
             h.ui.CloseRequest()();
             Escape()();
           };
           ClickOn("Label1")();
         },
         h.ui.Wait(150),
         [&] {
           open_after = TopClass() == "TFvidio";
           started = Top<media::MediaPlayer>("Med1")->playing();
         },
         Escape()});
  EXPECT_TRUE(Logged("film data1\\data002.dat mpg01")) << ::testing::PrintToString(h.Events());
  EXPECT_TRUE(open_after);
  EXPECT_TRUE(started);
  EXPECT_TRUE(prompt_closed) << "closable once the film has started";
  EXPECT_EQ(host.resumes, 1);
}

// Leaving before the 100 ms are up: no film is copied or played, later either.
TEST_F(FilmScreensTest, LeavingBeforeTheFilmsTimeStartsNoFilm) {
  state.FilmSeries = 1;
  Offer({ClickOn("Label1"), h.ui.Wait(50), Escape(), h.ui.Wait(1000)});
  EXPECT_TRUE(prompt_closed);
  EXPECT_EQ(host.resumes, 1);
  for (const std::string& line : h.Events()) EXPECT_NE(line.rfind("film ", 0), 0u) << line;
  EXPECT_FALSE(fs::exists(ScratchFilm()));
}

using testing::Colour;
using testing::Distance;
using testing::MeanColour;

// The desktop composed while the film plays (as the driver's shot composes it) shows the
// film's picture at the clock's position in the panel, not the black panel.
TEST_F(FilmScreensTest, TheComposedScreenShowsTheFilmsPicture) {
  state.FilmSeries = 1;
  state.FilmCounter[0][0] = 2;
  Colour shown{}, decoded{};
  Offer({ClickOn("Label1"), h.ui.Wait(100 + 1500),
         [&] {
           const auto* panel = Top<ui::Panel>("Panel1");
           const gfx::Point at = panel->DesktopOrigin();
           shown = MeanColour(h.Screen(), {at.x, at.y, panel->width(), panel->height()});
           media::FilmDecoder film(ScratchFilm(), "film 3");
           gfx::Bitmap picture;
           film.ShowAt(Top<media::MediaPlayer>("Med1")->Position(), picture);
           decoded = MeanColour(picture, {0, 0, picture.width(), picture.height()});
         },
         Escape()});
  EXPECT_GT(Distance(shown, Colour{}), 40) << "the panel is black";
  EXPECT_LT(Distance(shown, decoded), 10) << "the panel does not show the film at its position";
}

// Two packs of series 1, films 10-18, in a disc folder before the sample disc: one without
// film 10, one whose film 10 is no film.
class BrokenFilmTest : public FilmScreensTest, public ::testing::WithParamInterface<bool> {
 protected:
  BrokenFilmTest() : FilmScreensTest({Folder()}) {}
  static fs::path Folder() {
    static const testing::TempDir dir;
    disc::PackWriter without, broken;
    without.AddString(11, "4");
    without.AddResource("mpg", "mpg11", {1, 2, 3, 4});
    broken.AddString(10, "2000");
    broken.AddResource("mpg", "mpg10", std::vector<std::uint8_t>(2000, 0x5A));
    fs::create_directories(dir.path() / "without" / "data1");
    fs::create_directories(dir.path() / "broken" / "data1");
    without.WriteTo(dir.path() / "without" / "data1" / "data003.dat");
    broken.WriteTo(dir.path() / "broken" / "data1" / "data003.dat");
    return dir.path() / (GetParam() ? "broken" : "without");
  }
};

// The failure is logged, the screen stays closable, and closing it resumes the questions
// and leaves no copy behind.
TEST_P(BrokenFilmTest, AFilmThatCannotBePlayedIsLoggedAndTheScreenStaysClosable) {
  state.FilmSeries = 1;
  state.FilmCounter[0][0] = 9;
  bool panel_hidden = false;
  Offer({ClickOn("Label1"), h.ui.Wait(200), [&] { panel_hidden = !Top<ui::Panel>("Panel1")->visible(); }, Escape()});
  const auto events = h.Events();
  const auto failed = std::find_if(events.begin(), events.end(), [](const std::string& line) {
    return line.rfind("film data1\\data003.dat mpg10 failed: ", 0) == 0;
  });
  ASSERT_NE(failed, events.end()) << ::testing::PrintToString(events);
  EXPECT_FALSE(Logged("film data1\\data003.dat mpg10")) << "no film was opened";
  EXPECT_TRUE(panel_hidden);
  EXPECT_TRUE(prompt_closed);
  EXPECT_EQ(host.resumes, 1);
  EXPECT_FALSE(fs::exists(ScratchFilm()));
}

INSTANTIATE_TEST_SUITE_P(Packs, BrokenFilmTest, ::testing::Values(false, true));

}  // namespace
}  // namespace varendal::competition
