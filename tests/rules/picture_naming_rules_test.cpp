/*
 * The naming quiz is tested here without a screen, from drawing a question to the texts of its
 * answers. A question goes through a fixed cycle: NextQuestion sets it up, Arm opens it for
 * answers, Tick counts it down, and an answer leads into a pause that PauseTick works off, while a
 * time-out skips the pause. Seeded random sources make the draws repeatable. The later tests build
 * item tables and name texts in memory or in a temporary folder and check what is read from them
 * and which file an error names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "games/picture_naming/quiz_items.h"
#include "games/picture_naming/rules.h"
#include "platform/sys/content_error.h"
#include "platform/sys/random_source.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/pack_writer.h"
#include "tools/disc/table_writer.h"

namespace varendal::games::picture_naming {
namespace {

using Phase = NamingQuiz::Phase;

// A quiz with its first question armed.
class ArmedQuiz : public ::testing::Test {
 protected:
  void SetUp() override {
    // NextQuestion alone is not enough for the tests on this fixture: until Arm is called, answers
    // and ticks are refused.
    question_ = quiz_.NextQuestion(random_);
    quiz_.Arm();
  }
  // Gives the slot after the correct one, going round at the end: 2 gives 3 and 4 gives 4 % 4 + 1
  // = 1. The result stays within 1 to 4 and differs from the correct slot.
  int WrongSlot() const { return question_.correct_slot % kSlots + 1; }
  // Ticks until the question is lost by time; returns the last tick.
  NamingQuiz::TickResult RunOut() {
    // Needs an armed question, since a tick outside one is not counted and so brings no time-out.
    NamingQuiz::TickResult tick;
    while (!tick.timed_out) tick = quiz_.Tick();
    return tick;
  }

  // The fixed seed gives the same first question in all tests of this fixture, and one test below
  // relies on it by using the same seed again.
  sys::RandomSource random_{7};
  NamingQuiz quiz_;
  Question question_;
};

// ---- Setting up a question ----

// A second source on the same seed replays the draws a question must make: the item from
// the pool, the correct slot, then the wrong items, redrawn while they repeat one in use,
// into the empty slots in slot order.
TEST(NamingQuestions, FollowTheDrawsInTheirOrder) {
  for (const std::uint64_t seed : {1u, 42u, 2024u}) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    sys::RandomSource random(seed);
    sys::RandomSource mirror(seed);
    NamingQuiz quiz;
    // The expected items come from a separate pool of the same size, drawn with the mirror source,
    // so that both pools stay in step.
    PicturePool pool(kItemCount);
    // 200 questions use up the pool of 96 items twice and go on into a third filling.
    for (int q = 0; q < 200; ++q) {
      Question want;
      want.item = pool.Draw(mirror);
      want.correct_slot = mirror.Between(1, kSlots);
      // The asked item is placed before the wrong ones, so that the search below also rejects a
      // wrong draw equal to it. Slots count from 1, the array from 0.
      want.slots[static_cast<std::size_t>(want.correct_slot - 1)] = want.item;
      for (int& slot : want.slots) {
        // An empty slot holds 0, which is no item number. With the correct slot at 2, the wrong
        // items go into slots 1, 3 and 4 in that order.
        if (slot != 0) continue;
        int wrong = 0;
        // Both sources must make the same number of draws. A repeated item costs one more draw, so
        // a different way of avoiding repeats would shift all the questions after it.
        do wrong = mirror.Between(1, kItemCount);
        while (std::find(want.slots.begin(), want.slots.end(), wrong) != want.slots.end());
        slot = wrong;
      }
      const Question got = quiz.NextQuestion(random);
      ASSERT_EQ(got.item, want.item) << "question " << q;
      ASSERT_EQ(got.correct_slot, want.correct_slot) << "question " << q;
      ASSERT_EQ(got.slots, want.slots) << "question " << q;
      ASSERT_EQ(std::set<int>(got.slots.begin(), got.slots.end()).size(), 4u) << "four distinct items";
    }
  }
}

TEST(NamingQuestions, TheItemStandsInAnySlotAndEveryOtherItemCanBeAWrongAnswer) {
  // Five items: each question leaves out one, so every pair must turn up.
  sys::RandomSource random(3);
  NamingQuiz quiz(5);
  std::set<int> correct_slots;
  std::set<std::pair<int, int>> wrong_beside;  // (item, wrong item)
  for (int q = 0; q < 500; ++q) {
    const Question question = quiz.NextQuestion(random);
    correct_slots.insert(question.correct_slot);
    for (const int slot_item : question.slots) {
      // Only pairs of different items are collected, so the full set is 5 * 4 = 20 ordered pairs.
      if (slot_item != question.item) wrong_beside.insert({question.item, slot_item});
    }
  }
  EXPECT_EQ(correct_slots, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(wrong_beside.size(), 20u) << "each of 5 items with each of the 4 others";
  EXPECT_THROW(NamingQuiz(3), std::invalid_argument) << "three wrong items need four items";
}

TEST(NamingQuestions, NinetySixQuestionsAskEveryItemOnceAndTheNextMayRepeatAny) {
  int repeats = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    sys::RandomSource random(seed);
    NamingQuiz quiz;
    std::set<int> asked;
    int last = 0;
    // The item is kept in last while it is inserted, so after the loop last is the 96th item. A
    // set of 96 after 96 draws means that none came twice.
    for (int q = 0; q < kItemCount; ++q) asked.insert(last = quiz.NextQuestion(random).item);
    ASSERT_EQ(asked.size(), 96u) << "seed " << seed;
    // The pool refills with the draw that empties it and not with the one after, which is what
    // lets question 97 be any item.
    ASSERT_EQ(quiz.pool().length(), kItemCount) << "the pool is full again";
    // Adds 1 when the items are equal. With even draws that is about one chance in 96, so some
    // three repeats can be expected over 300 seeds. The seeds are fixed, so the count does not
    // vary between runs.
    repeats += quiz.NextQuestion(random).item == last;
  }
  EXPECT_GT(repeats, 0) << "the 97th question may repeat the 96th";
}

TEST(NamingQuestions, NothingIsTakenUntilTheQuestionIsArmed) {
  sys::RandomSource random(5);
  NamingQuiz quiz;
  // A quiz counts as answered whenever no question is open, including before the first one. That
  // one state keeps early clicks out.
  EXPECT_TRUE(quiz.answered()) << "from creation";
  EXPECT_FALSE(quiz.Answer(1).accepted);
  const Question question = quiz.NextQuestion(random);
  EXPECT_EQ(quiz.phase(), Phase::kSettingUp);
  EXPECT_FALSE(quiz.Answer(question.correct_slot).accepted) << "while the set-up lets events run";
  EXPECT_FALSE(quiz.Tick().counted);
  quiz.Arm();
  EXPECT_FALSE(quiz.answered());
  EXPECT_EQ(quiz.seconds_left(), kSeconds);
  EXPECT_TRUE(quiz.Answer(question.correct_slot).accepted);
  EXPECT_EQ(quiz.counters().asked, 1);
}

// ---- Answers ----

TEST_F(ArmedQuiz, ARightAnswerMarksItselfAndCounts) {
  const NamingQuiz::AnswerResult result = quiz_.Answer(question_.correct_slot);
  ASSERT_TRUE(result.accepted);
  EXPECT_TRUE(result.right);
  EXPECT_EQ(result.effect, kRightEffect);
  // Marks are kept by slot, with slot 1 at index 0. The slots not set here must stay without a
  // mark.
  Marks want{};
  want[static_cast<std::size_t>(question_.correct_slot - 1)] = Mark::kRight;
  EXPECT_EQ(result.marks, want);
  EXPECT_EQ(quiz_.marks(), want);
  EXPECT_EQ(result.counters.asked, 1);
  EXPECT_EQ(result.counters.right, 1);
  EXPECT_EQ(result.counters.wrong, 0);
  EXPECT_EQ(quiz_.phase(), Phase::kPausing);
}

TEST_F(ArmedQuiz, AWrongAnswerShowsTheWrongMarkAndTheCorrectOne) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (slot == question_.correct_slot) continue;
    SCOPED_TRACE(::testing::Message() << "slot " << slot);
    // An answer closes the question, so each wrong slot needs a quiz of its own. Seed 7 is the
    // fixture's seed, so this is the same question and the correct slot skipped above is this
    // quiz's too.
    NamingQuiz quiz;
    sys::RandomSource random(7);
    const Question question = quiz.NextQuestion(random);
    quiz.Arm();
    const NamingQuiz::AnswerResult result = quiz.Answer(slot);
    ASSERT_TRUE(result.accepted);
    EXPECT_FALSE(result.right);
    EXPECT_EQ(result.effect, kWrongEffect);
    Marks want{};
    want[static_cast<std::size_t>(question.correct_slot - 1)] = Mark::kCorrect;
    want[static_cast<std::size_t>(slot - 1)] = Mark::kWrong;
    EXPECT_EQ(result.marks, want);
    EXPECT_EQ(result.counters.asked, 1);
    EXPECT_EQ(result.counters.wrong, 1);
    EXPECT_EQ(result.counters.right, 0);
  }
}

TEST_F(ArmedQuiz, ASecondClickOrOneDuringThePauseChangesNothing) {
  ASSERT_TRUE(quiz_.Answer(WrongSlot()).accepted);
  const Marks marks = quiz_.marks();
  // Stops one tick before the pause ends, because the last tick clears the marks that are compared
  // below.
  for (int tick = 0; tick < kPauseSeconds - 1; ++tick) {
    for (int slot = 1; slot <= kSlots; ++slot) EXPECT_FALSE(quiz_.Answer(slot).accepted);
    quiz_.PauseTick();
  }
  EXPECT_EQ(quiz_.marks(), marks);
  EXPECT_EQ(quiz_.counters().asked, 1);
  EXPECT_EQ(quiz_.counters().wrong, 1);
  EXPECT_EQ(quiz_.counters().right, 0);
  EXPECT_FALSE(quiz_.Tick().counted) << "the answer stopped the countdown";
}

TEST_F(ArmedQuiz, ASlotOutsideOneToFourIsNoAnswer) {
  EXPECT_FALSE(quiz_.Answer(0).accepted);
  // Slots run from 1 to 4, so 0 and 5 are the nearest numbers outside on either side.
  EXPECT_FALSE(quiz_.Answer(5).accepted);
  EXPECT_FALSE(quiz_.answered()) << "still waiting for a real answer";
  EXPECT_EQ(quiz_.counters().asked, 0);
}

// ---- The pause ----

TEST_F(ArmedQuiz, ThePauseLastsFiveTicksThenClearsTheMarksForTheNextQuestion) {
  EXPECT_FALSE(quiz_.PauseTick().counted) << "no pause while armed";
  quiz_.Answer(question_.correct_slot);
  // Runs the first four of the five ticks; none of them may ask for the next question or play an
  // effect.
  for (int tick = 1; tick < kPauseSeconds; ++tick) {
    const NamingQuiz::PauseResult pause = quiz_.PauseTick();
    EXPECT_TRUE(pause.counted);
    EXPECT_FALSE(pause.next_question) << "tick " << tick;
    EXPECT_EQ(pause.effect, 0);
  }
  const NamingQuiz::PauseResult last = quiz_.PauseTick();
  EXPECT_TRUE(last.next_question);
  EXPECT_EQ(last.effect, kNextQuestionEffect);
  EXPECT_EQ(quiz_.marks(), Marks{});
  EXPECT_TRUE(quiz_.answered()) << "until the next question is armed";
  EXPECT_FALSE(quiz_.PauseTick().counted);
  quiz_.NextQuestion(random_);
  quiz_.Arm();
  EXPECT_EQ(quiz_.seconds_left(), kSeconds) << "a fresh countdown";
  // The count of pause ticks must be back at 0, or the next pause would end too early.
  EXPECT_EQ(quiz_.pause_ticks(), 0);
}

// ---- The countdown ----

TEST_F(ArmedQuiz, TheCountdownShowsThirtyToZeroWithItsEffects) {
  std::vector<int> shown;
  std::vector<std::pair<int, int>> effects;  // (shown, effect)
  NamingQuiz::TickResult tick;
  while (!tick.timed_out) {
    // A tick shows the seconds left before it takes one away. The first shows 30 and leaves 29,
    // and the 31st shows 0 and is the time-out.
    tick = quiz_.Tick();
    ASSERT_TRUE(tick.counted);
    shown.push_back(tick.shown);
    if (tick.effect != 0) effects.push_back({tick.shown, tick.effect});
  }
  ASSERT_EQ(shown.size(), 31u) << "the time-out comes with the tick that shows 0";
  EXPECT_EQ(shown.front(), 30);
  EXPECT_EQ(shown.back(), 0);
  EXPECT_EQ(effects, (std::vector<std::pair<int, int>>{{8, kEightLeftEffect}, {2, kTwoLeftEffect}, {0, kTimeOutEffect}}));
}

TEST_F(ArmedQuiz, TheTimeOutCountsAWrongAnswerWithoutMarksOrPause) {
  const NamingQuiz::TickResult last = RunOut();
  EXPECT_EQ(last.counters.asked, 1);
  EXPECT_EQ(last.counters.wrong, 1);
  EXPECT_EQ(last.counters.right, 0);
  EXPECT_EQ(quiz_.marks(), Marks{});
  // A time-out goes straight back to setting up, so the caller has to ask for the next question
  // without waiting for a pause.
  EXPECT_EQ(quiz_.phase(), Phase::kSettingUp) << "the next question at once";
  EXPECT_FALSE(quiz_.PauseTick().counted);
  EXPECT_FALSE(quiz_.Tick().counted);
  EXPECT_FALSE(quiz_.Answer(question_.correct_slot).accepted) << "too late";
  // Called directly and not through a tick, to show that the method itself checks for an open
  // question and cannot count the same one twice.
  quiz_.TimeOut();
  EXPECT_EQ(quiz_.counters().asked, 1) << "a time-out outside a question counts nothing";
}

TEST_F(ArmedQuiz, AnAnswerOnTheLastSecondStillCounts) {
  // After these 30 ticks no seconds are left, but the question is still open until the tick that
  // shows 0.
  for (int tick = 0; tick < kSeconds; ++tick) quiz_.Tick();  // shows 30 .. 1
  EXPECT_EQ(quiz_.seconds_left(), 0);
  EXPECT_TRUE(quiz_.Answer(question_.correct_slot).right);
  EXPECT_FALSE(quiz_.Tick().counted) << "no time-out after the answer";
  EXPECT_EQ(quiz_.counters().wrong, 0);
}

TEST_F(ArmedQuiz, TheCountersRunOnForTheVisit) {
  quiz_.Answer(question_.correct_slot);
  // The loop needs no body: it ticks the pause away until the next question may be set up.
  while (!quiz_.PauseTick().next_question) {
  }
  question_ = quiz_.NextQuestion(random_);
  quiz_.Arm();
  quiz_.Answer(WrongSlot());
  while (!quiz_.PauseTick().next_question) {
  }
  question_ = quiz_.NextQuestion(random_);
  quiz_.Arm();
  const NamingQuiz::TickResult last = RunOut();
  // One right answer, one wrong answer and one time-out make 3 asked, with the time-out among the
  // 2 wrong.
  EXPECT_EQ(last.counters.asked, 3);
  EXPECT_EQ(last.counters.wrong, 2);
  EXPECT_EQ(last.counters.right, 1);
}

// ---- The answers' line break ----

int TenPerByte(std::string_view text) { return static_cast<int>(text.size()) * 10; }

TEST(NamingCaptions, AWideNameGivesUpWordsFromItsLeftEnd) {
  // At ten units a byte, 140 holds 14 bytes. The second name has 17 (170) and fits at 13 (130)
  // once "aaa " is gone. The third has 21 (210) and gives up three words, going through 180 and
  // 150 before it fits at 100. The words given up keep their order and their trailing blank on the
  // second line.
  const struct {
    const char* text;
    const char* caption;
    const char* why;
  } cases[] = {
      {"aaaaa bbbbbbbb", "aaaaa bbbbbbbb", "as wide as the label (140): it stays"},
      {"aaa bbbbb ccccccc", "bbbbb ccccccc\r\naaa ", "the rest is the name's beginning, in visual order its right end"},
      {"aa bb cccc dddddddddd", "dddddddddd\r\naa bb cccc ", "words go until the rest is narrower"},
      {"abcdefghijklmnopqrstu", "abcdefghijklmnopqrstu", "a name without a blank is not broken, however wide"},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapCaption(c.text, 140, TenPerByte), c.caption) << c.why;
}

// ---- The items and their names ----

std::string ItemsTable(int count, const std::function<QuizItem(int)>& item) {
  disc::TableWriter table;
  for (int i = 1; i <= count; ++i) {
    const QuizItem it = item(i);
    // The fields must be written in the order offset, length, picture number, the order in which
    // the items are read back.
    table.Record({it.offset, it.length, it.picture});
  }
  return table.Text();
}

// Item i is named "nNN" (three bytes), the names one after the other, pictures 101 on.
std::string Names() {
  std::string names;
  for (int i = 1; i <= kItemCount; ++i) {
    names += 'n';
    // The padding keeps all names at three bytes, so that item i starts at byte 3 * (i - 1).
    if (i < 10) names += '0';
    names += std::to_string(i);
  }
  return names;
}
// Matches the layout of Names: item 41 starts at byte 3 * 40 = 120 and has picture 141.
QuizItem PlainItem(int i) { return {3 * (i - 1), 3, 100 + i}; }

TEST(NamingItems, RecordsGiveEachItemsNameAndPicture) {
  const NamingContent naming(ReadQuizItems(content::NumberTable(kItemTable, ItemsTable(kItemCount, PlainItem))), Names());
  EXPECT_EQ(naming.AnswerText(1), "n01") << "the offset counts from 0";
  EXPECT_EQ(naming.AnswerText(96), "n96");
  EXPECT_EQ(naming.Picture(1), 101);
  EXPECT_EQ(naming.Picture(96), 196);
  // A name running past the end of the text gives what is there.
  const NamingContent long_last(ReadQuizItems(content::NumberTable(kItemTable, ItemsTable(kItemCount, [](int i) {
                                  QuizItem it = PlainItem(i);
                                  // Item 96 starts at byte 285 of 288, so of the 50 bytes asked
                                  // for only three are there.
                                  if (i == kItemCount) it.length = 50;
                                  return it;
                                }))),
                                Names());
  EXPECT_EQ(long_last.AnswerText(96), "n96");
}

TEST(NamingItems, AShortOrBadTableIsAContentErrorNamingTheTable) {
  // Replaces a single record and leaves the other 95 good. The changed records below keep their
  // proper offsets, such as 3 * 6 = 18 for item 7, so that one field alone is at fault.
  const auto with = [](int bad, QuizItem changed) {
    return ItemsTable(kItemCount, [=](int i) { return i == bad ? changed : PlainItem(i); });
  };
  std::string not_a_number = ItemsTable(kItemCount, PlainItem);
  not_a_number[24 * 10 + 3] = 'x';
  const struct {
    const char* what;
    std::string text;
    const char* cause;
  } cases[] = {
      {"95 items", ItemsTable(95, PlainItem), "holds 95 of the 96 items"},
      {"a name of length 0", with(7, {18, 0, 107}), "item 7"},
      {"picture number 0", with(8, {21, 3, 0}), "item 8: picture number 0"},
      {"picture number 10000", with(9, {24, 3, 10000}), "item 9: picture number 10000"},
      {"a field that is not a number", not_a_number, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ReadQuizItems(content::NumberTable(kItemTable, c.text));
      // Reached only if reading did not throw; without it, a table wrongly accepted would pass
      // unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const sys::ContentError& e) {
      EXPECT_EQ(e.file(), "data2\\data019");
      EXPECT_NE(e.cause().find(c.cause), std::string::npos) << e.cause();
    }
  }
}

TEST(NamingItems, ANameOutsideTheTextIsReportedWhenTheQuizIsRead) {
  const QuizItems items = ReadQuizItems(content::NumberTable(kItemTable, ItemsTable(kItemCount, PlainItem)));
  try {
    // The text is cut to 120 bytes, which holds 40 names. Item 41 starts exactly at the end and
    // has no byte left, which is an error, unlike a name that starts inside the text and runs past
    // its end.
    NamingContent(items, Names().substr(0, 3 * 40));
    ADD_FAILURE() << "no error";
  } catch (const sys::ContentError& e) {
    EXPECT_EQ(e.file(), "data2\\data019");
    EXPECT_NE(e.cause().find("item 41: no name at offset 120"), std::string::npos) << e.cause();
  }
}

TEST(NamingItems, LoadedFromTheDiscFolders) {
  testing::TempDir dir;
  content::ScratchLocation scratch;
  // The disc and the store are built anew on each call, so that a load depends on the files
  // present at that moment.
  const auto load = [&] {
    const sys::Disc disc({dir.path()});
    return LoadNamingContent(content::ContentStore(disc, scratch));
  };
  const auto fails_naming = [&](const char* file) {
    try {
      load();
      ADD_FAILURE() << "no error";
    } catch (const sys::ContentError& e) {
      EXPECT_EQ(e.file(), file);
    }
  };
  // The folder is still empty, yet the table is named and not the pack: the table is looked for
  // first. Once it is written, the next failure names the text pack.
  fails_naming("data2\\data019");
  dir.Write("data2/data019", ItemsTable(kItemCount, PlainItem));
  fails_naming("data1\\data016.dat");

  disc::PackWriter pack;
  std::string names = Names();
  std::vector<std::uint8_t> bytes(names.begin(), names.end());
  // A zero byte follows the names in the pack, one more than the 288 bytes the items use.
  bytes.push_back(0);
  pack.AddResource("date", "data020", bytes);
  std::filesystem::create_directories(dir / "data1");
  pack.WriteTo(dir / "data1" / "data016.dat");
  const NamingContent naming = load();
  EXPECT_EQ(naming.AnswerText(42), "n42");
  EXPECT_EQ(naming.Picture(42), 142);
}

}  // namespace
}  // namespace varendal::games::picture_naming
