/*
 * Checks a quiz that asks names one at a time and counts the player's sorting of them into three
 * groups, then checks the reading of those names from disc. NewGame, Answer and Tick share one
 * pool of names, one count each of right and wrong answers and one tick count, and a tick that
 * runs out of time goes through the same counting as an answer. What they return tells the caller
 * which lamp, sound, cursor or timer to change. The later tests build name tables and text by
 * rule, spoil one record at a time, and expect an error that names the file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "games/sorting_quiz/rules.h"
#include "games/sorting_quiz/sorting_names.h"
#include "platform/sys/content_error.h"
#include "platform/sys/random_source.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/pack_writer.h"
#include "tools/disc/table_writer.h"

namespace varendal::games::sorting_quiz {
namespace {

// ---- The quiz ----

// A quiz of names 1 to `count`, name i in group i mod 3 + 1, its first name asked.
class RunningQuiz : public ::testing::Test {
 protected:
  // Name 1 is in group 2, name 2 in group 3 and name 3 in group 1. The first test works out the
  // expected group by the same formula, so the two must change together.
  static std::vector<int> Groups(int count) {
    std::vector<int> groups;
    for (int i = 1; i <= count; ++i) groups.push_back(i % 3 + 1);
    return groups;
  }
  void SetUp() override { first_ = quiz_.NewGame(random_); }

  int RightGroup() const { return quiz_.expected_group(); }
  // Steps to the next group and wraps round: 1 gives 2, 2 gives 3, 3 gives 1.
  int WrongGroup() const { return quiz_.expected_group() % 3 + 1; }
  SortingQuiz::Answered AnswerRight() { return quiz_.Answer(RightGroup(), random_); }
  SortingQuiz::Answered AnswerWrong() { return quiz_.Answer(WrongGroup(), random_); }
  // Ticks until the name's time is up; the clock that took, the intervals summed.
  struct RunOut {
    SortingQuiz::Ticked last;
    int elapsed_ms = 0;
    int warning_tick = 0;
    int warning_ms = 0;
  };
  // Plays the part of the screen's timer: the interval one tick returns is the wait before the
  // next, so it is added at the top of the following pass. Ticks are numbered from 1 at the call,
  // so the warning's number agrees with the quiz's own count only if the name has had no ticks
  // yet.
  RunOut TimeOut() {
    RunOut run;
    int interval = kShownMs;  // a name comes shown, on a timer started afresh
    for (int tick = 1; !run.last.timed_out; ++tick) {
      run.elapsed_ms += interval;
      run.last = quiz_.Tick(random_);
      interval = run.last.interval_ms;
      if (run.last.effect == kWarningEffect) {
        EXPECT_EQ(run.warning_tick, 0) << "one warning a name";
        run.warning_tick = tick;
        run.warning_ms = run.elapsed_ms;
      }
      // A quiz that never times out would loop for ever, so the helper records a failure and stops
      // after 100 ticks.
      if (tick > 100) ADD_FAILURE() << "no time-out";
      if (tick > 100) break;
    }
    return run;
  }

  sys::RandomSource random_{11};
  SortingQuiz quiz_{Groups(30)};
  SortingQuiz::Asked first_;
};

TEST_F(RunningQuiz, ANewGameAsksANameOfThePoolOnATimerStartedAfresh) {
  EXPECT_TRUE(quiz_.running());
  EXPECT_GE(first_.name, 1);
  EXPECT_LE(first_.name, 30);
  EXPECT_EQ(quiz_.expected_group(), first_.name % 3 + 1);
  EXPECT_TRUE(first_.start_timer);
  EXPECT_TRUE(quiz_.name_shown());
  EXPECT_EQ(first_.ending, Ending::kNone);
  // A new game in the middle of one starts the counts again; the running timer keeps its
  // schedule.
  AnswerRight();
  AnswerWrong();
  const SortingQuiz::Asked again = quiz_.NewGame(random_);
  // The start_timer flag is set when no game was running; here the timer already runs and would
  // lose its schedule if it were started again.
  EXPECT_FALSE(again.start_timer);
  EXPECT_EQ(quiz_.right(), 0);
  EXPECT_EQ(quiz_.wrong(), 0);
}

// Lamps 1 to 10 show right answers and 11 to 20 wrong ones. The lamp is the new count of its own
// kind, with 10 added for a wrong answer, so the second wrong one lights 12 however many were
// right.
TEST_F(RunningQuiz, ARightAnswerLightsTheNextRightLampAndAWrongOneTheNextWrongLamp) {
  const SortingQuiz::Answered right = AnswerRight();
  EXPECT_TRUE(right.counted);
  EXPECT_TRUE(right.right);
  EXPECT_EQ(right.effect, kRightEffect);
  EXPECT_EQ(right.lamp, 1);
  EXPECT_NE(right.next.name, 0) << "the next name comes at once";
  EXPECT_EQ(AnswerRight().lamp, 2);
  const SortingQuiz::Answered wrong = AnswerWrong();
  EXPECT_FALSE(wrong.right);
  EXPECT_EQ(wrong.effect, kWrongEffect);
  EXPECT_EQ(wrong.lamp, 11);
  EXPECT_EQ(AnswerWrong().lamp, 12);
  EXPECT_EQ(AnswerRight().lamp, 3);
  EXPECT_EQ(quiz_.right(), 3);
  EXPECT_EQ(quiz_.wrong(), 2);
}

// The two counts are separate: nine right and nine wrong make eighteen answers with the game still
// running, and the nineteenth ends it either way.
TEST_F(RunningQuiz, TheTenthRightOrTheTenthWrongAnswerEndsTheGameAtTheAnswer) {
  const struct {
    const char* what;
    int right_first;
    int wrong_first;
    bool last_right;
    Ending ending;
    int lamp;
  } cases[] = {
      {"ten right", 9, 0, true, Ending::kWon, 10},
      {"ten wrong", 0, 9, false, Ending::kLost, 20},
      {"nine and nine, then right", 9, 9, true, Ending::kWon, 10},
      {"nine and nine, then wrong", 9, 9, false, Ending::kLost, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    quiz_.NewGame(random_);
    for (int i = 0; i < c.right_first; ++i) ASSERT_EQ(AnswerRight().next.ending, Ending::kNone);
    for (int i = 0; i < c.wrong_first; ++i) ASSERT_EQ(AnswerWrong().next.ending, Ending::kNone);
    ASSERT_TRUE(quiz_.running()) << "nine of either do not end the game";
    // Asking a name draws it from the pool. The last answer asks nothing more, so the length must
    // not change.
    const int pool_before = quiz_.pool().length();
    const SortingQuiz::Answered last = c.last_right ? AnswerRight() : AnswerWrong();
    EXPECT_EQ(last.lamp, c.lamp);
    EXPECT_EQ(last.next.ending, c.ending);
    EXPECT_EQ(last.next.name, 0) << "the name line is emptied";
    EXPECT_FALSE(quiz_.running());
    EXPECT_FALSE(quiz_.name_shown());
    EXPECT_EQ(quiz_.pool().length(), pool_before) << "the end takes no name from the pool";
  }
}

TEST_F(RunningQuiz, AfterTheEndNothingCountsTicksOrLights) {
  quiz_.Hover(2);
  for (int i = 0; i < 10; ++i) AnswerWrong();
  ASSERT_FALSE(quiz_.running());
  EXPECT_FALSE(quiz_.Answer(1, random_).counted);
  EXPECT_FALSE(quiz_.Answer(2, random_).counted);
  EXPECT_FALSE(quiz_.Tick(random_).counted);
  EXPECT_EQ(quiz_.wrong(), 10);
  EXPECT_EQ(quiz_.right(), 0);
  // With the game over a group button answers with the stopped cursor and stays dark, although the
  // pointer is on it.
  const SortingQuiz::Hovered hovered = quiz_.Hover(3);
  EXPECT_EQ(hovered.cursor, kStoppedCursor);
  EXPECT_EQ(hovered.light, 0);
  EXPECT_EQ(quiz_.lit_button(), 0);
  // A new game takes answers again, on a timer started afresh.
  const SortingQuiz::Asked next = quiz_.NewGame(random_);
  EXPECT_TRUE(next.start_timer);
  EXPECT_TRUE(AnswerRight().counted);
}

// The end of the game clears the lit button itself, without waiting for the pointer to leave, and
// hands its number back in darken so that the screen can repaint it.
TEST_F(RunningQuiz, TheButtonLitAtTheEndGoesDark) {
  quiz_.Hover(2);
  for (int i = 0; i < 9; ++i) AnswerRight();
  const SortingQuiz::Answered last = AnswerRight();
  EXPECT_EQ(last.next.darken, 2);
  EXPECT_EQ(quiz_.lit_button(), 0);
}

TEST_F(RunningQuiz, TheNameBlinksOneSecondShownAndATenthHidden) {
  for (int tick = 1; tick <= 6; ++tick) {
    const SortingQuiz::Ticked t = quiz_.Tick(random_);
    ASSERT_TRUE(t.counted);
    // A name starts out shown, so odd ticks hide it and even ones bring it back. The interval
    // returned is how long the new state lasts.
    const bool hides = tick % 2 == 1;
    EXPECT_EQ(t.name_shown, !hides) << "tick " << tick;
    EXPECT_EQ(t.interval_ms, hides ? kHiddenMs : kShownMs) << "tick " << tick;
    EXPECT_EQ(quiz_.ticks(), tick);
  }
}

TEST_F(RunningQuiz, ANameLeftUnansweredWarnsAtTheTwentyFifthTickAndCountsWrongAtTheThirtyFirst) {
  const int name = first_.name;
  const RunOut run = TimeOut();
  EXPECT_EQ(run.warning_tick, kWarningTick);
  // A shown and a hidden spell take 1000 + 100 ms. Tick 25 comes after twelve such pairs and one
  // more shown spell, at 14200 ms; tick 31 after fifteen pairs and one, at 17500 ms.
  EXPECT_EQ(run.warning_ms, 12 * 1100 + 1000);
  EXPECT_EQ(run.elapsed_ms, 15 * 1100 + 1000) << "about 17 seconds";
  EXPECT_TRUE(run.last.timed_out);
  EXPECT_TRUE(run.last.answer.counted);
  EXPECT_FALSE(run.last.answer.right);
  EXPECT_EQ(run.last.answer.effect, kWrongEffect);
  EXPECT_EQ(run.last.answer.lamp, 11);
  EXPECT_EQ(quiz_.wrong(), 1);
  EXPECT_NE(run.last.answer.next.name, 0);
  // The two names must differ because a drawn name does not come back until the pool of 30 is used
  // up.
  EXPECT_NE(quiz_.name(), name) << "the next name is asked";
  EXPECT_EQ(quiz_.ticks(), 0) << "and its ticks count from 0";
}

TEST(SortingQuiz, ATimeOutIsWrongEvenWhenTheFirstGroupWasRight) {
  // Every name in group 1: the time-out answers group 1 for the player, yet counts wrong.
  sys::RandomSource random(5);
  SortingQuiz quiz(std::vector<int>(4, 1));
  quiz.NewGame(random);
  SortingQuiz::Ticked t;
  while (!t.timed_out) t = quiz.Tick(random);
  EXPECT_EQ(quiz.wrong(), 1);
  EXPECT_EQ(quiz.right(), 0);
}

TEST_F(RunningQuiz, AnAnswerStartsTheNextNamesTicksFromZero) {
  // Twenty-four ticks stop one short of the warning. If the count carried over to the next name,
  // the warning would come at its first tick and not at its twenty-fifth.
  for (int i = 0; i < 24; ++i) quiz_.Tick(random_);
  AnswerRight();
  EXPECT_EQ(quiz_.ticks(), 0);
  const RunOut run = TimeOut();
  EXPECT_EQ(run.warning_tick, kWarningTick) << "the new name gets its whole time";
}

TEST_F(RunningQuiz, TenTimeOutsLoseTheGame) {
  // TimeOut can be called again at once, because a time-out asks the next name and sets its ticks
  // back to 0.
  for (int i = 1; i < kAnswersToEnd; ++i) ASSERT_EQ(TimeOut().last.answer.next.ending, Ending::kNone);
  const RunOut last = TimeOut();
  EXPECT_EQ(last.last.answer.lamp, 20);
  EXPECT_EQ(last.last.answer.next.ending, Ending::kLost);
  EXPECT_FALSE(quiz_.running());
}

TEST(SortingQuiz, NoNameRepeatsUntilAllHaveBeenAskedThenAnyMay) {
  sys::RandomSource random(3);
  constexpr int kNames = 7;
  SortingQuiz quiz(std::vector<int>(kNames, 2));
  // Right answers all along, a new game before the tenth: every name the quiz draws.
  std::vector<int> asked{quiz.NewGame(random).name};
  while (asked.size() < 3 * kNames) {
    // A tenth right answer would end the game and return 0 for a name. The new game starts in the
    // middle of a round of seven: the first game asks ten names, so it draws the eleventh, the
    // fourth of the second round. The pool must therefore survive a new game for the rounds below
    // to hold.
    if (quiz.right() == kAnswersToEnd - 1) {
      asked.push_back(quiz.NewGame(random).name);
    } else {
      asked.push_back(quiz.Answer(2, random).next.name);
    }
  }
  for (int r = 0; r < 3; ++r) {
    const std::set<int> names(asked.begin() + r * kNames, asked.begin() + (r + 1) * kNames);
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kNames)) << "round " << r << ": every name once";
  }
}

TEST(SortingQuiz, ABadListOfGroupsIsRefused) {
  EXPECT_THROW(SortingQuiz(std::vector<int>{}), std::invalid_argument);
  // Groups run from 1 to 3, so the 4 is refused although the name before it is valid.
  EXPECT_THROW(SortingQuiz(std::vector<int>{1, 4}), std::invalid_argument);
}

// ---- The group buttons' light ----

TEST_F(RunningQuiz, OneGroupButtonIsLitAtATimeOncePerVisit) {
  // Hover reports changes and not states: light and darken are 0 when nothing needs repainting.
  // Moving straight from one button to another gives both numbers in a single call, with no
  // Unhover between them.
  const SortingQuiz::Hovered first = quiz_.Hover(1);
  EXPECT_EQ(first.cursor, kButtonCursor);
  EXPECT_EQ(first.light, 1);
  EXPECT_EQ(first.darken, 0);
  const SortingQuiz::Hovered again = quiz_.Hover(1);
  EXPECT_EQ(again.light, 0) << "once per visit";
  EXPECT_EQ(again.cursor, kButtonCursor);
  const SortingQuiz::Hovered other = quiz_.Hover(3);
  EXPECT_EQ(other.darken, 1);
  EXPECT_EQ(other.light, 3);
  EXPECT_EQ(quiz_.Unhover(), 3) << "the background darkens it";
  // The first call has already cleared the lit button, so there is nothing left to darken.
  EXPECT_EQ(quiz_.Unhover(), 0);
  EXPECT_EQ(quiz_.Hover(3).light, 3) << "a new visit lights it again";
}

// ---- The names on the disc ----

// A table of `count` records; name i is "n" and three digits at offset 4(i - 1), length 4,
// in group (i - 1) mod 3 + 1, unless `change` says otherwise.
struct Record {
  int offset, length, group;
};
std::string NameTable(int count, const std::function<Record(int)>& change = {}) {
  disc::TableWriter writer;
  for (int i = 1; i <= count; ++i) {
    const Record r = change ? change(i) : Record{4 * (i - 1), 4, (i - 1) % 3 + 1};
    writer.Record({r.offset, r.length, r.group});
  }
  return writer.Text();
}
std::string NameText(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    // Adding 1000 and dropping the first digit pads the number to three: 7 gives 1007, then "007".
    // This holds up to 999 names, and the fixed width is what makes an offset of 4(i - 1) right.
    std::string n = std::to_string(1000 + i).substr(1);
    text += 'n';
    text += n;
  }
  return text;
}
Record Plain(int i) { return {4 * (i - 1), 4, (i - 1) % 3 + 1}; }

TEST(SortingNames, EachRecordCutsItsNameAndGivesItsGroup) {
  const SortingNames names = ReadSortingNames(content::NumberTable(kNameTable, NameTable(5)), NameText(5));
  ASSERT_EQ(names.size(), 5u);
  EXPECT_EQ(names[0].text, "n001") << "the offset counts from 0";
  EXPECT_EQ(names[0].group, 1);
  EXPECT_EQ(names[4].text, "n005");
  EXPECT_EQ(names[4].group, 2);
  // A part record at the end is no name; a length past the text's end gives what is there.
  std::string ragged = NameTable(3, [](int i) { return i == 3 ? Record{8, 40, 3} : Plain(i); });
  // The digits go in before the two-character line end. Seven are too few for even one field of
  // eight, so three whole records remain.
  ragged.insert(ragged.size() - 2, "0000000");
  const SortingNames cut = ReadSortingNames(content::NumberTable(kNameTable, ragged), NameText(3));
  ASSERT_EQ(cut.size(), 3u);
  EXPECT_EQ(cut[2].text, "n003");
}

TEST(SortingNames, TheQuizReadsAtMostTwoHundredNames) {
  // The table and the text both hold 230 names, so it is the reader's limit and not a lack of data
  // that stops at 200. The surplus is dropped without an error.
  const SortingNames names = ReadSortingNames(content::NumberTable(kNameTable, NameTable(230)), NameText(230));
  ASSERT_EQ(names.size(), 200u);
  EXPECT_EQ(names.back().text, "n200");
}

TEST(SortingNames, ABadTableIsAContentErrorNamingTheTableAndTheName) {
  const auto with = [](int bad, Record changed) {
    return NameTable(6, [=](int i) { return i == bad ? changed : Plain(i); });
  };
  std::string not_a_number = NameTable(6);
  // A record is three fields of eight characters, 24 in all. Position 24 * 2 + 20 therefore lies
  // in the third record, inside its last field, the group.
  not_a_number[24 * 2 + 20] = 'x';
  // Names are counted from 1 in these messages. Six names make a text of 24 characters, so offset
  // 24 is the first one past its end. The table without a whole record has two fields where a
  // record needs three.
  const struct {
    const char* what;
    std::string table;
    const char* cause;
  } cases[] = {
      {"no whole record", "0000000000000004\r\n", "holds no whole record"},
      {"group 0", with(2, {4, 4, 0}), "name 2: group 0"},
      {"group 4", with(3, {8, 4, 4}), "name 3: group 4"},
      {"a length of 0", with(4, {12, 0, 1}), "name 4: no text at offset 12, length 0"},
      {"an offset past the text", with(5, {24, 4, 2}), "name 5: no text at offset 24"},
      {"a field that is not a number", not_a_number, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ReadSortingNames(content::NumberTable(kNameTable, c.table), NameText(6));
      ADD_FAILURE() << "no error";
    } catch (const sys::ContentError& e) {
      EXPECT_EQ(e.file(), "data2\\data024");
      EXPECT_NE(e.cause().find(c.cause), std::string::npos) << e.cause();
    }
  }
}

TEST(SortingNames, LoadedFromTheDiscFolders) {
  testing::TempDir dir;
  content::ScratchLocation scratch;
  const auto load = [&] {
    // The disc and the store are made afresh on each call, so a load sees the files written since
    // the one before.
    const sys::Disc disc({dir.path()});
    return LoadSortingNames(content::ContentStore(disc, scratch));
  };
  const auto fails_naming = [&](const char* file) {
    try {
      load();
      ADD_FAILURE() << "no error";
    } catch (const sys::ContentError& e) {
      EXPECT_EQ(e.file(), file);
    }
  };
  // The two calls fix the order of loading: with neither file there the error names the table, and
  // once the table exists it names the pack.
  fails_naming("data2\\data024");
  dir.Write("data2/data024", NameTable(6));
  fails_naming("data1\\data016.dat");

  disc::PackWriter pack;
  const std::string text = NameText(6);
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  // The zero byte lies at offset 24, just behind the last name, which takes offsets 20 to 23. It
  // must not show up in that name.
  bytes.push_back(0);
  pack.AddResource("date", "data025", bytes);
  std::filesystem::create_directories(dir / "data1");
  pack.WriteTo(dir / "data1" / "data016.dat");
  const SortingNames names = load();
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(names[5].text, "n006");
  EXPECT_EQ(names[5].group, 3);
}

}  // namespace
}  // namespace varendal::games::sorting_quiz
