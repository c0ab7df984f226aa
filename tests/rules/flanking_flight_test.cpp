#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "games/flanking/flight.h"

namespace varendal::games::flanking {
namespace {

std::string At(gfx::Point p) {
  std::string at = std::to_string(p.x);
  at += ',';
  at += std::to_string(p.y);
  return at;
}

// The places after each repetition that moved the piece.
std::vector<gfx::Point> Path(Flight& flight) {
  std::vector<gfx::Point> path;
  while (!flight.finished()) {
    if (flight.Step()) path.push_back(flight.at());
  }
  return path;
}

TEST(FlankingFlight, AcrossFirstTheShorterWayEveryNthRepetition) {
  // From player 1's stock to square 1: 423 across, 199 up; a step up every 2nd repetition.
  Flight flight({424, 200}, {1, 1});
  EXPECT_EQ(flight.repetitions(), 423);
  const std::vector<gfx::Point> path = Path(flight);
  ASSERT_EQ(path.size(), 85u) << "85 steps left; the 40 steps up come with the first 80";
  EXPECT_EQ(At(path[0]), "419,200");
  EXPECT_EQ(At(path[1]), "414,195");
  EXPECT_EQ(At(path[79]), "24,0");
  EXPECT_EQ(At(path[80]), "19,0");
  // It stops once it has reached the square's edge, past it by less than a step.
  EXPECT_EQ(At(path.back()), "-1,0");
}

TEST(FlankingFlight, DownFirstWhenTheWayDownIsLonger) {
  Flight flight({423, 24}, {401, 351});  // 22 across, 327 down: left every 14th repetition
  EXPECT_EQ(flight.repetitions(), 327);
  const std::vector<gfx::Point> path = Path(flight);
  ASSERT_EQ(path.size(), 67u) << "66 steps down, and the last of 5 steps across alone";
  EXPECT_EQ(At(path[12]), "423,89");
  EXPECT_EQ(At(path[13]), "418,94");
  EXPECT_EQ(At(path.back()), "398,354");
}

TEST(FlankingFlight, AStraightWayStepsAlongItOnly) {
  const struct {
    gfx::Point from, to;
    std::size_t steps;
    const char* last;
  } cases[] = {
      {{424, 200}, {351, 200}, 15, "349,200"},  // level with the square
      {{401, 324}, {401, 1}, 65, "401,-1"},     // straight above it: no step across, no division by 0
      {{424, 200}, {424, 200}, 0, "424,200"},   // already there
  };
  for (const auto& c : cases) {
    Flight flight(c.from, c.to);
    const std::vector<gfx::Point> path = Path(flight);
    EXPECT_EQ(path.size(), c.steps) << At(c.to);
    EXPECT_EQ(At(flight.at()), c.last);
    for (const gfx::Point& p : path) {
      EXPECT_TRUE(c.from.x == c.to.x ? p.x == c.from.x : p.y == c.from.y) << At(p);
    }
  }
}

TEST(FlankingFlight, FromEitherStockToEverySquareItArrivesAndThenMovesNoMore) {
  for (gfx::Point stock : {gfx::Point{424, 200}, gfx::Point{423, 324}}) {
    for (int n = 1; n <= 64; ++n) {
      const gfx::Point tile{1 + 50 * ((n - 1) % 8), 1 + 50 * ((n - 1) / 8)};
      Flight flight(stock, tile);
      while (!flight.arrived()) {
        ASSERT_FALSE(flight.finished()) << n;
        flight.Step();
      }
      // On each way it ends on the square's edge or less than a step past it.
      const int past_x = tile.x - flight.at().x;
      const int past_y = (flight.at().y - tile.y) * (tile.y < stock.y ? -1 : 1);
      EXPECT_TRUE(past_x >= 0 && past_x < 5) << n << " " << At(flight.at());
      EXPECT_TRUE(stock.y == tile.y || (past_y >= 0 && past_y < 5)) << n << " " << At(flight.at());
      while (!flight.finished()) EXPECT_FALSE(flight.Step()) << n;
    }
  }
}

}  // namespace
}  // namespace varendal::games::flanking
