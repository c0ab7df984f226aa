#pragma once

#include "competition/competition_state.h"
#include "competition/quiz/question_pool.h"
#include "competition/quiz/question_set.h"
#include "competition/score_sheet.h"
#include "platform/sys/random_source.h"

namespace varendal::competition {

// Who plays a round: one player, counted in the one-player counters, or two who take turns
// question by question, each counted in their own.
enum class RoundPlayers { kOne, kTwo };

// What a second of the countdown brought; the screen plays the effects.
enum class CountdownEvent {
  kNone,
  kFiveSecondsLeft,  // effect 4
  kTimeUp,           // 0 seconds left: effect 5
  kTimedOut,         // below 0: counted wrong, the next question is chosen (and the turn passed)
};

// The three numbers of the score board: answered, correct, wrong.
struct BoardNumbers {
  int answered = 0;
  int correct = 0;
  int wrong = 0;
  friend bool operator==(const BoardNumbers&, const BoardNumbers&) = default;
};

// What an answer click did.
struct AnswerOutcome {
  bool accepted = false;  // false while an answer is being shown: nothing happened
  bool correct = false;
  int clicked = 0;       // the button clicked, 1 to 3
  int right_answer = 0;  // the button of the correct answer
  bool block_counted = false;
  // The counters call for a reward film: a block of ten ended with at least 8 correct
  // answers per counted block and films left in the series. Whether films can be played is
  // the screen's question.
  bool offer_film = false;
};

// The counting of a quiz round in one room at one difficulty over the competition's score
// sheet: the question pool, the countdown, answers, skips and time-outs, the blocks of ten
// and the film-offer decision. It lives as long as its screen; the counters it changes live
// in `state`. Effects, looks and animations are the screen's.
class QuestionRound {
 public:
  // The pool filled with the records of `set` and the first question chosen; the time left
  // is the state's QuestionSeconds; player 1 begins when two play. `set`, `state` and
  // `random` must outlive the round.
  QuestionRound(CompetitionState& state, const QuestionSet& set, sys::RandomSource& random,
                RoundPlayers players = RoundPlayers::kOne);

  RoundPlayers players() const { return players_; }
  // 0 when one plays; else 1 or 2, whose turn it is.
  int current_player() const { return current_player_; }
  // The record of the question asked now, and its correct answer.
  int record() const { return record_; }
  int correct_answer() const { return set_.CorrectAnswer(record_); }
  const QuestionPool& pool() const { return pool_; }
  int time_left() const { return time_left_; }
  // Set while an answer is shown: answers, skip and leaving are refused, the countdown stands.
  bool answer_lock() const { return answer_lock_; }
  // The current player's running question number; the question line shows it + 1. When one
  // plays, a time-out that brings it to 348 sets it back to 0; a skip or an answer lets it
  // run on, and with two it never wraps.
  int question_number() const;
  // The score board: the current player's answered count (+ 1 while an answer is shown),
  // correct and wrong counts.
  BoardNumbers board() const;
  // The width of the progress bar: 6 pixels per second gone.
  int ProgressWidth() const;
  bool CanLeave() const { return !answer_lock_; }

  // One second of the countdown; nothing while an answer is shown.
  CountdownEvent Tick();
  // Answer `button` (1 to 3). Locks the round until NextQuestion.
  AnswerOutcome Answer(int button);
  // Skip the question: counted wrong, the next question chosen. False (nothing done) while
  // an answer is shown.
  bool Skip();
  // One second of the feedback wait after an answer; on the fourth, NextQuestion runs and
  // this returns true.
  bool FeedbackTick();
  // The end of the feedback wait: the next question, the countdown full again, the lock off.
  void NextQuestion();

 private:
  RoomScore& Score();
  const RoomScore& Score() const;
  int& Blocks(int series);
  enum class Advance { kTimedOut, kOther };
  // Skip and time-out: counted wrong, a block counted, the next question.
  void ResolveUnanswered(Advance advance);
  // A block of ten when the resolved count is a positive multiple of 10; returns its series
  // (0 when none was counted).
  int CountBlock();
  // The next question, the question number and answered count + 1, the turn passed.
  void AdvanceQuestion(Advance advance);

  CompetitionState& state_;
  const QuestionSet& set_;
  sys::RandomSource& random_;
  RoundPlayers players_;
  QuestionPool pool_;
  int current_player_;
  int record_ = 0;
  int time_left_;
  bool answer_lock_ = false;
  int feedback_ticks_ = 0;
};

}  // namespace varendal::competition
