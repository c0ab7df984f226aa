/*
 * Plays TFRM122 through timed steps and checks that the turn changes after an answer, a skip or a
 * time-out, and that the two players' counts, colours, markers and films stay apart. A test gives
 * Open a list of steps, and Open puts the making of the form in front of them, so the waits run
 * from the moment it is shown. The steps are built while screen is still null, so those that need
 * the form or the right answer look it up when they run. Values that later steps change are
 * captured by lambdas inside the list and compared once Run has returned.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "competition/U122.h"
#include "competition/competition_layout.h"
#include "platform/media/film_support.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "shell/message_tables.h"
#include "tests/competition/question_fixture.h"
#include "tests/support/screen_harness.h"

// The two-player question screen on the headless backend: whose turn it is, how it shows,
// and what each player's answers count.
namespace varendal::competition {
namespace {

namespace at = layout::unit122;
using testing::ScreenHarness;
using Step = testing::UiHarness::Step;

// Whole-number halves: {253, 55, 33, 25} gives 253 + 16 = 269 and 55 + 12 = 67.
gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

// The set number given to the fixture is 3 * room + difficulty + 27, so room 2 at medium uses 6 +
// 2 + 27 = 35.
class TwoPlayerQuestionTest : public ::testing::Test {
 public:
  // Room 2 at medium over a set of its own; with `own_set` false, the sample disc's set.
  explicit TwoPlayerQuestionTest(int room = 2, int difficulty = 2, bool own_set = true)
      : fixture(3 * room + difficulty + 27, 30),
        h(own_set ? std::vector<std::filesystem::path>{fixture.path()} : std::vector<std::filesystem::path>{}) {
    state.SinglePlayer = false;
    state.QuizRoom = room;
    state.Difficulty = difficulty;
    state.FilmSeries = difficulty;
  }

  // Returns after the last step has run. Until the inserted first step runs, screen is null, so a
  // test must not touch it while it builds its list.
  void Open(std::vector<Step> steps) {
    steps.insert(steps.begin(), [this] {
      screen = &h.ui.app.CreateForm<TFRM122>(h.shell, state);
      screen->Show();
    });
    h.ui.Run(std::move(steps));
  }
  // Takes a point relative to the form. The client origin is added inside the step, when the form
  // exists, and the trailing call carries out the click at once.
  Step ClickAt(gfx::Point p) {
    return [this, p] { h.ui.Click(screen->ClientRect().left + p.x, screen->ClientRect().top + p.y)(); };
  }
  // Buttons count from 1, as correct_answer does, while kButtons is indexed from 0.
  Step ClickButton(int button) { return ClickAt(Middle(at::kButtons[button - 1])); }
  // The right answer is read as the step runs, so it belongs to the question then on the screen.
  Step ClickRight() {
    return [this] { ClickButton(screen->round().correct_answer())(); };
  }
  Step ClickWrong() {
    return [this] { ClickButton(screen->round().correct_answer() % 3 + 1)(); };
  }
  Step Skip() { return ClickAt(Middle(layout::unit12::kSkip)); }
  std::vector<std::string> Matching(const std::string& start) {
    std::vector<std::string> found;
    for (const std::string& e : h.Events())
      if (e.rfind(start, 0) == 0) found.push_back(e);
    return found;
  }
  std::string Caption(const char* label) { return screen->FindAs<ui::Label>(label)->caption(); }
  // A reference into the score sheet for the room and difficulty of the state, so tests use it
  // both to preset counts and to read them.
  RoomScore& Score(int player) { return state.Scores.pair(player, state.QuizRoom, state.Difficulty); }

  // Declared before h, whose initialiser takes its path; it is therefore also destroyed after h.
  testing::QuestionFixture fixture;
  ScreenHarness h;
  CompetitionState state;
  TFRM122* screen = nullptr;
};

TEST_F(TwoPlayerQuestionTest, TheFirstQuestionComesAfter100MsAndIsPlayer1s) {
  std::string before;
  int player = 0;
  // The two readings, at 90 and 110 ms, lie on either side of the 100 ms at which the question
  // appears.
  Open({h.ui.Wait(90), [&] { before = Caption("l9"); }, h.ui.Wait(20), [&] { player = screen->round().current_player(); }});
  EXPECT_EQ(before, "");
  EXPECT_EQ(player, 1);
  EXPECT_NE(Caption("l9").find(" : 1t"), std::string::npos) << Caption("l9");
  EXPECT_EQ(screen->FindAs<ui::Image>("l5")->cursor(), 5);
  EXPECT_EQ(screen->FindAs<ui::Label>("l12")->cursor(), 5);
}

// However player 1's question ends, the next is player 2's, counted apart, and the one
// after is player 1's again.
struct EndCase {
  // Also selects the ending in the test body and names the test instance.
  const char* name;
  int wait_after;  // from the end's step to when the turn has passed
  RoomScore player1;
  // googletest finds this by its name and prints the case readably in its reports.
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class FirstQuestionEndTest : public TwoPlayerQuestionTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(FirstQuestionEndTest, PassesTheTurnToPlayer2) {
  const EndCase& c = GetParam();
  const std::string how = c.name;
  // For the time-out nothing is done here; the question runs out during wait_after.
  Step end = how == "answer" ? ClickRight() : how == "skip" ? Skip() : h.ui.Wait(0);
  int player_after = 0, cursor_after = 0;
  std::string answered_after;
  // The first 110 ms bring up player 1's question. The values are read before the final Skip,
  // which is player 2's and hands the turn back, so the checks on screen after Run see player 1
  // again.
  Open({h.ui.Wait(110), end, h.ui.Wait(static_cast<std::uint64_t>(c.wait_after)),
        [&] {
          player_after = screen->round().current_player();
          cursor_after = screen->FindAs<ui::Image>("l6")->cursor();
          answered_after = Caption("l14");
        },
        Skip()});
  EXPECT_EQ(player_after, 2);
  EXPECT_EQ(cursor_after, 6);
  EXPECT_EQ(answered_after, "0") << "the board shows player 2's counts";
  EXPECT_EQ(Score(1), c.player1);
  EXPECT_EQ(Score(2), (RoomScore{1, 0, 1, 1})) << "player 2's skip";
  EXPECT_EQ(screen->round().current_player(), 1);
  EXPECT_EQ(Caption("l14"), "1");
  EXPECT_NE(Caption("l9").find(" : 2t"), std::string::npos) << "player 1's own second question: " << Caption("l9");
}

// An answer is given 4010 ms for the turn to pass, a skip 10 ms and a time-out 31010 ms. A skip
// and a time-out count alike: one answered, none correct, one wrong.
INSTANTIATE_TEST_SUITE_P(Ends, FirstQuestionEndTest,
                         ::testing::Values(EndCase{"answer", 4010, {1, 1, 0, 1}}, EndCase{"skip", 10, {1, 0, 1, 1}},
                                           EndCase{"timeout", 31010, {1, 0, 1, 1}}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(TwoPlayerQuestionTest, TheMarkerBlinksInTheCurrentPlayersPictureAndTheCountsTakeTheirColour) {
  // Compares pixels over the size of the marker's own image and ignores visibility, so it works in
  // either phase of the blinking. Without a picture on both sides it is false.
  const auto same_as = [this](const char* marker) {
    const auto* image = screen->FindAs<ui::Image>("Image2");
    const auto* other = screen->FindAs<ui::Image>(marker);
    return image->has_picture() && other->has_picture() &&
           testing::SamePixels(image->picture(), {0, 0, other->width(), other->height()}, other->picture(), {0, 0});
  };
  // The flags start at the opposite of what is expected, so a step that did not run fails the
  // test. hidden_at_500 holds visible(), so false is the wanted result.
  bool shown_at_start = false, hidden_at_500 = true, shown_at_1000 = false, player1_marker = false, player2_marker = false;
  gfx::Pixel player1_color = 0, player2_color = 0;
  // The samples fall at about 0, 510 and 1010 ms, just after the toggles at 500 and 1000. The skip
  // then gives player 2 the turn, and a further second passes before their marker and colour are
  // read.
  Open({[&] { shown_at_start = screen->FindAs<ui::Image>("Image2")->visible(); }, h.ui.Wait(510),
        [&] {
          hidden_at_500 = screen->FindAs<ui::Image>("Image2")->visible();
          player1_color = screen->FindAs<ui::Label>("l15")->font.color;
        },
        h.ui.Wait(500), [&] { shown_at_1000 = screen->FindAs<ui::Image>("Image2")->visible(); player1_marker = same_as("ml1"); },
        Skip(), h.ui.Wait(1000),
        [&] {
          player2_marker = same_as("ml2");
          player2_color = screen->FindAs<ui::Label>("l14")->font.color;
        }});
  EXPECT_TRUE(shown_at_start);
  EXPECT_FALSE(hidden_at_500) << "each 500 ms toggles the marker";
  EXPECT_TRUE(shown_at_1000);
  EXPECT_TRUE(player1_marker);
  EXPECT_TRUE(player2_marker);
  EXPECT_EQ(player1_color, gfx::MakePixel(255, 0, 0));
  EXPECT_EQ(player2_color, gfx::MakePixel(255, 128, 0));
  EXPECT_EQ(screen->FindAs<ui::Image>("Image2")->bounds(), (gfx::Rect{253, 55, 33, 25}));
}

TEST_F(TwoPlayerQuestionTest, AnAmpersandInTheQuestionMarksAnAccelerator) {
  // The flag is read at 110 ms, when the first question is already showing.
  Open({h.ui.Wait(110)});
  EXPECT_TRUE(screen->FindAs<ui::Label>("l9")->show_accel_char);
}

// The film prompt reads its texts from the pack of the question texts: the sample disc's
// set of room 3 at easy (series 1) or hard (series 2).
struct FilmCase {
  int difficulty;
  int text;
  friend void PrintTo(const FilmCase& c, std::ostream* os) { *os << "difficulty " << c.difficulty; }
};

class TwoPlayerFilmTest : public TwoPlayerQuestionTest, public ::testing::WithParamInterface<FilmCase> {
 protected:
  // googletest sets the parameter before it constructs the fixture, so GetParam may be used here.
  // Passing false gives the harness an empty list of paths.
  TwoPlayerFilmTest() : TwoPlayerQuestionTest(3, GetParam().difficulty, false) {}
};

// Player 1 has seen films of both series; player 2's ten resolved and an eleventh right
// answer offer player 2's first film.
TEST_P(TwoPlayerFilmTest, Player2sEleventhRightAnswerOffersPlayer2sFirstFilm) {
  const FilmCase& c = GetParam();
  // Index 1 is player 1. With their counters at 4, the 1 expected in the prompt shows that player
  // 2's films are numbered separately.
  for (auto& series : state.FilmCounter) series[1] = 4;
  // Player 1 goes first, so their skip takes them from 33 to 34 before player 2's right answer
  // makes 10 into 11.
  Score(1) = {33, 30, 3, 33};
  Score(2) = {10, 9, 1, 10};
  std::string line, number;
  Open({h.ui.Wait(110), Skip(), ClickRight(), [&] {
          // With no prompt on top the texts stay empty and the step ends, since the question
          // screen lacks the labels read below.
          if (h.ui.app.TopForm() == screen) return;
          line = h.ui.app.TopForm()->FindAs<ui::Label>("Label3")->caption();
          number = h.ui.app.TopForm()->FindAs<ui::Label>("Label5")->caption();
        },
        h.ui.Key(ui::keys::kEscape)});
  // Difficulty 1 belongs to series 1 and difficulty 3 to series 2, the series under which the
  // blocks are counted.
  const int series = c.difficulty == 1 ? 1 : 2;
  EXPECT_EQ(state.FilmSlot, 2);
  EXPECT_EQ(state.Scores.pair_blocks(2, series, 3), 1) << "player 2's block";
  EXPECT_EQ(state.Scores.pair_blocks(1, series, 3), 0) << "player 1's skip at 34 counts no block";
  // The counts above are checked first, so they are tested even where the films cannot play; the
  // rest needs the prompt to have opened.
  if (!media::FilmsPlayable()) GTEST_SKIP() << "this system cannot play the films";
  EXPECT_EQ(Matching("open Tfvidiob").size(), 1u);
  EXPECT_EQ(line, shell::MessageText(h.shell.store(), c.text));
  EXPECT_EQ(number, "1");
}

INSTANTIATE_TEST_SUITE_P(Series, TwoPlayerFilmTest, ::testing::Values(FilmCase{1, 35}, FilmCase{3, 37}),
                         [](const auto& named) {
                           // googletest allows only letters, digits and underscores in these
                           // names, so the number is joined on without a blank, as in
                           // "difficulty3".
                           std::string name = "difficulty";
                           name += std::to_string(named.param.difficulty);
                           return name;
                         });

}  // namespace
}  // namespace varendal::competition
