/*
 * Draws the mouse pointer pictures, each on a transparent 32 by 32 bitmap paired with its hot
 * spot. The hand and the arrows are built as one shape and passed to Figure, which lays shadow,
 * outline and white body over each other. Details inside a figure are therefore drawn after that
 * call, while a player's piece is drawn before the arrow that may lie over it.
 */
#include "tools/disc/art/cursor_art.h"

#include "tools/disc/art/style.h"

namespace varendal::disc::art {
namespace {

using namespace palette;

constexpr int kSide = 32;

// A white figure in a black outline over a faint shadow, as pointers are drawn.
void Figure(gfx::Bitmap& b, const Shape& figure) {
  DropShadow(b, Grow(figure, 1), 1.2, 1.6, 1, 0.35);
  // The figure then covers the middle of this grown copy, so only a rim 1.1 pixels wide stays
  // dark.
  Fill(b, Grow(figure, 1.1), kOutline);
  Fill(b, figure, Linear({0, figure.bounds.top}, {0, figure.bounds.bottom}, {{0, kWhite}, {1, 0xFFE8E4DAu}}));
}

}  // namespace

CursorArt PointingHandCursor() {
  CursorArt c{gfx::Bitmap(kSide, kSide, 0x00000000u), 11, 1};
  Shape hand = Segment({11, 3.6}, {11, 17}, 5.4);
  hand = Union(hand, Segment({15.8, 13.2}, {15.8, 18}, 5.0));
  hand = Union(hand, Segment({20.4, 14.2}, {20.4, 19}, 4.8));
  hand = Union(hand, Segment({24.6, 15.8}, {24.6, 20}, 4.4));
  hand = Union(hand, Segment({4.6, 15.6}, {9, 21}, 5.0));
  hand = Union(hand, RoundRect({8.3, 15, 26.8, 27.5}, 4.5));
  hand = Union(hand, RoundRect({10, 24, 24.5, 30}, 1.5));
  // The parts are merged first, so the outline runs round the whole hand; the lines below put the
  // divisions back about midway between finger axes, as 18.1 between 15.8 and 20.4.
  Figure(c.image, hand);
  // The lines between the folded fingers and the cuff.
  for (double x : {13.5, 18.1, 22.5}) Fill(c.image, Segment({x, 14.5}, {x, 18.5}, 0.9), kOutline, 0.8);
  Fill(c.image, Segment({10.5, 25.3}, {24, 25.3}, 0.9), kOutline, 0.8);
  return c;
}

CursorArt MoveCursor() {
  CursorArt c{gfx::Bitmap(kSide, kSide, 0x00000000u), 15, 15};
  // The tips at 1.5 and 29.5 lie 14 pixels either side of this middle.
  const double m = 15.5;
  Shape arrows = Union(Segment({6, m}, {25, m}, 3), Segment({m, 6}, {m, 25}, 3));
  arrows = Union(arrows, Polygon({{m, 1.5}, {m + 5.5, 8}, {m - 5.5, 8}}));
  arrows = Union(arrows, Polygon({{m, 29.5}, {m + 5.5, 23}, {m - 5.5, 23}}));
  arrows = Union(arrows, Polygon({{1.5, m}, {8, m - 5.5}, {8, m + 5.5}}));
  arrows = Union(arrows, Polygon({{29.5, m}, {23, m - 5.5}, {23, m + 5.5}}));
  Figure(c.image, arrows);
  Fill(c.image, Circle(m, m, 2.2), kGold);
  return c;
}

CursorArt TurnCursor(gfx::Pixel marker) {
  CursorArt c{gfx::Bitmap(kSide, kSide, 0x00000000u), 1, 1};
  Piece(c.image, 23.5, 23.5, 6.8, marker);
  const Shape arrow = Polygon({{1.6, 1.6}, {1.6, 20.5}, {6, 16.4}, {9.3, 23.8}, {12.4, 22.4}, {9.2, 15.3}, {15, 15.3}});
  Figure(c.image, arrow);
  return c;
}

CursorArt PieceCursor(gfx::Pixel piece) {
  CursorArt c{gfx::Bitmap(kSide, kSide, 0x00000000u), 16, 16};
  Piece(c.image, 16, 16, 12.5, piece);
  return c;
}

}  // namespace varendal::disc::art
