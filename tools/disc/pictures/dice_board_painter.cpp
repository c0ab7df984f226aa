/*
 * Paints a dice race board through an art::Design, back to front: frame, squares, slides, ladders,
 * then number badges. Positions start as board-screen units taken from SquareRect; the Design's P,
 * B and S turn them into pixels, and Polyline and Offset get points already in pixels. That lets
 * one routine fill a full picture or a close-up. Ladders and slides are lines through square
 * centres, and while painting them the code maps those points back to square numbers for the
 * caller.
 */
#include "tools/disc/pictures/dice_board_painter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "games/dice_race/board_squares.h"
#include "games/dice_race/board_tables.h"
#include "games/dice_race/game2b_layout.h"
#include "tools/disc/art/card_parts.h"

namespace varendal::disc::pictures {
namespace {

using namespace art::palette;
using art::Box;
using art::Vec;
using games::dice_race::SquareRect;

// The colours that tell the two boards apart.
struct BoardLook {
  gfx::Pixel light;  // the squares, in a checker of two
  gfx::Pixel dark;
  gfx::Pixel grout;  // between the squares
  gfx::Pixel chute;  // the slides
};
constexpr BoardLook kLooks[2] = {
    {0xFFF9EDCFu, 0xFFEDCD96u, 0xFF1E4A49u, kLapis},
    {0xFFF2F1E1u, 0xFFCDE0D5u, 0xFF3E2447u, kTerracotta},
};
constexpr gfx::Pixel kStartSquare = 0xFFBFE3C4u;
constexpr gfx::Pixel kGoalSquare = 0xFFFFD966u;

// Whether any of the box (in pixels) falls on the target: the close-ups skip the rest.
bool OnTarget(art::Design& d, const Box& box) {
  return box.right > 0 && box.bottom > 0 && box.left < d.target().width() && box.top < d.target().height();
}

Vec Centre(int square) {
  const gfx::Rect r = SquareRect(square);
  return {r.left + r.width / 2.0, r.top + r.height / 2.0};
}

// The square whose hot spot holds the point; 0 for none.
int SquareAt(Vec p) {
  for (int n = 1; n <= games::dice_race::kSquares; ++n) {
    // Floor, not a plain cast, keeps a point just left of or above zero negative: -0.5 becomes -1,
    // where a cast would give 0.
    if (SquareRect(n).Contains(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)))) return n;
  }
  return 0;
}

double DistanceToSegment(Vec p, Vec a, Vec b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // t is the nearest place on the segment, held to its ends. From (0,0) to (10,0) the point (13,4)
  // gives t = 1.3, clamped to 1, so the distance is hypot(3,4) = 5. A segment of no length counts
  // as the point a.
  const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// A line of `width` pixels with round ends and joints through the points.
art::Shape Polyline(std::vector<Vec> points, double width) {
  // The bounds start inside out so that the first point sets all four sides. They must be complete
  // before the points are moved into the lambda below.
  Box bounds{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
             std::numeric_limits<double>::lowest()};
  for (const Vec& p : points) {
    bounds = {std::min(bounds.left, p.x), std::min(bounds.top, p.y), std::max(bounds.right, p.x),
              std::max(bounds.bottom, p.y)};
  }
  const double half = width / 2;
  // The result is a signed distance, below zero inside the line. The bounds grow by half the width
  // and one pixel more: a 16 pixel line reaches 9 pixels past its points.
  return {[points = std::move(points), half](double x, double y) {
            double best = std::numeric_limits<double>::max();
            for (std::size_t i = 0; i + 1 < points.size(); ++i) best = std::min(best, DistanceToSegment({x, y}, points[i], points[i + 1]));
            return best - half;
          },
          bounds.Inset(-half - 1)};
}

// The points moved `by` pixels to the left of the way the line runs (a ladder's rails).
std::vector<Vec> Offset(const std::vector<Vec>& points, double by) {
  std::vector<Vec> moved;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The direction at a point runs from the point before it to the one after; the ends use their
    // only neighbour. Those two points must differ, because the shift is divided by the distance
    // between them, so a line needs at least two points.
    const Vec a = points[i == 0 ? 0 : i - 1];
    const Vec b = points[i + 1 < points.size() ? i + 1 : i];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // With y growing downwards, a line heading right has its left side above it: a positive `by`
    // lowers y. A negative `by` gives the other side.
    moved.push_back({points[i].x + by * (b.y - a.y) / length, points[i].y - by * (b.x - a.x) / length});
  }
  return moved;
}

// A smooth curve through the points (Catmull-Rom), eight pieces between two of them.
std::vector<Vec> SmoothThrough(const std::vector<Vec>& p) {
  std::vector<Vec> curve;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    // The ends stand in for the points before the first and after the last.
    const Vec p0 = p[i == 0 ? 0 : i - 1], p1 = p[i], p2 = p[i + 1], p3 = p[std::min(i + 2, p.size() - 1)];
    // At s = 0 the formula yields p1 exactly, so the curve meets every given point. The piece's
    // far end is left to the next piece, and the last point is added after the loop: three points
    // give 2 * 8 + 1 = 17.
    for (int s = 0; s < 8; ++s) {
      const double t = s / 8.0, t2 = t * t, t3 = t2 * t;
      const auto mix = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
      };
      curve.push_back({mix(p0.x, p1.x, p2.x, p3.x), mix(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  curve.push_back(p.back());
  return curve;
}

std::vector<Vec> InPixels(const art::Design& d, const std::vector<Vec>& units) {
  std::vector<Vec> pixels;
  for (const Vec& u : units) pixels.push_back(d.P(u.x, u.y));
  return pixels;
}

void PaintFrame(art::Design& d, const BoardLook& look) {
  const gfx::Rect board = games::dice_race::layout::kBoard;
  const Box frame = d.B(board.left, board.top, board.right(), board.bottom());
  // The cast cuts off fractions, so on a small drawing the blur could drop to 0; max keeps it at 1
  // pixel or more.
  art::DropShadow(d.target(), art::RoundRect(frame, d.S(7)), d.S(1.5), d.S(2.5), std::max(1, static_cast<int>(d.S(4))), 0.7);
  art::GoldFrame(d.target(), frame, d.S(7), d.S(2.5), false);
  const Box inner = frame.Inset(d.S(4));
  // The grout colour covers the whole inside; the squares painted over it leave it showing only in
  // the gaps.
  d.Fill(art::RoundRect(inner, d.S(4)), art::Vertical(inner, art::Lighter(look.grout, 0.12), art::Darker(look.grout, 0.25)));
}

void PaintSquare(art::Design& d, const BoardLook& look, int n) {
  const gfx::Rect r = SquareRect(n);
  const int row = (n - 1) / 10;
  // The column comes from the rectangle, not from n, so the checker holds whichever way a row's
  // numbers run. A left edge of 74 gives (74 - 24) / 50 = 1. This relies on squares starting at 24
  // and repeating every 50 units.
  const int column = (r.left - 24) / 50;
  gfx::Pixel colour = (row + column) % 2 == 0 ? look.light : look.dark;
  if (n == 1) colour = kStartSquare;
  if (n == games::dice_race::kSquares) colour = kGoalSquare;
  const Box box = d.B(r.left, r.top, r.right(), r.bottom());
  if (!OnTarget(d, box)) return;
  d.Fill(art::RoundRect(box, d.S(3)), art::Vertical(box, art::Lighter(colour, 0.3), colour));
  d.Fill(art::Outline(art::RoundRect(box.Inset(d.S(0.5)), d.S(2.5)), d.S(1)), kWhite, 0.35);
  if (n == games::dice_race::kSquares) {
    const Vec c = Centre(n);
    // The star sits up and left of the centre, away from the badge that PaintNumber puts at the
    // lower right.
    const art::Shape star = d.Star(c.x - 4, c.y - 3, 13, 5.5, 5);
    d.Fill(art::Grow(star, d.S(0.8)), kGoldDark, 0.8);
    d.Fill(star, d.Vertical(c.y - 16, c.y + 10, kWhite, kGold));
  }
}

// A wooden ladder: two rails with rungs between them.
void PaintLadder(art::Design& d, const std::vector<Vec>& centres) {
  const std::vector<Vec> line = InPixels(d, centres);
  const double half = d.S(7), rail = d.S(3.2), rung = d.S(2.6);
  const std::vector<Vec> left = Offset(line, half), right = Offset(line, -half);
  const art::Shape rails = art::Union(Polyline(left, rail), Polyline(right, rail));
  // One shadow is cast by the whole band between the rails, narrowed by 2 units on each side,
  // instead of one for each rung.
  art::DropShadow(d.target(), art::Grow(Polyline(line, 2 * half), d.S(-2)), d.S(1.5), d.S(2.5),
                  std::max(1, static_cast<int>(d.S(3))), 0.45);
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const double length = std::hypot(line[i + 1].x - line[i].x, line[i + 1].y - line[i].y);
    // About one rung for every 10 units, and at least one. A 50 unit stretch gets 5, at t = 0.1,
    // 0.3 up to 0.9, so none lands on a bend.
    const int rungs = std::max(1, static_cast<int>(std::lround(length / d.S(10))));
    for (int k = 0; k < rungs; ++k) {
      const double t = (k + 0.5) / rungs;
      // The ends are measured along the shifted rails, which have one point for each point of the
      // line, so the rungs follow the rails round bends.
      const Vec a{left[i].x + t * (left[i + 1].x - left[i].x), left[i].y + t * (left[i + 1].y - left[i].y)};
      const Vec b{right[i].x + t * (right[i + 1].x - right[i].x), right[i].y + t * (right[i + 1].y - right[i].y)};
      const art::Shape bar = art::Segment(a, b, rung);
      d.Fill(art::Grow(bar, d.S(0.7)), kWoodDark, 0.9);
      d.Fill(bar, kWood);
    }
  }
  // The rails come after the rungs to cover their ends.
  d.Fill(art::Grow(rails, d.S(0.8)), kWoodDark);
  d.Fill(rails, kWoodLight);
  d.Fill(art::Union(Polyline(Offset(left, d.S(0.8)), d.S(1)), Polyline(Offset(right, d.S(0.8)), d.S(1))), kWhite, 0.45);
}

// A glazed chute bending through the squares, a round platform at its top and a pool of
// its colour at its foot.
void PaintSlide(art::Design& d, const BoardLook& look, const std::vector<Vec>& centres) {
  const std::vector<Vec> curve = InPixels(d, SmoothThrough(centres));
  const art::Shape rim = Polyline(curve, d.S(16));
  art::DropShadow(d.target(), rim, d.S(1.5), d.S(2.5), std::max(1, static_cast<int>(d.S(3))), 0.5);
  const Vec foot = curve.back();
  // The pool goes under the chute, so this must come before the rim and body are filled.
  d.Fill(art::Ellipse(foot.x, foot.y + d.S(4), d.S(13), d.S(6)), art::Darker(look.chute, 0.35), 0.8);
  d.Fill(rim, art::Darker(look.chute, 0.45));
  // The body is 12 units wide on a 16 unit rim, which leaves a dark edge of 2 units on either
  // side.
  d.Fill(Polyline(curve, d.S(12)), look.chute);
  d.Fill(Polyline(Offset(curve, d.S(2)), d.S(3.5)), art::Lighter(look.chute, 0.55), 0.85);
  const Vec top = curve.front();
  d.Fill(art::Circle(top.x, top.y, d.S(10)), art::Darker(look.chute, 0.45));
  d.Fill(art::Circle(top.x, top.y, d.S(8)), art::Radial({top.x - d.S(2), top.y - d.S(2)}, d.S(9),
                                                        {{0, art::Lighter(look.chute, 0.5)}, {1, look.chute}}));
}

// The number in a small parchment badge at the square's lower right.
void PaintNumber(art::Design& d, int n) {
  const gfx::Rect r = SquareRect(n);
  // The badge widens to the left with the digits, its right edge staying 2 units inside the
  // square.
  const double width = n < 10 ? 12 : n < 100 ? 18 : 24;
  const Box badge = d.B(r.right() - 2 - width, r.bottom() - 15, r.right() - 2.0, r.bottom() - 2.0);
  if (!OnTarget(d, badge)) return;
  d.Fill(art::RoundRect(badge, d.S(3)), kParchment, 0.88);
  d.Fill(art::Outline(art::RoundRect(badge, d.S(3)), d.S(0.8)), kGoldDark, 0.7);
  d.Text(std::to_string(n), r.right() - 2 - width / 2, r.bottom() - 8.5, 12, true, kInk);
}

}  // namespace

std::vector<DrawnJump> PaintDiceBoard(art::Design& d, int board, bool numbers) {
  // Any number other than 1 gets the second look.
  const BoardLook& look = kLooks[board == 1 ? 0 : 1];
  PaintFrame(d, look);
  for (int n = 1; n <= games::dice_race::kSquares; ++n) PaintSquare(d, look, n);
  std::vector<DrawnJump> drawn;
  // Slides first: a ladder's rails lie over a chute it may touch.
  for (bool ladders : {false, true}) {
    for (const DiceJump& jump : DiceBoardJumps(board)) {
      if (jump.up() != ladders) continue;
      // The path leaves out the starting square, so it is put in front here.
      std::vector<Vec> centres{Centre(jump.from)};
      for (int square : jump.path) centres.push_back(Centre(square));
      if (ladders) {
        PaintLadder(d, centres);
      } else {
        PaintSlide(d, look, centres);
      }
      // The result follows the painting order, slides before ladders, not the order of
      // DiceBoardJumps.
      DrawnJump& what = drawn.emplace_back();
      what.ladder = ladders;
      // Looked up from the points, not copied from the jump, so a point outside all squares shows
      // up as 0.
      for (const Vec& c : centres) what.squares.push_back(SquareAt(c));
    }
  }
  if (numbers) {
    for (int n = 1; n <= games::dice_race::kSquares; ++n) PaintNumber(d, n);
  }
  return drawn;
}

}  // namespace varendal::disc::pictures
