/*
 * Keeps the state of the race and advances it one square per call, without timers or drawing of
 * its own. ThrowDie opens a move, ThrowStep walks it and may hand over to JumpStep, and EndMove
 * closes it. busy_ blocks new throws, while running_ tells which kind of tick is expected, so that
 * a stray one returns an empty Step.
 */
#include "games/dice_race/rules.h"

namespace varendal::games::dice_race {

DiceRace::ThrowStart DiceRace::Throw(sys::RandomSource& random) {
  if (busy_) return {};
  int die = 0;
  while (die < 1) die = random.Between(0, 6);  // a drawn 0 is drawn again
  return ThrowDie(die);
}

DiceRace::ThrowStart DiceRace::ThrowDie(int die) {
  if (busy_) return {};
  shown_ = 0;
  die_ = die;
  steps_ = 0;
  busy_ = true;
  running_ = Timer::kThrow;
  return {true, die};
}

void DiceRace::PassTurn(Step& step) {
  current_ = current_ == 1 ? 2 : 1;
  step.turn_passed = true;
}

void DiceRace::EndMove(Step& step) {
  // Read before PassTurn, because mover() follows current_ and would then give the other player's
  // token.
  const int mover_position = mover();
  PassTurn(step);
  busy_ = false;
  running_ = Timer::kNone;
  step.clear_die = true;
  die_ = 0;
  step.next = Timer::kNone;
  if (mover_position != kSquares) return;
  game_over_ = true;
  busy_ = true;  // every later throw only beeps
  step.message = p1_ == kSquares ? kPlayer1WonMessage : kPlayer2WonMessage;
}

DiceRace::Step DiceRace::ThrowStep() {
  Step step;
  if (running_ != Timer::kThrow) return step;  // a tick left over after a new game
  // Tested only on the first tick, before the token moves: from 97 a 3 reaches 100 and is played,
  // a 4 would make 101 and is lost.
  if (steps_ == 0 && mover() + die_ > kSquares) {
    PassTurn(step);
    step.beep = true;
    step.effect = kOvershootEffect;
    busy_ = false;
    running_ = Timer::kNone;
    return step;
  }
  ++steps_;
  const int square = ++mover();
  step.player = current_;
  step.square = square;
  step.beep = true;
  if (steps_ < die_) {
    step.next = Timer::kThrow;
    return step;
  }
  // Only the square of the last step counts; jumps on squares passed on the way are ignored.
  if (!board_.has_jump(square)) {
    EndMove(step);
    return step;
  }
  jump_path_ = board_.path(square);
  jump_index_ = 0;
  // The jump's arrow is drawn now, and goes as a hovered square's does.
  shown_ = square;
  step.effect = board_.target(square) > square ? kJumpUpEffect : kJumpDownEffect;
  step.jump_from = square;
  running_ = Timer::kJump;
  step.next = Timer::kJump;
  return step;
}

DiceRace::Step DiceRace::JumpStep() {
  Step step;
  if (running_ != Timer::kJump) return step;
  const int square = jump_path_.at(jump_index_++);
  mover() = square;
  step.player = current_;
  step.square = square;
  step.beep = true;
  if (jump_index_ < jump_path_.size()) {
    step.next = Timer::kJump;
    return step;
  }
  // A jump that ends on square 100 wins at once, as a plain move onto it does.
  EndMove(step);
  return step;
}

// shown_ is kept, so that an arrow still on the screen is hidden by the next ClearJump.
void DiceRace::NewGame() {
  p1_ = 1;
  p2_ = 1;
  current_ = 1;
  die_ = 0;
  steps_ = 0;
  jump_path_.clear();
  jump_index_ = 0;
  busy_ = false;
  game_over_ = false;
  running_ = Timer::kNone;
}

std::optional<JumpArrow> DiceRace::ShowJump(int square) {
  if (busy_ || square == shown_) return std::nullopt;
  shown_ = square;
  if (!board_.has_jump(square)) return JumpArrow{};
  return ArrowBetween(square, board_.target(square));
}

bool DiceRace::ClearJump() {
  if (busy_ || shown_ == 0) return false;
  shown_ = 0;
  return true;
}

}  // namespace varendal::games::dice_race
