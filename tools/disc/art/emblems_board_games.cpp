/*
 * Draws the emblems of seven board games in design units, through the Design they are given. Each
 * one works from the back to the front: board or plate, then squares or holes, then pieces, and
 * last the mark or arrow that shows the move. Later calls cover earlier ones, so their order is
 * part of the picture. Positions come from a grid origin and a cell size, and the functions share
 * no state with each other.
 */
#include <cmath>
#include <numbers>

#include "tools/disc/art/emblem_parts.h"
#include "tools/disc/art/emblems.h"

namespace varendal::disc::art {

using namespace palette;

void DrawCloneDuel(Design& d) {
  // Three cells make 62 units, so the grid runs from 29 to 91 across and 9 to 71 down, centred on
  // 60, 40 in the 120 x 80 box.
  constexpr double kLeft = 29, kTop = 9, kCell = 62.0 / 3;
  WoodBoard(d, kLeft - 3, kTop - 3, kLeft + 3 * kCell + 3, kTop + 3 * kCell + 3, 3);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const double l = kLeft + col * kCell, t = kTop + row * kCell;
      const gfx::Pixel face = (row + col) % 2 == 0 ? kWoodLight : 0xFFCF9A62u;
      // The inset of 0.6 on each side leaves 1.2 units of the dark board showing between squares.
      d.Fill(d.Rect(l + 0.6, t + 0.6, l + kCell - 0.6, t + kCell - 0.6, 1.5), d.Vertical(t, t + kCell, Lighter(face, 0.2), face));
    }
  }
  const auto centre = [&](int col, int row) { return Vec{kLeft + (col + 0.5) * kCell, kTop + (row + 0.5) * kCell}; };
  const double r = kCell * 0.36;
  const auto piece = [&](int col, int row, gfx::Pixel c) { d.Piece(centre(col, row).x, centre(col, row).y, r, c); };
  piece(0, 0, kPlayerRed);
  piece(0, 1, kPlayerRed);
  piece(2, 2, kPlayerYellow);
  piece(1, 2, kPlayerYellow);
  piece(2, 1, kPlayerYellow);
  // The red piece of the middle row jumps two squares to the right.
  const Vec from = centre(0, 1), to = centre(2, 0);
  // The ring marks the landing square, column 2 of row 0, which must hold no piece.
  d.Stroke(d.Circle(to.x, to.y, r), 1.2, kWhite, 0.8);
  // The tip stops one unit short of the ring's radius, so the head does not cover the landing
  // place.
  CurvedArrow(d, {from.x + 4, from.y - 6}, {from.x + 22, to.y - 14}, {to.x - r - 1, to.y - 2}, 3.2);
}

void DrawFlanking(Design& d) {
  // Four columns of 23 span 14 to 106. With the rim of 3 the board ends at 80, the lower edge of
  // the design box, so a larger cell would run out of it.
  constexpr double kLeft = 14, kTop = 8, kCell = 23;
  constexpr int kCols = 4, kRows = 3;
  const double right = kLeft + kCols * kCell, bottom = kTop + kRows * kCell;
  WoodBoard(d, kLeft - 3, kTop - 3, right + 3, bottom + 3, 3);
  d.Fill(d.Rect(kLeft, kTop, right, bottom, 1.5), d.Radial(60, 30, 60, 0xFF3E9A5Au, 0xFF1F6238u));
  // Only the inner lines are drawn; the edge of the felt against the wood closes the outer cells.
  for (int i = 1; i < kCols; ++i) d.Fill(d.Line(kLeft + i * kCell, kTop, kLeft + i * kCell, bottom, 0.8), 0xFF123F24u, 0.8);
  for (int i = 1; i < kRows; ++i) d.Fill(d.Line(kLeft, kTop + i * kCell, right, kTop + i * kCell, 0.8), 0xFF123F24u, 0.8);
  const auto piece = [&](int col, int row, gfx::Pixel c) {
    d.Piece(kLeft + (col + 0.5) * kCell, kTop + (row + 0.5) * kCell, kCell * 0.38, c);
  };
  // Row 1 reads red, yellow, yellow, red. The glowing outline below spans columns 1 and 2 of that
  // row and has to move with them.
  piece(0, 1, kPlayerRed);
  piece(1, 1, kPlayerYellow);
  piece(2, 1, kPlayerYellow);
  piece(3, 1, kPlayerRed);
  piece(2, 0, kPlayerYellow);
  piece(1, 2, kPlayerRed);
  // The two yellow pieces held between the reds are about to turn.
  d.Stroke(d.Rect(kLeft + kCell + 1.5, kTop + kCell + 1.5, kLeft + 3 * kCell - 1.5, kTop + 2 * kCell - 1.5, 6), 1.6,
           kGlow, 0.95);
}

void DrawPegJumping(Design& d) {
  const Shape board = d.Poly({{60, 2}, {116, 78}, {4, 78}});
  // Shrinking by 4 units and growing back rounds the corners and leaves the straight sides where
  // they were. Grow works in pixels, hence d.S.
  const Shape rounded = Grow(Grow(board, -d.S(4)), d.S(4));
  d.Shadow(rounded, 0.5);
  d.Fill(rounded, d.Vertical(2, 78, kWoodLight, kWoodDark));
  d.Stroke(rounded, 0.8, kOutline, 0.7);
  // Centres each row on 60: row 3 starts at 60 - 1.5 * 17 = 34.5, and its hole 2 lies at 68.5.
  const auto hole = [](int row, int i) { return Vec{60 + (i - row / 2.0) * 17.0, 22 + row * 15.5}; };
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i <= row; ++i) {
      const Vec h = hole(row, i);
      // The hole sits 1.5 units below the grid point and the peg 1.5 above it, so that the peg
      // seems to stand in the hole.
      d.Fill(d.Ellipse(h.x, h.y + 1.5, 5.2, 3.6), 0xFF3A2010u, 0.85);
      // Row 3 needs its hole 2 empty, as the arrow leads there from hole 0 over the peg in hole 1.
      const bool empty = (row == 1 && i == 0) || (row == 3 && i == 2);
      if (!empty) d.Piece(h.x, h.y - 1.5, 5.6, row % 2 == 0 ? kPlayerRed : kPlayerYellow);
    }
  }
  // A peg of the bottom row leaps over its neighbour into the empty hole.
  const Vec from = hole(3, 0), to = hole(3, 2);
  CurvedArrow(d, {from.x + 3, from.y - 8}, {(from.x + to.x) / 2, from.y - 26}, {to.x - 1, to.y - 7}, 2.8);
}

void DrawFourInARow(Design& d) {
  constexpr double kLeft = 22, kTop = 6, kCell = 15.2;
  constexpr int kCols = 5, kRows = 4;
  const double right = kLeft + kCols * kCell, bottom = kTop + kRows * kCell;
  const auto centre = [&](int col, int row) { return Vec{kLeft + (col + 0.5) * kCell, kTop + (row + 0.5) * kCell}; };
  // Feet, then the pieces behind the frame, then the frame with its holes.
  d.Fill(d.Poly({{kLeft - 2, bottom + 10}, {kLeft + 6, bottom - 2}, {kLeft + 10, bottom - 2}, {kLeft + 6, bottom + 10}}), kIndigo);
  d.Fill(d.Poly({{right + 2, bottom + 10}, {right - 6, bottom - 2}, {right - 10, bottom - 2}, {right - 6, bottom + 10}}), kIndigo);
  // Rows run from the top down, and each string needs kCols characters. Every piece rests on
  // another or on the bottom row. The yellow ones climb from column 0, row 3 to column 3, row 0,
  // the same cells the white line at the end joins.
  const char* layout[kRows] = {"...Y.", "..YR.", ".YRR.", "YRRYR"};
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      const Vec c = centre(col, row);
      // Both radii, 6 here and 6.2 for a piece, exceed the 5.6 of the holes, so the frame hides
      // the rims and no gap shows.
      if (layout[row][col] == '.') {
        d.Fill(d.Circle(c.x, c.y, 6), 0xFF15245Au);
      } else {
        d.Piece(c.x, c.y, 6.2, layout[row][col] == 'Y' ? kPlayerYellow : kPlayerRed);
      }
    }
  }
  // The union needs a first shape to start from; the loop adds this same circle again, which
  // changes nothing.
  Shape holes = d.Circle(centre(0, 0).x, centre(0, 0).y, 5.6);
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) holes = Union(holes, d.Circle(centre(col, row).x, centre(col, row).y, 5.6));
  }
  // Cutting the holes out of the frame lets the pieces already drawn behind it show through.
  const Shape frame = Subtract(d.Rect(kLeft - 2, kTop - 2, right + 2, bottom + 2, 3), holes);
  d.Fill(frame, d.Vertical(kTop, bottom, 0xFF4F7FD6u, 0xFF23407Eu));
  d.Stroke(d.Rect(kLeft - 2, kTop - 2, right + 2, bottom + 2, 3), 0.8, kOutline, 0.7);
  d.Stroke(holes, 0.7, 0xFF15245Au, 0.8);
  // The winning line of four.
  d.Fill(d.Line(centre(0, 3).x, centre(0, 3).y, centre(3, 0).x, centre(3, 0).y, 1.6), kWhite, 0.85);
}

void DrawThreeInARow(Design& d) {
  constexpr double kLeft = 30, kTop = 9, kCell = 62.0 / 3;
  const Shape plate = d.Rect(kLeft - 4, kTop - 4, kLeft + 3 * kCell + 4, kTop + 3 * kCell + 4, 5);
  d.Shadow(plate, 0.4);
  d.Fill(plate, d.Vertical(kTop, kTop + 3 * kCell, kParchment, kParchmentShade));
  d.Stroke(plate, 0.8, kGoldDark, 0.8);
  // The cells are square, so one index places both the upright and the level line.
  for (int i = 1; i < 3; ++i) {
    const double u = kLeft + i * kCell, v = kTop + i * kCell;
    d.Fill(d.Line(u, kTop + 1, u, kTop + 3 * kCell - 1, 2.2), kGoldDark);
    d.Fill(d.Line(kLeft + 1, v, kLeft + 3 * kCell - 1, v, 2.2), kGoldDark);
  }
  const auto piece = [&](int col, int row, gfx::Pixel c) {
    d.Piece(kLeft + (col + 0.5) * kCell, kTop + (row + 0.5) * kCell, kCell * 0.34, c);
  };
  // Red fills the falling diagonal that the white line strikes through; the three yellow pieces
  // form no line of their own.
  piece(0, 0, kPlayerRed);
  piece(1, 1, kPlayerRed);
  piece(2, 2, kPlayerRed);
  piece(2, 0, kPlayerYellow);
  piece(0, 2, kPlayerYellow);
  piece(1, 0, kPlayerYellow);
  d.Fill(d.Line(kLeft + 4, kTop + 4, kLeft + 3 * kCell - 4, kTop + 3 * kCell - 4, 2.4), kWhite, 0.9);
}

void DrawRowTaking(Design& d) {
  const gfx::Pixel colours[3] = {kPlayerRed, kTeal, kPlayerYellow};
  const int counts[3] = {3, 5, 7};
  for (int row = 0; row < 3; ++row) {
    const double v = 16 + row * 24;
    // Counters stand 15 apart, so half the row's length is 7.5 per gap: 3, 5 and 7 counters start
    // at 45, 30 and 15, each row centred on 60.
    const double start = 60 - (counts[row] - 1) * 7.5;
    // The right end mirrors the left about 60, and a radius of half the height makes the ends
    // fully round.
    d.Fill(d.Rect(start - 9, v - 8.5, 120 - start + 9, v + 8.5, 8.5), 0xFF000000u, 0.18);
    for (int i = 0; i < counts[row]; ++i) {
      const double u = start + i * 15;
      // The last two counters of the middle row have been taken: empty rings remain.
      if (row == 1 && i >= 3) {
        d.Stroke(d.Circle(u, v, 6), 1.1, kWhite, 0.75);
      } else {
        d.Piece(u, v, 6.3, colours[row]);
      }
    }
  }
  // It starts just beside the last empty ring, at 90, 40, and leads away to the upper right.
  CurvedArrow(d, {98, 34}, {110, 28}, {114, 12}, 2.6);
}

void DrawTileFlipping(Design& d) {
  constexpr double kLeft = 28, kTop = 8, kCell = 64.0 / 3;
  // The three literals join into one string of nine, read as row * 3 + col; the dot leaves the
  // middle free for the turning tile.
  const char* layout = "LDL" "D.D" "LLD";
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const char kind = layout[row * 3 + col];
      if (kind == '.') continue;
      const double l = kLeft + col * kCell + 1, t = kTop + row * kCell + 1;
      const Shape tile = d.Rect(l, t, l + kCell - 2, t + kCell - 2, 3);
      d.Shadow(tile, 0.4);
      d.Fill(tile, kind == 'L' ? d.Vertical(t, t + kCell, 0xFFFFF1C2u, 0xFFE7B75Au) : d.Vertical(t, t + kCell, 0xFF8B5A9Bu, 0xFF4A2457u));
      d.Stroke(tile, 0.7, kOutline, 0.6);
    }
  }
  // The middle tile half turned: narrow, light on one half and dark on the other.
  const double cx = kLeft + 1.5 * kCell, cy = kTop + 1.5 * kCell, half = kCell / 2 - 1;
  // The left edge is 4 units taller than the upright tiles and the right edge 4 shorter, which
  // gives the look of a tile swung towards the viewer on the left.
  const Shape turning = d.Poly({{cx - 4, cy - half - 2}, {cx + 4, cy - half + 2}, {cx + 4, cy + half - 2}, {cx - 4, cy + half + 2}});
  d.Shadow(turning, 0.5);
  // Each rectangle reaches past the tile on its outer sides, so only the shared edge at cx cuts
  // it, and the two colours meet there.
  d.Fill(Intersect(turning, d.Rect(cx - 6, cy - half - 3, cx, cy + half + 3)), 0xFFFFE08Au);
  d.Fill(Intersect(turning, d.Rect(cx, cy - half - 3, cx + 6, cy + half + 3)), 0xFF6B3A7Au);
  d.Stroke(turning, 0.7, kOutline, 0.7);
  // The two arcs have the same length and start half a turn apart, so they lie opposite each other
  // around the tile.
  d.Fill(d.Arc(cx, cy, half + 1, std::numbers::pi * 1.08, std::numbers::pi * 1.42, 1.6), kWhite, 0.9);
  d.Fill(d.Arc(cx, cy, half + 1, std::numbers::pi * 0.08, std::numbers::pi * 0.42, 1.6), kWhite, 0.9);
}

}  // namespace varendal::disc::art
