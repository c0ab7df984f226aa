#include "games/flanking/flight.h"

#include <cstdlib>

namespace varendal::games::flanking {

Flight::Flight(gfx::Point from, gfx::Point to) : at_(from), to_(to), dx_(to.x - from.x), dy_(to.y - from.y) {
  const int across = std::abs(dx_), down = std::abs(dy_);
  if (down < across) {
    repetitions_ = across;
    every_x_ = 1;
    every_y_ = Every(across, down);
  } else {
    // A piece straight above or below its square (no way across) steps only up or down.
    repetitions_ = down;
    every_y_ = down == 0 ? 0 : 1;
    every_x_ = Every(down, across);
  }
}

bool Flight::Step() {
  if (finished()) return false;
  ++done_;
  bool moved = false;
  if (every_x_ && done_ % every_x_ == 0 && Moves(to_.x - at_.x, dx_)) {
    at_.x += dx_ > 0 ? kStep : -kStep;
    moved = true;
  }
  if (every_y_ && done_ % every_y_ == 0 && Moves(to_.y - at_.y, dy_)) {
    at_.y += dy_ > 0 ? kStep : -kStep;
    moved = true;
  }
  return moved;
}

}  // namespace varendal::games::flanking
