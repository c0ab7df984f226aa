/*
 * Drives TFRM12 through lists of timed clicks, moves, keys and waits, then checks what it logged,
 * showed and counted. The shared fixture builds a small question disc, hands it to the screen
 * harness and makes the form in the first step of Open. What a test needs from the middle of a run
 * is copied out by a step at that moment, since the screen has moved on by the time Open returns.
 * The log, the score and the form itself are read afterwards. Scores and disc files a test wants
 * in place are set before Open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "competition/U12.h"
#include "competition/competition_layout.h"
#include "platform/media/film_support.h"
#include "platform/sys/content_error.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"
#include "tests/competition/question_fixture.h"
#include "tests/support/screen_harness.h"

// The one-player question screen on the headless backend, over a small question set of its
// own given before the sample disc.
namespace varendal::competition {
namespace {

namespace at = layout::unit12;
using testing::ScreenHarness;
using Step = testing::UiHarness::Step;

gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

// The members are public because the LeaveCase lambdas, which stand outside the class, reach
// ClickAt and h through a reference to the test.
class QuestionScreenTest : public ::testing::Test {
 public:
  // Room 2 at medium: set 35.
  QuestionScreenTest() : QuestionScreenTest(2, 2) {}
  // With `own_set` false, the sample disc's set of the room and difficulty.
  QuestionScreenTest(int room, int difficulty, const std::string& first_question = "Q0", bool own_set = true)
      : fixture(3 * room + difficulty + 27, 12, first_question),
        h(own_set ? std::vector<std::filesystem::path>{fixture.path()} : std::vector<std::filesystem::path>{}) {
    // The set number in the constructor must agree with these values, or the form would look for
    // another set than the fixture wrote: room 2 at difficulty 2 gives 3 * 2 + 2 + 27 = 35.
    state.QuizRoom = room;
    state.Difficulty = difficulty;
    state.FilmSeries = difficulty;
  }

  // Puts the making of the form in front of the given steps and runs the whole list before
  // returning. Until that first step has run, screen is null, so the steps may use it only inside
  // their bodies, not while the list is being built.
  void Open(std::vector<Step> steps) {
    steps.insert(steps.begin(), [this] {
      screen = &h.ui.app.CreateForm<TFRM12>(h.shell, state);
      screen->Show();
    });
    h.ui.Run(std::move(steps));
  }

  // A click on the screen at a point of its client area.
  Step ClickAt(gfx::Point p) {
    // The client area is looked up when the step runs, because the form does not exist yet when
    // the step is built. Click returns a step itself, hence the trailing call.
    return [this, p] { h.ui.Click(screen->ClientRect().left + p.x, screen->ClientRect().top + p.y)(); };
  }
  // Buttons are numbered from 1 as the round numbers its answers, while kButtons counts from 0.
  Step ClickButton(int button) { return ClickAt(Middle(at::kButtons[button - 1])); }
  // The answer button of the question now asked, or another one.
  Step ClickRight() {
    // The right answer is known only once a question is asked, so it is read at the click. The
    // tests wait 60 ms first, as the first question comes after 50 ms.
    return [this] { ClickButton(screen->round().correct_answer())(); };
  }
  Step ClickWrong() {
    // Takes the next button round the circle: 1 gives 2, 2 gives 3, 3 gives 1, so it is never the
    // right one.
    return [this] { ClickButton(screen->round().correct_answer() % 3 + 1)(); };
  }

  // Compares only the beginning of an entry, so "effect 4" would also find "effect 43"; callers
  // that want the whole family pass "effect " with its blank.
  std::vector<std::string> Matching(const std::string& start) {
    std::vector<std::string> found;
    for (const std::string& e : h.Events())
      if (e.rfind(start, 0) == 0) found.push_back(e);
    return found;
  }
  // When the first entry of the log with this text was made.
  std::uint64_t TimeOf(const std::string& text) {
    for (const auto& e : h.ui.app.log().entries())
      if (e.text == text) return e.time;
    // An absent entry gives 0, which cannot equal an expected time such as opened + 25000.
    return 0;
  }
  std::string Caption(const char* label) { return screen->FindAs<ui::Label>(label)->caption(); }
  // Whether a button shows its look of a strip (mm1..mm4).
  bool ShowsLook(int button, const char* strip) {
    // Buttons 1, 2 and 3 are the images l5, l6 and l7.
    const auto* b = screen->FindAs<ui::Image>(std::string("l") + std::to_string(button + 4));
    const auto* s = screen->FindAs<ui::Image>(strip);
    // A strip is one picture lying across the buttons. The button's place less the strip's place
    // is where its part begins: a button at 100 under a strip at 40 is compared from column 60.
    // Without a picture on either side the answer is false.
    return b->has_picture() && s->has_picture() &&
           testing::SamePixels(b->picture(), {0, 0, b->width(), b->height()}, s->picture(),
                               {b->left() - s->left(), b->top() - s->top()});
  }
  // A reference into the state, so a test can preset the counts through it before Open. In the
  // tests here the first and last numbers rise together when a question is resolved; the second
  // counts right answers and the third wrong ones.
  RoomScore& Score() { return state.Scores.single(state.QuizRoom, state.Difficulty); }

  // Must stay declared before h: members are made in this order, and h is given the fixture's
  // path.
  testing::QuestionFixture fixture;
  ScreenHarness h;
  CompetitionState state;
  TFRM12* screen = nullptr;
};

TEST_F(QuestionScreenTest, TheFirstQuestionComesAfter50MsWithItsNumberAndItsAnswers) {
  std::string before;
  // The two looks at 40 ms and 60 ms lie on either side of the 50 ms delay.
  Open({h.ui.Wait(40), [&] { before = Caption("l9"); }, h.ui.Wait(20)});
  EXPECT_EQ(before, "");
  // The expected texts are built from the record actually asked, so the test does not depend on
  // the order of asking. Record 7 would give "Q7 : 1t", "A71" and "A73"; the part of the stored
  // text from "=" on is not shown.
  const int record = screen->round().record();
  const std::string n = std::to_string(record);
  EXPECT_EQ(Caption("l9"), "Q" + n + " : 1t");
  EXPECT_EQ(Caption("l2"), Caption("l9"));
  EXPECT_EQ(Caption("l10"), "A" + n + "1");
  EXPECT_EQ(Caption("l12"), "A" + n + "3");
  EXPECT_EQ(Caption("l17"), "30");
  EXPECT_EQ((std::vector<std::string>{Caption("l14"), Caption("l15"), Caption("l16")}),
            (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(Matching("animation "), (std::vector<std::string>{"animation data1\\game7.avi"}));
}

TEST_F(QuestionScreenTest, AQuestionWaitedOutWarnsAtFiveSecondsAndAtZeroAndCountsWrong) {
  int first = -1, seconds_at_25 = 0;
  // The looks fall at 25060 ms, just after the warning, and at 31060 ms, just after the time-out
  // is counted at about 31000 ms.
  Open({h.ui.Wait(60), [&] { first = screen->round().record(); }, h.ui.Wait(25000),
        [&] { seconds_at_25 = std::stoi(Caption("l17")); }, h.ui.Wait(6000)});
  const std::uint64_t opened = TimeOf("open TFRM12");
  EXPECT_EQ(seconds_at_25, 5);
  EXPECT_EQ(TimeOf("effect 4"), opened + 25000);
  EXPECT_EQ(TimeOf("effect 5"), opened + 30000);
  EXPECT_EQ(Matching("effect ").size(), 2u) << "nothing else sounds";
  // One second later the question counts as wrong and the next one has 30 s again.
  EXPECT_EQ(Score(), (RoomScore{1, 0, 1, 1}));
  EXPECT_EQ(Caption("l17"), "30");
  EXPECT_NE(screen->round().record(), first);
  EXPECT_NE(Caption("l9").find(" : 2t"), std::string::npos) << Caption("l9");
  EXPECT_EQ(Caption("l14"), "1");
  EXPECT_EQ(Caption("l16"), "1");
}

TEST_F(QuestionScreenTest, TheProgressBarGrowsFromTheFullBarSixPixelsASecond) {
  bool grown = false, cleared = false;
  // Compares the first columns of m6 on the desktop with the same place in the full bar m66.
  // Matching 60 columns but not 61 pins the width exactly: 10 seconds at 6 pixels each.
  const auto bar_shows = [&](int columns) {
    const auto* m6 = screen->FindAs<ui::Label>("m6");
    const auto* full = screen->FindAs<ui::Image>("m66");
    const gfx::Bitmap& desktop = h.Screen();
    const gfx::Point o = m6->DesktopOrigin();
    return testing::SamePixels(desktop, {o.x, o.y, columns, m6->height()}, full->picture(),
                               {m6->left() - full->left(), m6->top() - full->top()});
  };
  // The extra 50 ms put the look safely after the tenth second. After the skip even the 6 columns
  // of one second must be gone.
  Open({h.ui.Wait(10050), [&] { grown = bar_shows(60) && !bar_shows(61); }, ClickAt(Middle(at::kSkip)),
        [&] { cleared = !bar_shows(6); }});
  EXPECT_TRUE(grown) << "ten seconds gone, sixty columns";
  EXPECT_TRUE(cleared) << "a new question starts with an empty bar";
}

// first_effect is the lowest of five numbers, one of which is played: 411 to 415 for a right
// answer, 421 to 425 for a wrong one.
struct AnswerCase {
  const char* name;
  bool right;
  int first_effect;
  const char* clicked_look;
  const char* animation;
  friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class AnswerTest : public QuestionScreenTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, ShowsItsLooksForFourSecondsThenTheNextQuestionWithEffect56) {
  const AnswerCase& c = GetParam();
  int clicked = 0, right = 0, first = 0;
  bool clicked_look = false, right_look = true, cleared_before = false, cleared_after = false;
  std::vector<std::string> effects_at_answer;
  Open({h.ui.Wait(60),
        [&] {
          // Noted before the click, because the round has gone on to another question by the end
          // of the run.
          first = screen->round().record();
          right = screen->round().correct_answer();
          // Must pick the same button as ClickWrong, or the look would be checked on the wrong
          // one.
          clicked = c.right ? right : right % 3 + 1;
        },
        c.right ? ClickRight() : ClickWrong(),
        [&] {
          clicked_look = ShowsLook(clicked, c.clicked_look);
          // A right answer has no second button to check, so that case passes here without looking
          // at mm4.
          right_look = c.right || ShowsLook(right, "mm4");
          // Copied now, before the end of the wait adds effect 56 to the log.
          effects_at_answer = Matching("effect ");
        },
        h.ui.Wait(3990), [&] { cleared_before = !screen->FindAs<ui::Image>("l5")->has_picture() && !ShowsLook(clicked, c.clicked_look); },
        h.ui.Wait(20),
        [&] {
          // Reached 4010 ms after the answer, 20 ms after the look at 3990 ms, so the two enclose
          // the four seconds.
          cleared_after = !screen->FindAs<ui::Image>("l5")->has_picture() && !screen->FindAs<ui::Image>("l6")->has_picture() &&
                          !screen->FindAs<ui::Image>("l7")->has_picture();
        }});
  ASSERT_EQ(effects_at_answer.size(), 1u);
  // Skips the seven characters of "effect ": "effect 413" gives 413.
  const int effect = std::stoi(effects_at_answer[0].substr(7));
  EXPECT_GE(effect, c.first_effect);
  EXPECT_LE(effect, c.first_effect + 4);
  EXPECT_TRUE(clicked_look) << "the clicked button's look";
  EXPECT_TRUE(right_look) << "the right answer's look";
  EXPECT_FALSE(cleared_before) << "the looks stay for four seconds";
  EXPECT_TRUE(cleared_after);
  EXPECT_EQ(Matching("effect 56").size(), 1u);
  // The idle film game7 comes back after the film of the answer.
  EXPECT_EQ(Matching("animation "),
            (std::vector<std::string>{"animation data1\\game7.avi", c.animation, "animation data1\\game7.avi"}));
  EXPECT_EQ(Score(), (RoomScore{1, c.right ? 1 : 0, c.right ? 0 : 1, 1}));
  EXPECT_NE(screen->round().record(), first);
  EXPECT_TRUE(screen->FindAs<ui::Timer>("Timer1")->enabled()) << "the countdown runs again";
  EXPECT_FALSE(screen->FindAs<ui::Timer>("Timer3")->enabled());
  EXPECT_EQ(Caption("l17"), "30");
}

INSTANTIATE_TEST_SUITE_P(Answers, AnswerTest,
                         ::testing::Values(AnswerCase{"right", true, 411, "mm2", "animation data1\\game5.avi"},
                                           AnswerCase{"wrong", false, 421, "mm3", "animation data1\\game6.avi"}),
                         [](const auto& named) { return std::string(named.param.name); });

// The log is cleared after the right answer, so a sound found at the end could come only from the
// inputs to be refused.
TEST_F(QuestionScreenTest, WhileAnAnswerIsShownAnswersSkipAndLeavingAreRefused) {
  std::string board;
  Open({h.ui.Wait(60), ClickRight(), [&] { h.ClearLog(); }, ClickWrong(), ClickAt(Middle(at::kSkip)),
        ClickAt(Middle(at::kExitButtons)), h.ui.Key(ui::keys::kEscape), h.ui.CloseRequest(), h.ui.Wait(10),
        [&] { board = Caption("l14") + Caption("l15") + Caption("l16"); }});
  EXPECT_TRUE(Matching("effect ").empty());
  EXPECT_FALSE(screen->released());
  EXPECT_EQ(board, "110") << "the board shows the answer being judged";
  // The right answer is counted at the click, but the first and last numbers wait for the end of
  // the feedback. The board already shows 1 in l14, ahead of the stored score.
  EXPECT_EQ(Score(), (RoomScore{0, 1, 0, 0})) << "resolved only when the wait ends";
}

TEST_F(QuestionScreenTest, ABrokenAnimationIsReportedAndTheRoundGoesOn) {
  // Written before Open, into the folder given before the sample disc, so this file is the one
  // found.
  fixture.dir.Write("data1/game5.avi", "not a film at all");
  Open({h.ui.Wait(60), ClickRight(), h.ui.Wait(4010)});
  const auto failed = Matching("animation data1\\game5.avi failed: ");
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_NE(failed[0].find("game5.avi"), std::string::npos);
  EXPECT_TRUE(Matching("error").empty()) << "no error box";
  EXPECT_EQ(Matching("effect 56").size(), 1u);
  EXPECT_EQ(Score(), (RoomScore{1, 1, 0, 1}));
}

TEST_F(QuestionScreenTest, AButtonLightsUnderThePointerAndDarkensOverTheBackground) {
  bool lit = false, dark = false, skip_lit = false, skip_dark = false;
  // Button 2 lights by taking its part of strip mm1, but the skip button by making Image1 visible.
  // Each is looked at while the pointer is on it, and both again after it has gone to the
  // background.
  Open({h.ui.Wait(60), h.ui.Move(Middle(at::kButtons[1]).x, Middle(at::kButtons[1]).y),
        [&] { lit = ShowsLook(2, "mm1"); }, h.ui.Move(Middle(at::kSkip).x, Middle(at::kSkip).y),
        [&] { skip_lit = screen->FindAs<ui::Image>("Image1")->visible(); }, h.ui.Move(300, 20),
        [&] {
          dark = !screen->FindAs<ui::Image>("l6")->has_picture();
          skip_dark = !screen->FindAs<ui::Image>("Image1")->visible();
        }});
  EXPECT_TRUE(lit);
  EXPECT_TRUE(dark);
  EXPECT_TRUE(skip_lit);
  EXPECT_TRUE(skip_dark);
}

// The film prompt reads its texts from the pack of the question texts: room 3 at medium,
// the sample disc's set 38, whatever its texts.
class FilmOfferTest : public QuestionScreenTest {
 protected:
  // The base still writes a fixture for set 38, but with own_set false its path is not given to
  // the harness.
  FilmOfferTest() : QuestionScreenTest(3, 2, "", false) {}
};

TEST_F(FilmOfferTest, TheTenthResolvedAndAnEleventhRightAnswerOfferAFilm) {
  // With ten questions already resolved, the next answer meets the block; the click then makes the
  // tenth right one.
  Score() = {10, 9, 1, 10};
  Open({h.ui.Wait(60), ClickRight(), h.ui.Wait(10)});
  // Checked before the possible skip, since the block is counted whether or not films can be
  // played.
  EXPECT_EQ(state.Scores.single_blocks(2, state.QuizRoom), 1);
  if (!media::FilmsPlayable()) GTEST_SKIP() << "this system cannot play the films";
  EXPECT_EQ(Matching("open Tfvidiob").size(), 1u);
  EXPECT_FALSE(screen->FindAs<ui::Timer>("Timer3")->enabled()) << "the prompt holds the feedback wait";
  EXPECT_FALSE(screen->FindAs<ui::Timer>("Timer5")->enabled());
}

// The fixture's pack holds the questions only: the prompt's texts cannot be read. The error
// is told and the feedback wait runs on, so the next question comes.
TEST_F(QuestionScreenTest, AnOfferWhoseTextsCannotBeReadLeavesTheFeedbackWaitRunning) {
  Score() = {10, 9, 1, 10};
  Open({h.ui.Wait(60), ClickRight(), h.ui.Wait(10)});
  if (!media::FilmsPlayable()) GTEST_SKIP() << "this system cannot play the films";
  EXPECT_TRUE(Matching("open Tfvidiob").empty());
  ASSERT_EQ(Matching("error ").size(), 1u);
  EXPECT_NE(Matching("error ")[0].find("data016"), std::string::npos) << Matching("error ")[0];
  EXPECT_TRUE(screen->FindAs<ui::Timer>("Timer3")->enabled()) << "the screen would stay on this answer";
}

// A skip counts as a wrong answer and is resolved at once, without the feedback wait: 10, 10, 0,
// 10 becomes 11, 10, 1, 11, and the next question carries number 12.
TEST_F(QuestionScreenTest, ASkipAtABlockCountsTheBlockWithoutAnOffer) {
  Score() = {10, 10, 0, 10};
  Open({h.ui.Wait(60), ClickAt(Middle(at::kSkip)), h.ui.Wait(10)});
  EXPECT_EQ(Matching("effect "), (std::vector<std::string>{"effect 43"}));
  EXPECT_EQ(state.Scores.single_blocks(2, state.QuizRoom), 1);
  EXPECT_TRUE(Matching("open Tfvidiob").empty());
  EXPECT_EQ(Score(), (RoomScore{11, 10, 1, 11}));
  EXPECT_NE(Caption("l9").find(" : 12t"), std::string::npos) << Caption("l9");
}

// The looks fall at 0, 200, 4001 and 4201 ms: the room picture starting and arrived, then the
// score board after its first step and arrived. The board comes from the upper left, so one step
// takes it from -137 to -127 and from -105 to -95.
TEST_F(QuestionScreenTest, TheRoomPictureSlidesInFirstThenTheScoreBoardEveryFourSeconds) {
  gfx::Point room_first{}, board_first{};
  bool room_in = false, board_front = false, board_in = false;
  Open({[&] {
          const auto* p3 = screen->FindAs<ui::Panel>("p3");
          room_first = {p3->left(), p3->top()};
        },
        h.ui.Wait(200), [&] { room_in = screen->FindAs<ui::Panel>("p3")->bounds().left == 0; }, h.ui.Wait(3801),
        [&] {
          const auto* p2 = screen->FindAs<ui::Panel>("p2");
          board_first = {p2->left(), p2->top()};
          // The last child is the one in front, so the board must have been moved to the end of
          // p1's children to cover the room picture.
          board_front = screen->FindAs<ui::Panel>("p1")->children().back().get() == p2;
        },
        h.ui.Wait(200)});
  EXPECT_EQ(room_first.x, 137);
  EXPECT_EQ(room_first.y, 105);
  EXPECT_TRUE(room_in);
  EXPECT_TRUE(screen->FindAs<ui::Image>("pm3")->has_picture()) << "ak22 of the room pictures";
  EXPECT_EQ(board_first.x, -127) << "one step of 10 pixels";
  EXPECT_EQ(board_first.y, -95);
  EXPECT_TRUE(board_front);
  const auto* p2 = screen->FindAs<ui::Panel>("p2");
  board_in = p2->left() == 0 && p2->top() == 0;
  EXPECT_TRUE(board_in);
  const auto* pm2 = screen->FindAs<ui::Image>("pm2");
  ASSERT_TRUE(pm2->has_picture());
  EXPECT_EQ(pm2->picture().width(), at::kPanel.width);
}

// Room 5 at hard asks in table order: question 0, far wider than the question label, first.
class LongQuestionTest : public QuestionScreenTest {
 protected:
  LongQuestionTest() : QuestionScreenTest(5, 3, LongText()) {}
  // Static because it is called for the base constructor's argument, before the object exists. It
  // makes 25 words of 9 letters and digits with a blank each, then "end": 253 characters with many
  // places to break.
  static std::string LongText() {
    std::string text;
    for (int k = 0; k < 25; ++k) text += "word" + std::to_string(10000 + k) + " ";
    return text + "end";
  }
};

TEST_F(LongQuestionTest, TheLineWrapsAndThePointerOverItOpensThePopUpOnItsLines) {
  int top_over = 0, top_after = 0;
  std::string popup;
  const gfx::Point over = Middle(at::kQuestion);
  Open({h.ui.Wait(60), h.ui.Move(over.x, over.y),
        [&] {
          // Copied while the pointer is over the question, as the next move parks the label again.
          const auto* p = screen->FindAs<ui::Label>("labcamov");
          top_over = p->top();
          popup = p->caption();
        },
        h.ui.Move(300, 20), [&] { top_after = screen->FindAs<ui::Label>("labcamov")->top(); }});
  EXPECT_NE(Caption("l9").find("\r\n"), std::string::npos) << Caption("l9");
  EXPECT_EQ(top_over, at::kQuestion.top);
  EXPECT_GE(std::count(popup.begin(), popup.end(), '\n'), 2) << "three lines or more";
  EXPECT_EQ(top_after, at::kPopUpParkedTop) << "the background parks it again";
}

// Makes the form without showing it or running steps, so the visibility must be settled when it is
// made. In room 2 the picture is loaded all the same and only hidden.
TEST(QuestionScreenRoomTest, OnlyRoom4ShowsItsDecoration) {
  for (int room : {4, 2}) {
    testing::QuestionFixture fixture(3 * room + 1 + 27);
    ScreenHarness h({fixture.path()});
    CompetitionState state;
    state.QuizRoom = room;
    TFRM12& screen = h.ui.app.CreateForm<TFRM12>(h.shell, state);
    const auto* decoration = screen.FindAs<ui::Image>("Image3");
    EXPECT_EQ(decoration->visible(), room == 4) << "room " << room;
    EXPECT_TRUE(decoration->has_picture());
  }
}

struct LeaveCase {
  const char* name;
  // Takes the test as an argument because the cases are made before a fixture exists; the step is
  // built once the test runs.
  std::function<Step(QuestionScreenTest&)> how;
  friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};

class LeaveTest : public QuestionScreenTest, public ::testing::WithParamInterface<LeaveCase> {};

// The open question is left unanswered, so the preset counts must come out unchanged.
TEST_P(LeaveTest, LeavesWithEffect1AndKeepsTheCounts) {
  Score() = {3, 2, 1, 3};
  Open({h.ui.Wait(60), GetParam().how(*this), h.ui.Wait(10)});
  EXPECT_EQ(Matching("effect "), (std::vector<std::string>{"effect 1"}));
  EXPECT_EQ(Matching("close TFRM12").size(), 1u);
  EXPECT_EQ(Score(), (RoomScore{3, 2, 1, 3}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveTest,
    ::testing::Values(LeaveCase{"exit", [](QuestionScreenTest& test) { return test.ClickAt(Middle(at::kExitButtons)); }},
                      LeaveCase{"escape", [](QuestionScreenTest& test) { return test.h.ui.Key(ui::keys::kEscape); }},
                      LeaveCase{"close", [](QuestionScreenTest& test) { return test.h.ui.CloseRequest(); }}),
    [](const auto& named) { return std::string(named.param.name); });

TEST(QuestionScreenSetTest, AMissingQuestionTableStopsTheScreenBeingMade) {
  testing::TempDir empty;
  std::filesystem::create_directories(empty.path() / "data2");
  ScreenHarness h({empty.path()});
  CompetitionState state;
  // Room 6 at difficulty 3 is set 3 * 6 + 3 + 27 = 48, hence the table data048 written below.
  state.QuizRoom = 6;
  state.Difficulty = 3;
  // The sample disc's table is hidden behind a broken one of the same name.
  empty.Write("data2/data048", "0000000x");
  // Coming back from CreateForm is the failure here. The expected way out is the ContentError,
  // whose text must name the table with a backslash, though the test wrote it with a slash.
  try {
    h.ui.app.CreateForm<TFRM12>(h.shell, state);
    FAIL() << "made without its questions";
  } catch (const sys::ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("data2\\data048"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace varendal::competition
