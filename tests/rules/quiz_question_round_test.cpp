/*
 * Drives a quiz round by hand, one call per second, and compares the stored scores, the board and
 * the returned events. A question ends through an answer followed by four feedback ticks, through
 * a skip, or through the countdown running out, and then the next record comes up. The round
 * writes its counts into the CompetitionState it was given, so the tests prepare that state before
 * building the round and read it back afterwards. With two players the same steps also pass the
 * turn to the other player.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "competition/competition_state.h"
#include "competition/quiz/question_round.h"
#include "competition/quiz/question_set.h"
#include "tools/disc/table_writer.h"

// The counting of a quiz round: countdown, answers, skips, time-outs, the blocks of ten and
// the film offer, for one player and for two who take turns.
namespace varendal::competition {
namespace {

// `count` questions without texts; question r's right answer is r mod 3 + 1.
QuestionSet Questions(int count) {
  disc::TableWriter table;
  // Only the last of the nine numbers differs between records: it is the right button, so records
  // 0, 1, 2, 3 have the answers 1, 2, 3, 1.
  for (int r = 0; r < count; ++r) table.Record({0, 0, 0, 0, 0, 0, 0, 0, r % 3 + 1});
  return QuestionSet(content::NumberTable("data2\\data034", table.Text()), "");
}

// Supplies a one-player state for room 2, difficulty 1 and film series 1, with a set of 40
// questions and a seeded random source.
class QuestionRoundTest : public ::testing::Test {
 protected:
  QuestionRoundTest() {
    state.QuizRoom = 2;
    state.Difficulty = 1;
    state.FilmSeries = 1;
  }
  // The indexes are room and difficulty and must match the constructor above. The reference lets a
  // test set the counts before a round and see what the round wrote.
  RoomScore& score() { return state.Scores.single(2, 1); }
  // Moves on to the next of the three buttons: 1 gives 2, 2 gives 3 and 3 gives 1, so the result
  // is a valid button and never the right one.
  static int WrongButton(const QuestionRound& round) { return round.correct_answer() % 3 + 1; }
  // The fourth tick is the one that counts the question and brings the next, so fewer would leave
  // the round locked.
  static void WaitOutFeedback(QuestionRound& round) {
    for (int i = 0; i < 4; ++i) round.FeedbackTick();
  }

  CompetitionState state;
  QuestionSet set = Questions(40);
  sys::RandomSource random{5};
};

TEST_F(QuestionRoundTest, TheCountdownWarnsAt5EndsAt0AndTimesOutBelow) {
  QuestionRound round(state, set, random);
  EXPECT_EQ(round.time_left(), 30);
  const int first = round.record();
  // The round starts at 30 and each tick takes a second before the event is chosen, so the first
  // pass leaves 29 and the thirtieth leaves 0.
  for (int second = 29; second >= 0; --second) {
    const CountdownEvent event = round.Tick();
    EXPECT_EQ(event, second == 5 ? CountdownEvent::kFiveSecondsLeft
                     : second == 0 ? CountdownEvent::kTimeUp
                                   : CountdownEvent::kNone)
        << second;
    // Three seconds have passed here and the bar is 18 wide; it is back at 0 once the next
    // question starts.
    if (second == 27) {
      EXPECT_EQ(round.ProgressWidth(), 18);
    }
  }
  EXPECT_EQ(score(), RoomScore{}) << "0 seconds left is still the question's time";
  // The 31st tick goes below 0, and only now is the question counted as wrong.
  EXPECT_EQ(round.Tick(), CountdownEvent::kTimedOut);
  // The fields are answered, correct, wrong and question number. BoardNumbers holds the first
  // three.
  EXPECT_EQ(score(), (RoomScore{1, 0, 1, 1}));
  EXPECT_EQ(round.board(), (BoardNumbers{1, 0, 1}));
  EXPECT_EQ(round.time_left(), 30);
  EXPECT_EQ(round.ProgressWidth(), 0);
  EXPECT_NE(round.record(), first);
  EXPECT_FALSE(round.answer_lock());
}

TEST_F(QuestionRoundTest, AnAnswerLocksTheRoundForFourSecondsThenTheNextQuestionComes) {
  QuestionRound round(state, set, random);
  round.Tick();
  const int asked = round.record();
  const AnswerOutcome outcome = round.Answer(round.correct_answer());
  EXPECT_TRUE(outcome.accepted);
  EXPECT_TRUE(outcome.correct);
  EXPECT_EQ(outcome.clicked, outcome.right_answer);
  EXPECT_EQ(round.board(), (BoardNumbers{1, 1, 0})) << "answered + 1 while the answer is shown";
  // The correct count is stored at once, but answered and the question number wait for the end of
  // the feedback. The board already shows 1 answered, so the two differ for these four seconds.
  EXPECT_EQ(score(), (RoomScore{0, 1, 0, 0}));

  // While the answer is shown nothing else counts and the countdown stands.
  EXPECT_FALSE(round.Answer(1).accepted);
  EXPECT_FALSE(round.Skip());
  EXPECT_FALSE(round.CanLeave());
  EXPECT_EQ(round.Tick(), CountdownEvent::kNone);
  EXPECT_EQ(round.time_left(), 29);
  EXPECT_EQ(round.record(), asked);

  EXPECT_FALSE(round.FeedbackTick());
  EXPECT_FALSE(round.FeedbackTick());
  EXPECT_FALSE(round.FeedbackTick());
  // The fourth tick returns true: it stores the answered count and the number, releases the lock
  // and loads the next question.
  EXPECT_TRUE(round.FeedbackTick());
  EXPECT_EQ(score(), (RoomScore{1, 1, 0, 1}));
  EXPECT_EQ(round.board(), (BoardNumbers{1, 1, 0}));
  EXPECT_EQ(round.time_left(), 30);
  EXPECT_TRUE(round.CanLeave());
  EXPECT_NE(round.record(), asked);
}

TEST_F(QuestionRoundTest, AWrongAnswerNamesTheRightButtonAndASkipCountsWrongAtOnce) {
  QuestionRound round(state, set, random);
  const int right = round.correct_answer();
  const AnswerOutcome outcome = round.Answer(WrongButton(round));
  EXPECT_FALSE(outcome.correct);
  EXPECT_EQ(outcome.right_answer, right);
  EXPECT_NE(outcome.clicked, right);
  EXPECT_EQ(round.board(), (BoardNumbers{1, 0, 1}));
  WaitOutFeedback(round);

  // Takes the countdown to 25, so that the 30 expected below proves the skip restarted it.
  for (int i = 0; i < 5; ++i) round.Tick();
  EXPECT_TRUE(round.Skip());
  // One wrong answer plus one skip, both counted as wrong, and no feedback ticks were needed after
  // the skip.
  EXPECT_EQ(score(), (RoomScore{2, 0, 2, 2}));
  EXPECT_EQ(round.time_left(), 30);
  EXPECT_FALSE(round.answer_lock());
}

TEST_F(QuestionRoundTest, NoQuestionRepeatsUntilTheSetWasAskedAndCountsGoOnFromAnEarlierVisit) {
  // Stands for an earlier visit to the room; the new round must add to these counts and not reset
  // them.
  score() = RoomScore{5, 3, 2, 5};
  QuestionRound round(state, set, random);
  EXPECT_EQ(round.board(), (BoardNumbers{5, 3, 2}));
  EXPECT_EQ(round.question_number(), 5);
  std::set<int> asked;
  // Forty skips on a set of 40 records: the set of asked records reaches size 40 only if none came
  // twice. The answered count goes from 5 to 45.
  for (int i = 0; i < 40; ++i) {
    asked.insert(round.record());
    round.Skip();
  }
  EXPECT_EQ(asked.size(), 40u);
  EXPECT_EQ(score().answered, 45);
}

enum class Resolve { kRight, kWrong, kSkip, kTimeout };

// Brings the round to its next question in the chosen way, including the feedback ticks after an
// answer. The outcome is filled in for answers only. The round must not be showing an answer when
// this is called: Tick then returns kNone without counting down, and the time-out loop would not
// end.
void ResolveQuestion(QuestionRound& round, Resolve how, AnswerOutcome* outcome = nullptr) {
  switch (how) {
    case Resolve::kRight:
    case Resolve::kWrong: {
      const int button = how == Resolve::kRight ? round.correct_answer() : round.correct_answer() % 3 + 1;
      const AnswerOutcome result = round.Answer(button);
      if (outcome) *outcome = result;
      for (int i = 0; i < 4; ++i) round.FeedbackTick();
      break;
    }
    case Resolve::kSkip:
      round.Skip();
      break;
    case Resolve::kTimeout:
      while (round.Tick() != CountdownEvent::kTimedOut) {
      }
      break;
  }
}

TEST_F(QuestionRoundTest, ATimeOutOfOnePlayerBringingTheNumberTo348WrapsItTo0) {
  constexpr RoundPlayers kOne = RoundPlayers::kOne;
  // The wrap is tied to the exact value: 347 + 1 = 348 becomes 0, while 348 + 1 = 349 stays. A
  // skip, an answer or a second player keeps 348.
  const struct {
    int before;
    Resolve how;
    RoundPlayers players;
    int after;
  } cases[] = {
      {347, Resolve::kTimeout, kOne, 0},   {346, Resolve::kTimeout, kOne, 347}, {348, Resolve::kTimeout, kOne, 349},
      {347, Resolve::kSkip, kOne, 348},    {347, Resolve::kRight, kOne, 348},   {347, Resolve::kWrong, kOne, 348},
      {347, Resolve::kTimeout, RoundPlayers::kTwo, 348},
  };
  for (const auto& c : cases) {
    CompetitionState fresh = state;
    // The two-player counters are indexed by player, room and difficulty. Player 1 has the first
    // turn, so theirs are the ones to change.
    RoomScore& counted = c.players == kOne ? fresh.Scores.single(2, 1) : fresh.Scores.pair(1, 2, 1);
    counted = RoomScore{400, 0, 400, c.before};
    QuestionRound round(fresh, set, random, c.players);
    ResolveQuestion(round, c.how);
    EXPECT_EQ(counted.question_number, c.after) << c.before << " " << static_cast<int>(c.how);
    EXPECT_EQ(counted.answered, 401) << "the answered count does not wrap";
  }
}

// The counts are those stored before the answer under test, so 10 answered means that the eleventh
// question is being answered.
struct BlockCase {
  int answered, correct, blocks_before;
  int film_series, film_counter;
  Resolve how;
  bool block_counted, offer;
  const char* why;
};

TEST_F(QuestionRoundTest, AnAnswerAfterTenResolvedCountsABlockAndOffersAFilmWhenEarned) {
  // An offer needs 8 correct per block, the current answer included: 7 + 1 = 8 is enough for the
  // first block and 15 + 1 = 16 for two. It also needs a film left in the series, so a counter of
  // 25 passes in series 1 and 26 does not.
  const BlockCase cases[] = {
      {10, 7, 0, 1, 0, Resolve::kRight, true, true, "8 correct in the first block"},
      {10, 6, 0, 1, 0, Resolve::kRight, true, false, "7 correct are too few"},
      {10, 8, 0, 1, 0, Resolve::kWrong, true, true, "a wrong answer ends a block too"},
      {9, 9, 0, 1, 0, Resolve::kRight, false, false, "not a multiple of ten"},
      {0, 0, 0, 1, 0, Resolve::kRight, false, false, "zero is no block"},
      {20, 15, 1, 1, 0, Resolve::kRight, true, true, "16 for two blocks"},
      {20, 14, 1, 1, 0, Resolve::kRight, true, false, "15 for two blocks are too few"},
      {10, 9, 0, 1, 25, Resolve::kRight, true, true, "film 26 of series 1 left"},
      {10, 9, 0, 1, 26, Resolve::kRight, true, false, "series 1 has 26 films"},
      {10, 9, 0, 3, 26, Resolve::kRight, true, true, "hard uses series 2, which has 27"},
      {10, 9, 0, 2, 27, Resolve::kRight, true, false, "series 2 has 27 films"},
      {10, 9, 0, 0, 0, Resolve::kRight, false, false, "no film series chosen"},
  };
  for (const BlockCase& c : cases) {
    CompetitionState fresh;
    fresh.QuizRoom = 2;
    fresh.Difficulty = 1;
    fresh.FilmSeries = c.film_series;
    // Picks the counters to look at: series 1 for 1, series 2 for the rest. With 0 chosen, neither
    // series may gain a block.
    const int series = c.film_series == 1 ? 1 : 2;
    fresh.FilmCounter[static_cast<std::size_t>(series - 1)][0] = c.film_counter;
    fresh.Scores.single(2, 1) = RoomScore{c.answered, c.correct, c.answered - c.correct, 0};
    fresh.Scores.single_blocks(series, 2) = c.blocks_before;
    QuestionRound round(fresh, set, random);
    // No feedback ticks follow, since the block and the offer are already settled when the answer
    // is given.
    const AnswerOutcome outcome = round.Answer(c.how == Resolve::kRight ? round.correct_answer() : WrongButton(round));
    EXPECT_EQ(outcome.block_counted, c.block_counted) << c.why;
    EXPECT_EQ(outcome.offer_film, c.offer) << c.why;
    EXPECT_EQ(fresh.Scores.single_blocks(series, 2), c.blocks_before + (c.block_counted ? 1 : 0)) << c.why;
    // 3 - series turns 1 into 2 and 2 into 1.
    EXPECT_EQ(fresh.Scores.single_blocks(3 - series, 2), 0) << c.why << ": the other series";
    EXPECT_EQ(fresh.FilmSlot, 0);
    EXPECT_EQ(fresh.FilmCounter[static_cast<std::size_t>(series - 1)][0], c.film_counter) << "the prompt counts films";
  }
}

TEST_F(QuestionRoundTest, ASkipOrTimeOutAfterTenCountsTheBlockOfTheSeriesWithoutAnOffer) {
  for (const Resolve how : {Resolve::kSkip, Resolve::kTimeout}) {
    CompetitionState fresh;
    fresh.QuizRoom = 6;
    fresh.Difficulty = 2;
    fresh.FilmSeries = 2;
    // Ten correct out of ten would earn a film after an answer, but here only the block is
    // counted.
    fresh.Scores.single(6, 2) = RoomScore{10, 10, 0, 10};
    QuestionRound round(fresh, set, random);
    ResolveQuestion(round, how);
    EXPECT_EQ(fresh.Scores.single_blocks(2, 6), 1);
    EXPECT_EQ(fresh.Scores.single_blocks(1, 6), 0);
    EXPECT_EQ(fresh.Scores.single(6, 2), (RoomScore{11, 10, 1, 11}));
    // Now 11 are stored, which is not a multiple of ten, so the block count stays at 1.
    ResolveQuestion(round, how);
    EXPECT_EQ(fresh.Scores.single_blocks(2, 6), 1) << "11 resolved before is no block";
  }
}

class TwoPlayerRoundTest : public QuestionRoundTest {
 protected:
  // Room 2 and difficulty 1 as in the base fixture; the player is 1 or 2.
  RoomScore& score_of(int player) { return state.Scores.pair(player, 2, 1); }
};

TEST_F(TwoPlayerRoundTest, PlayersTakeTurnsWhateverHappenedToTheFirstQuestion) {
  for (const Resolve how : {Resolve::kRight, Resolve::kWrong, Resolve::kSkip, Resolve::kTimeout}) {
    // Each way of ending a question starts from a copy without counts, so player 1 begins again
    // with zeros.
    CompetitionState fresh = state;
    QuestionRound round(fresh, set, random, RoundPlayers::kTwo);
    EXPECT_EQ(round.current_player(), 1);
    ResolveQuestion(round, how);
    EXPECT_EQ(round.current_player(), 2);
    EXPECT_EQ(fresh.Scores.pair(1, 2, 1).answered, 1);
    EXPECT_EQ(fresh.Scores.pair(1, 2, 1).question_number, 1);
    EXPECT_EQ(fresh.Scores.pair(2, 2, 1), RoomScore{});
    EXPECT_EQ(fresh.Scores.single(2, 1), RoomScore{}) << "the one-player counters stay";
    EXPECT_EQ(round.board(), BoardNumbers{}) << "the board shows player 2's counts";
    // A second question, whatever ended the first, hands the turn back to player 1.
    ResolveQuestion(round, Resolve::kSkip);
    EXPECT_EQ(round.current_player(), 1);
  }
}

TEST_F(TwoPlayerRoundTest, EachPlayerHasTheirOwnCountsBlocksAndFilmCounter) {
  score_of(1) = RoomScore{10, 10, 0, 10};
  score_of(2) = RoomScore{10, 7, 3, 347};
  // The first index is the series less one, the second the slot: 0 for a single player, 1 and 2
  // for the players of a pair.
  state.FilmCounter[0][1] = 26;  // player 1 has seen every film of series 1
  QuestionRound round(state, set, random, RoundPlayers::kTwo);

  AnswerOutcome first;
  ResolveQuestion(round, Resolve::kRight, &first);
  EXPECT_TRUE(first.block_counted);
  EXPECT_FALSE(first.offer_film) << "player 1's films are used up";
  // The slot names the player who just answered, even without an offer and although the turn has
  // already passed on.
  EXPECT_EQ(state.FilmSlot, 1);

  EXPECT_EQ(round.current_player(), 2);
  EXPECT_EQ(round.question_number(), 347);
  const AnswerOutcome second = round.Answer(round.correct_answer());
  // Player 2 comes to 7 + 1 = 8 correct, just enough for the first block.
  EXPECT_EQ(round.board(), (BoardNumbers{11, 8, 3}));
  EXPECT_TRUE(second.block_counted);
  EXPECT_TRUE(second.offer_film) << "player 2 earned film 1";
  EXPECT_EQ(state.FilmSlot, 2);
  // The indexes are player, series and room. Both players get a block of their own and the
  // one-player count stays at 0.
  EXPECT_EQ(state.Scores.pair_blocks(1, 1, 2), 1);
  EXPECT_EQ(state.Scores.pair_blocks(2, 1, 2), 1);
  EXPECT_EQ(state.Scores.single_blocks(1, 2), 0);
  WaitOutFeedback(round);
  EXPECT_EQ(score_of(2).question_number, 348) << "the two-player number does not wrap";
}

}  // namespace
}  // namespace varendal::competition
