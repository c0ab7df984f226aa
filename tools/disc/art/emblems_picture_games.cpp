/*
 * Paints the emblems of the picture, number and board-race games, each from shapes layered back to
 * front in a 120 by 80 design box. Three of them share the Landscape paint, which is laid over a
 * whole picture so that separate pieces show matching parts of it; a piece that has moved reads
 * the scene through a paint that undoes its movement. Design methods take design units, while the
 * free shape functions, Rotate pivots and paints work in target units, reached through d.X, d.Y,
 * d.S, d.P and d.B. Nothing is kept between calls.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/disc/art/emblem_parts.h"
#include "tools/disc/art/emblems.h"

namespace varendal::disc::art {

using namespace palette;

namespace {

// The highlight sits up and to the left of the centre. Its radius of 1.4 r reaches almost to the
// far edge, about 1.42 r away, so the dark tone falls at the lower right.
void Pip(Design& d, double u, double v, double r) {
  d.Fill(d.Circle(u, v, r), d.Radial(u - r * 0.3, v - r * 0.3, r * 1.4, 0xFF5A3030u, 0xFF1A0A0Au));
}

// A jigsaw piece on the square at left, top of side s: knobs out (+1), in (-1) or flat (0)
// on the right and bottom sides, and in or flat on the left and top.
Shape JigsawPiece(const Design& d, double left, double top, double s, int right, int bottom, int left_side, int top_side) {
  const double k = s * 0.2;
  Shape piece = d.Rect(left, top, left + s, top + s, 1.5);
  // A shared side uses the same circle for both pieces, so a knob fits its hole exactly. With s =
  // 30, k is 6: the right circle is centred 3 beyond the edge, which is 3 inside the left edge of
  // the next piece. A knob given to the right or bottom thus sticks out by 9, one given to the
  // left or top by 3.
  const auto knob = [&](double u, double v, int way) {
    if (way > 0) piece = Union(piece, d.Circle(u, v, k));
    if (way < 0) piece = Subtract(piece, d.Circle(u, v, k));
  };
  knob(left + s + k * 0.5, top + s / 2, right);
  knob(left + s / 2, top + s + k * 0.5, bottom);
  knob(left + k * 0.5, top + s / 2, left_side);
  knob(left + s / 2, top + k * 0.5, top_side);
  return piece;
}

}  // namespace

void DrawDiceRace(Design& d) {
  // The track winds up to the right; a red token stands on it.
  const Vec squares[] = {{62, 70}, {77, 66}, {90, 58}, {99, 46}, {105, 33}, {110, 19}};
  const gfx::Pixel colours[] = {kPlayerRed, kParchment, kPlayerYellow, kParchment, kTeal, kGold};
  for (int i = 0; i < 6; ++i) {
    const Vec c = squares[i];
    // The turn grows from -0.25 to -1.35 radians, following the track as it bends from nearly
    // level to steep.
    const double angle = -0.25 - i * 0.22;
    const Shape tile = Rotate(d.Rect(c.x - 6.5, c.y - 6.5, c.x + 6.5, c.y + 6.5, 2), d.X(c.x), d.Y(c.y), angle);
    d.Shadow(tile, 0.4);
    d.Fill(tile, colours[i]);
    d.Stroke(tile, 0.7, kOutline, 0.7);
  }
  d.Fill(d.Line(110, 19, 110, 3, 1.4), kOutline);
  d.Fill(d.Poly({{110.5, 3}, {121, 6.5}, {110.5, 10}}), kPlayerRed);
  // Stands on the third square, whose centre is (90, 58).
  d.Piece(90, 55, 5, kPlayerRed);
  // The die, seen from above and the right.
  const Shape front = d.Rect(6, 30, 46, 70, 5);
  const Shape top = d.Poly({{9, 30.5}, {22, 17}, {60, 17}, {46.5, 30.5}});
  const Shape side = d.Poly({{46.5, 30.5}, {60, 17}, {60, 55}, {46.5, 68.5}});
  // One shadow for the joined faces, so that no face casts a shadow on another.
  d.Shadow(Union(front, Union(top, side)), 0.55);
  d.Fill(side, d.Vertical(17, 70, 0xFFD8D2C8u, 0xFFA79E92u));
  d.Fill(top, d.Vertical(17, 31, 0xFFFFFFFFu, 0xFFEDE8E0u));
  // The front comes after the other two faces, so its rounded edge lies over their joints.
  d.Fill(front, d.Radial(18, 40, 40, 0xFFFFFFFFu, 0xFFE2DBD0u));
  d.Stroke(front, 0.8, kOutline, 0.75);
  d.Stroke(top, 0.7, kOutline, 0.6);
  d.Stroke(side, 0.7, kOutline, 0.6);
  for (auto [u, v] : {Vec{15, 39}, Vec{37, 39}, Vec{26, 50}, Vec{15, 61}, Vec{37, 61}}) Pip(d, u, v, 3.6);
  // A single pip, flattened because the top face is seen at a slant.
  d.Fill(d.Ellipse(34, 24, 4.2, 2.2), 0xFFB02020u);
  Pip(d, 51, 35, 2.4);
  Pip(d, 55.5, 51, 2.4);
}

void DrawCipher(Design& d) {
  // A slip of parchment with three letters and their coded twins beneath.
  const Shape slip = Rotate(d.Rect(8, 8, 92, 56, 4), d.X(50), d.Y(32), -0.08);
  d.Shadow(slip, 0.5);
  d.Fill(slip, d.Vertical(8, 56, 0xFFFFF6DCu, kParchmentShade));
  d.Stroke(slip, 0.8, kGoldDark, 0.8);
  // Jim, ba, alef with hamza (read from the right: the first three letters) and their numbers.
  const char* letters[] = {"\xD8\xAC", "\xD8\xA8", "\xD8\xA3"};
  // In the order drawn, left to right, so reading from the right gives 1, 2, 3. Each number must
  // keep the index of its letter.
  const char* numbers[] = {"3", "2", "1"};
  for (int i = 0; i < 3; ++i) {
    // The row climbs with the tilted slip: 2.1 up for 26 across is a slope of about 0.08, the
    // angle by which the slip is turned.
    const double u = 24 + i * 26, v = 24 - i * 2.1;
    d.Text(letters[i], u, v, 22, true, kInk);
    d.Fill(d.Rect(u - 8, v + 12, u + 8, v + 25, 2.5), i == 1 ? kPlayerRed : kLapis, 0.9);
    d.Text(numbers[i], u, v + 18.5, 11, true, kWhite);
  }
  // A golden key across the lower right.
  const Shape bow = Subtract(d.Circle(102, 52, 11), d.Circle(102, 52, 5));
  const Shape shaft = d.Line(92, 57, 52, 75, 5);
  // The teeth start on the middle line of the shaft, which passes through about (60, 71.4) and
  // (68, 67.8), so they join it without a gap.
  const Shape teeth = Union(d.Line(60, 71.5, 56, 63, 4.2), d.Line(68, 68, 64.5, 60.5, 4.2));
  const Shape key = Union(bow, Union(shaft, teeth));
  d.Shadow(key, 0.5);
  d.Fill(key, d.Vertical(40, 80, kGoldLight, kGoldDark));
  d.Stroke(key, 0.7, 0xFF5A3A10u, 0.8);
  d.Stroke(d.Circle(102, 52, 8), 0.8, kWhite, 0.5);
}

void DrawSortingBaskets(Design& d) {
  const gfx::Pixel rims[] = {kPlayerRed, kEmerald, kLapis};
  for (int i = 0; i < 3; ++i) {
    // Centres at 21, 60 and 99. The things above the baskets and the ticks at the end use these
    // same numbers directly and must move with them.
    const double c = 21 + i * 39;
    const Shape basket = d.Poly({{c - 17, 46}, {c + 17, 46}, {c + 13, 76}, {c - 13, 76}});
    d.Shadow(basket, 0.5);
    d.Fill(basket, d.Vertical(46, 76, kWoodLight, kWood));
    // The strands are drawn wider than the basket and cut to it, so that they end exactly on its
    // sloping sides.
    for (int w = 0; w < 4; ++w) d.Fill(Intersect(basket, d.Line(c - 20, 52 + w * 7, c + 20, 52 + w * 7, 1.1)), kWoodDark, 0.55);
    // The uprights draw together toward the bottom, 13 to 10.4 from the centre for the outermost,
    // to follow the taper of the basket.
    for (int w = -2; w <= 2; ++w) d.Fill(Intersect(basket, d.Line(c + w * 6.5, 46, c + w * 5.2, 76, 1.1)), kWoodDark, 0.45);
    d.Stroke(basket, 0.8, kOutline, 0.7);
    const Shape rim = d.Rect(c - 19, 42, c + 19, 48.5, 3);
    d.Fill(rim, d.Vertical(42, 49, Lighter(rims[i], 0.35), Darker(rims[i], 0.2)));
    d.Stroke(rim, 0.7, kOutline, 0.7);
  }
  // Above each basket, the kind of thing it takes.
  d.Piece(21, 22, 8, kPlayerRed);
  const Shape star = d.Star(60, 20, 11, 4.8, 5);
  d.Shadow(star, 0.4);
  d.Fill(star, d.Vertical(9, 31, 0xFF9BE39Bu, kEmerald));
  d.Stroke(star, 0.7, kOutline, 0.6);
  const Shape gem = d.Poly({{99, 9}, {109, 21}, {99, 33}, {89, 21}});
  d.Shadow(gem, 0.4);
  d.Fill(gem, d.Vertical(9, 33, 0xFFA8C8FFu, kLapis));
  d.Stroke(gem, 0.7, kOutline, 0.6);
  for (double u : {21.0, 60.0, 99.0}) d.Fill(d.Line(u, 35, u, 39, 1.2), kWhite, 0.7);
}

void DrawJigsaw(Design& d) {
  constexpr double kLeft = 20, kTop = 8, kSide = 30, kTurn = 0.22;
  // One scene spans all four places, so the picture runs on from piece to piece.
  const Paint scene = Landscape(d, d.B(kLeft, kTop, kLeft + 2 * kSide, kTop + 2 * kSide));
  struct Part {
    int col, row, right, bottom, left, top;
  };
  // Where two pieces meet, one has 1 and the other -1; outer sides have 0. For example, the first
  // piece's right side is 1 and the second's left is -1. The lower right piece must stay last, as
  // the code below moves index 3.
  const Part parts[] = {{0, 0, 1, 1, 0, 0}, {1, 0, 0, -1, -1, 0}, {0, 1, -1, 0, 0, -1}, {1, 1, 0, 0, 1, 1}};
  std::vector<Shape> pieces;
  for (const Part& p : parts) {
    pieces.push_back(JigsawPiece(d, kLeft + p.col * kSide, kTop + p.row * kSide, kSide, p.right, p.bottom, p.left, p.top));
  }
  // The last piece lies beside its empty place, turned, carrying its part of the scene.
  const Shape place = pieces[3];
  // The centre of the empty place, (65, 53) in design units; the loose piece is centred 22 to the
  // right and 6 down from it, at (87, 59).
  const double cx = d.X(kLeft + 1.5 * kSide), cy = d.Y(kTop + 1.5 * kSide);
  const double mx = cx + d.S(22), my = cy + d.S(6);
  // Moved first, then turned about its new centre; turning about the old centre would swing it
  // elsewhere.
  pieces[3] = Rotate(Translate(pieces[3], mx - cx, my - cy), mx, my, kTurn);
  const double c = std::cos(kTurn), s = std::sin(kTurn);
  const Paint moved = [scene, cx, cy, mx, my, c, s](double x, double y) {
    const double rx = x - mx, ry = y - my;
    // The reverse of the move: take the offset from the new centre, turn it back by kTurn and
    // apply it at the old centre. The middle of the loose piece (rx = ry = 0) therefore shows the
    // scene at (cx, cy).
    return scene(cx + rx * c + ry * s, cy - rx * s + ry * c);
  };
  // Shadows first, so that no piece darkens its neighbour.
  d.Shadow(Union(pieces[0], Union(pieces[1], pieces[2])), 0.35);
  d.Fill(place, 0xFF000000u, 0.45);
  d.Stroke(place, 0.8, kWhite, 0.5);
  // The extra offset makes this piece look lifted above the others.
  d.Shadow(Translate(pieces[3], d.S(1.5), d.S(2)), 0.55);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // Each piece a little smaller than its place, so the seams between them show.
    const Shape piece = Grow(pieces[i], -d.S(0.6));
    d.Fill(piece, i == 3 ? moved : scene);
    d.Stroke(piece, 0.8, kOutline, 0.85);
    d.Stroke(Grow(piece, -d.S(1)), 0.6, kWhite, 0.4);
  }
}

void DrawDigitTrail(Design& d) {
  const Vec stones[] = {{14, 64}, {37, 48}, {62, 60}, {84, 40}, {106, 22}};
  // The path runs through every stone.
  Shape path = d.Curve(stones[0], {24, 50}, stones[1], 9);
  // Each stretch starts at the stone where the last one ended. They are united before painting, so
  // the shadow and outline show no breaks at the joints.
  path = Union(path, d.Curve(stones[1], {50, 64}, stones[2], 9));
  path = Union(path, d.Curve(stones[2], {80, 60}, stones[3], 9));
  path = Union(path, d.Curve(stones[3], {92, 26}, stones[4], 9));
  d.Shadow(path, 0.35);
  d.Fill(path, 0xFFF0D59Eu);
  d.Stroke(path, 0.7, kWoodDark, 0.6);
  const gfx::Pixel colours[] = {kTeal, kGold, kPlayerRed, kLapis, kEmerald};
  for (int i = 0; i < 5; ++i) {
    const Vec s = stones[i];
    const Shape stone = d.Circle(s.x, s.y, 9.5);
    d.Shadow(stone, 0.5);
    d.Fill(stone, d.Radial(s.x - 3, s.y - 3, 14, Lighter(colours[i], 0.45), Darker(colours[i], 0.25)));
    d.Stroke(stone, 0.8, kOutline, 0.7);
    d.Text(std::to_string(i + 1), s.x, s.y, 14, true, kWhite);
  }
  d.Fill(d.Line(113, 20, 113, 2, 1.4), kOutline);
  // The pennant points left, back over the trail; 10 units to the right of the pole would pass the
  // box's edge at 120.
  d.Fill(d.Poly({{113, 2}, {103, 5.5}, {113, 9}}), kPlayerYellow);
}

void DrawSlidingPicture(Design& d) {
  constexpr double kLeft = 29, kTop = 9, kCell = 62.0 / 3;
  WoodBoard(d, kLeft - 4, kTop - 4, kLeft + 3 * kCell + 4, kTop + 3 * kCell + 4, 3);
  d.Fill(d.Rect(kLeft, kTop, kLeft + 3 * kCell, kTop + 3 * kCell, 1), 0xFF2A160Cu);
  const Paint scene = Landscape(d, d.B(kLeft, kTop, kLeft + 3 * kCell, kTop + 3 * kCell));
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 2 && col == 2) continue;  // the gap
      // About 9.3 of the cell's 20.67 units, so the tile is caught partway, with space left on
      // both sides of it.
      const double slide = (row == 2 && col == 1) ? kCell * 0.45 : 0;  // this tile moves into it
      // Inset by 0.8 on every side, which leaves seams of 1.6 between resting tiles where the dark
      // ground shows.
      const double l = kLeft + col * kCell + 0.8, t = kTop + row * kCell + 0.8;
      const Shape tile = d.Rect(l, t, l + kCell - 1.6, t + kCell - 1.6, 1.5);
      const Shape placed = Translate(tile, d.S(slide), 0);
      // The sliding tile samples the scene from where it came, so it carries its own part of the
      // picture along. The exact test against 0 is sound because a resting tile is given a literal
      // 0.
      d.Fill(placed, slide == 0 ? scene : Paint([scene, dx = d.S(slide)](double x, double y) { return scene(x - dx, y); }));
      d.Stroke(placed, 0.6, kWhite, 0.5);
      d.Stroke(Grow(placed, d.S(0.4)), 0.6, kOutline, 0.6);
    }
  }
  CurvedArrow(d, {kLeft + kCell * 1.1, kTop + 3 * kCell + 9}, {kLeft + kCell * 1.9, kTop + 3 * kCell + 11},
              {kLeft + kCell * 2.8, kTop + 3 * kCell + 8}, 2.6);
}

void DrawPictureNaming(Design& d) {
  // A framed picture on the left.
  const Shape frame = d.Rect(6, 10, 70, 72, 3);
  d.Shadow(frame, 0.55);
  d.Fill(frame, d.Vertical(10, 72, kGoldLight, kGoldDark));
  d.Stroke(frame, 0.8, kOutline, 0.7);
  // In target units, as Landscape and RoundRect need them, and 6 design units inside the frame on
  // all sides.
  const Box inner = d.B(12, 16, 64, 66);
  d.Fill(RoundRect(inner, d.S(1)), Landscape(d, inner));
  d.Stroke(RoundRect(inner, d.S(1)), 0.7, kGoldDark, 0.8);
  // A speech bubble asks for its name.
  const Shape bubble = Union(d.Ellipse(95, 28, 23, 19), d.Poly({{80, 40}, {88, 44}, {72, 56}}));
  d.Shadow(bubble, 0.5);
  d.Fill(bubble, d.Vertical(8, 50, kWhite, 0xFFEDE3D0u));
  d.Stroke(bubble, 0.9, kOutline, 0.75);
  d.Text("\xD8\x9F", 95, 28, 32, true, kPlayerRed);  // the Arabic question mark
}

void DrawMemoryPairs(Design& d) {
  struct Card {
    double u, v, turn;
    bool face_up;
  };
  const Card cards[] = {{20, 42, -0.2, false}, {47, 39, -0.07, true}, {73, 39, 0.07, false}, {100, 42, 0.2, true}};
  for (const Card& c : cards) {
    const double cx = d.X(c.u), cy = d.Y(c.v);
    const Shape card = Rotate(d.Rect(c.u - 12.5, c.v - 18, c.u + 12.5, c.v + 18, 3), cx, cy, c.turn);
    d.Shadow(card, 0.5);
    if (c.face_up) {
      d.Fill(card, d.Vertical(c.v - 18, c.v + 18, 0xFFFFF9E8u, kParchmentShade));
      for (int p = 0; p < 5; ++p) {
        // Five petals 72 degrees apart, the first pointing up at -pi / 2. Adding the card's turn
        // keeps the flower upright on its tilted card.
        const double a = c.turn + p * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
        d.Fill(art::Circle(cx + d.S(6) * std::cos(a), cy + d.S(6) * std::sin(a), d.S(5)), kPlayerRed);
      }
      d.Fill(d.Circle(c.u, c.v, 3.8), kPlayerYellow);
    } else {
      d.Fill(card, d.Vertical(c.v - 18, c.v + 18, 0xFF4E74C8u, 0xFF223F80u));
      // The lattice is held 2.5 units inside the card, leaving a plain border for the lines drawn
      // below.
      StarLattice(d.target(), Grow(card, -d.S(2.5)), d.S(9), kGoldLight, 0.7);
    }
    d.Stroke(card, 0.8, kOutline, 0.75);
    d.Stroke(Grow(card, -d.S(1.6)), 0.6, c.face_up ? kGold : kGoldLight, 0.8);
  }
}

}  // namespace varendal::disc::art
