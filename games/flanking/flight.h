#pragma once

#include "platform/gfx/rect.h"

namespace varendal::games::flanking {

// The flight of a placed piece from the player's stock to its square, in steps of 5 pixels.
// Along the longer way (across, when the stocks lie farther to the side than above or below
// the square) the piece steps at every repetition; along the shorter way at every n-th, n
// being the longer distance divided by the shorter (whole numbers), so that it runs
// roughly straight. On each way it steps until it has reached the square's edge (or passed
// it by less than a step). There are as many repetitions as pixels along the longer way;
// once the piece has arrived on both ways the rest move nothing.
class Flight {
 public:
  Flight(gfx::Point from, gfx::Point to);

  gfx::Point at() const { return at_; }
  int repetitions() const { return repetitions_; }
  int done() const { return done_; }
  // Whether no repetition left would move the piece.
  bool arrived() const { return !Moves(to_.x - at_.x, dx_) && !Moves(to_.y - at_.y, dy_); }
  bool finished() const { return done_ >= repetitions_; }

  // The next repetition; returns whether the piece moved.
  bool Step();

 private:
  static constexpr int kStep = 5;
  // Whether a way still to go lies ahead in the direction of the whole way.
  static bool Moves(int to_go, int whole) { return whole > 0 ? to_go > 0 : whole < 0 && to_go < 0; }
  // Every `every`-th repetition (0: never) steps along a way.
  static int Every(int longer, int shorter) { return shorter == 0 ? 0 : longer / shorter; }

  gfx::Point at_;
  gfx::Point to_;
  int dx_;  // the whole way, to - from
  int dy_;
  int repetitions_;
  int every_x_;
  int every_y_;
  int done_ = 0;
};

}  // namespace varendal::games::flanking
