/*
 * Runs the counting of a quiz round. A question ends in one of two ways: Answer locks the round
 * and counts the result, and NextQuestion moves on after the feedback wait; or Skip or a time-out
 * in Tick counts it wrong and moves on at once. Both paths count blocks with CountBlock before
 * AdvanceQuestion raises the answered count and passes the turn, and that order decides whose
 * counters change.
 */
#include "competition/quiz/question_round.h"

#include "competition/quiz/film_rules.h"

namespace varendal::competition {
namespace {

// On a time-out the one-player question number goes back to 0 when it reaches this.
constexpr int kQuestionNumberWrap = 348;
constexpr int kBlockLength = 10;
// The threshold grows with the blocks counted: after two blocks a film needs 16 correct answers in
// all.
constexpr int kCorrectPerBlockForFilm = 8;
constexpr int kFeedbackSeconds = 4;
constexpr int kWarningSeconds = 5;
constexpr int kProgressPixelsPerSecond = 6;

}  // namespace

QuestionRound::QuestionRound(CompetitionState& state, const QuestionSet& set, sys::RandomSource& random,
                             RoundPlayers players)
    : state_(state),
      set_(set),
      random_(random),
      players_(players),
      pool_(set.count()),
      current_player_(players == RoundPlayers::kTwo ? 1 : 0),
      time_left_(state.QuestionSeconds) {
  record_ = ChooseQuestion(pool_, random_, state_.QuizRoom, state_.Difficulty);
}

RoomScore& QuestionRound::Score() {
  if (players_ == RoundPlayers::kTwo) return state_.Scores.pair(current_player_, state_.QuizRoom, state_.Difficulty);
  return state_.Scores.single(state_.QuizRoom, state_.Difficulty);
}

// The cast only reuses the lookup above; the counters live in the referenced state, not in this
// object.
const RoomScore& QuestionRound::Score() const { return const_cast<QuestionRound*>(this)->Score(); }

int& QuestionRound::Blocks(int series) {
  if (players_ == RoundPlayers::kTwo) return state_.Scores.pair_blocks(current_player_, series, state_.QuizRoom);
  return state_.Scores.single_blocks(series, state_.QuizRoom);
}

int QuestionRound::question_number() const { return Score().question_number; }

BoardNumbers QuestionRound::board() const {
  const RoomScore& score = Score();
  // Answer has already raised correct or wrong, but the answered count rises only in NextQuestion;
  // the 1 bridges that gap.
  return BoardNumbers{score.answered + (answer_lock_ ? 1 : 0), score.correct, score.wrong};
}

int QuestionRound::ProgressWidth() const { return kProgressPixelsPerSecond * (state_.QuestionSeconds - time_left_); }

CountdownEvent QuestionRound::Tick() {
  if (answer_lock_) return CountdownEvent::kNone;
  --time_left_;
  if (time_left_ == kWarningSeconds) return CountdownEvent::kFiveSecondsLeft;
  if (time_left_ == 0) return CountdownEvent::kTimeUp;
  // At 0 the question is still open, and it is resolved one tick later. With 20 seconds the
  // warning comes on tick 15, time-up on tick 20 and the time-out on tick 21.
  if (time_left_ < 0) {
    ResolveUnanswered(Advance::kTimedOut);
    return CountdownEvent::kTimedOut;
  }
  return CountdownEvent::kNone;
}

AnswerOutcome QuestionRound::Answer(int button) {
  if (answer_lock_) return {};
  answer_lock_ = true;
  feedback_ticks_ = 0;
  AnswerOutcome outcome;
  outcome.accepted = true;
  outcome.clicked = button;
  outcome.right_answer = correct_answer();
  outcome.correct = button == outcome.right_answer;
  RoomScore& score = Score();
  ++(outcome.correct ? score.correct : score.wrong);
  // The film counters of a player of two are that player's.
  state_.FilmSlot = current_player_;
  // The new block must be counted before the film test, which multiplies by the block count. When
  // no block was counted, the test stops before it would use series 0 as an index.
  const int series = CountBlock();
  outcome.block_counted = series != 0;
  outcome.offer_film = outcome.block_counted && score.correct >= kCorrectPerBlockForFilm * Blocks(series) &&
                       state_.FilmCounter.at(static_cast<std::size_t>(series - 1))
                               .at(static_cast<std::size_t>(state_.FilmSlot)) < FilmCount(series);
  return outcome;
}

bool QuestionRound::Skip() {
  if (answer_lock_) return false;
  ResolveUnanswered(Advance::kOther);
  return true;
}

bool QuestionRound::FeedbackTick() {
  if (!answer_lock_) return false;
  if (++feedback_ticks_ < kFeedbackSeconds) return false;
  NextQuestion();
  return true;
}

void QuestionRound::NextQuestion() {
  time_left_ = state_.QuestionSeconds;
  AdvanceQuestion(Advance::kOther);
  answer_lock_ = false;
  feedback_ticks_ = 0;
}

void QuestionRound::ResolveUnanswered(Advance advance) {
  time_left_ = state_.QuestionSeconds;
  // Counted before AdvanceQuestion, which may pass the turn and so change whose score this is. The
  // series returned by CountBlock is dropped: a skip or time-out offers no film.
  ++Score().wrong;
  CountBlock();
  AdvanceQuestion(advance);
}

int QuestionRound::CountBlock() {
  // The question being resolved is not yet in this count, so a value of 10 is seen while the
  // eleventh question is resolved.
  const int answered = Score().answered;
  const int series = FilmSeriesOf(state_.FilmSeries);
  if (series == 0 || answered <= 0 || answered % kBlockLength != 0) return 0;
  ++Blocks(series);
  return series;
}

void QuestionRound::AdvanceQuestion(Advance advance) {
  record_ = ChooseQuestion(pool_, random_, state_.QuizRoom, state_.Difficulty);
  RoomScore& score = Score();
  ++score.question_number;
  ++score.answered;
  // Only a time-out of one player wraps the number; a skip or an answer runs on past it.
  if (players_ == RoundPlayers::kOne && advance == Advance::kTimedOut && score.question_number == kQuestionNumberWrap) {
    score.question_number = 0;
  }
  // Swaps 1 and 2. It comes last so that the counts above go to the player whose question it was.
  if (players_ == RoundPlayers::kTwo) current_player_ = 3 - current_player_;
}

}  // namespace varendal::competition
