/*
 * Draws the round exit and sound buttons in layers: the face first, then the symbol's shadow, the
 * white symbol and last the highlight. Later layers cover earlier ones, so the order of the calls
 * decides the look. The lit exit button is built over the plain one, which is therefore drawn in
 * either case.
 */
#include "tools/disc/art/buttons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shell/menu_entries.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/style.h"

namespace varendal::disc::art {
namespace {

using namespace palette;

// The exit's white cross on a button of radius r.
Shape Cross(double cx, double cy, double r) {
  // The lower limit keeps the strokes visible on small buttons: r = 20 gives a width of 4, while r
  // = 5 would give 1 and gets 1.6.
  const double arm = r * 0.36, width = std::max(1.6, r * 0.2);
  return Union(Segment({cx - arm, cy - arm}, {cx + arm, cy + arm}, width), Segment({cx - arm, cy + arm}, {cx + arm, cy - arm}, width));
}

}  // namespace

void DrawExitBadge(gfx::Bitmap& target, double cx, double cy, double r) {
  RoundButton(target, cx, cy, r, 0xFFE0523Fu, 0xFF7E1A1Au);
  const Shape cross = Cross(cx, cy, r);
  DropShadow(target, cross, r * 0.04, r * 0.07, 1, 0.6);
  Fill(target, cross, kWhite);
  ButtonHighlight(target, cx, cy, r * 0.8);
}

gfx::Bitmap DrawExitButton(int size, bool lit) {
  // A size of 50 gives the centre 25 and the radius 20, leaving 5 transparent pixels on each side.
  const double c = size / 2.0, r = size * 0.4;
  gfx::Bitmap plain(size, size, 0x00000000u);
  DrawExitBadge(plain, c, c, r);
  if (!lit) return plain;
  return LitOverPlain(plain, [&](gfx::Bitmap& b) {
    LitRoundButton(b, c, c, r, 0xFFFFF0C8u, 0xFFFF9A50u, 0xFFE0482Au);
    // On the bright face the cross keeps a dark red edge.
    const Shape cross = Cross(c, c, r);
    DropShadow(b, cross, r * 0.04, r * 0.07, 1, 0.7);
    // The grown cross goes first, so that a rim 0.9 wide remains around the white one.
    Fill(b, Grow(cross, 0.9), kInkLit, 0.8);
    Fill(b, cross, kWhite);
    ButtonHighlight(b, c, c, r * 0.8);
  });
}

gfx::Bitmap DrawSoundButton(bool crossed) {
  const gfx::Rect area = shell::kSoundButtons;
  gfx::Bitmap b(area.width, area.height, 0x00000000u);
  const double cx = area.width / 2.0, cy = area.height / 2.0, r = 19;
  RoundButton(b, cx, cy, r, 0xFF5C86E0u, 0xFF1E3470u);
  // The speaker faces right; its waves spread from its mouth.
  const double sx = cx - 6.5;
  const Shape speaker = Union(RoundRect({sx - 4.5, cy - 3.5, sx + 0.5, cy + 3.5}, 1),
                              Polygon({{sx - 0.5, cy - 3.5}, {sx + 5.5, cy - 8.5}, {sx + 5.5, cy + 8.5}, {sx - 0.5, cy + 3.5}}));
  DropShadow(b, speaker, 0.6, 1, 1, 0.6);
  Fill(b, speaker, kWhite);
  for (int wave = 0; wave < 3; ++wave) {
    // The radii are 4.2, 7.8 and 11.4 about the button's centre, as sx + 6.5 equals cx. Outer
    // waves span a smaller angle and are fainter, down to an opacity of 0.7.
    const double wr = 4.2 + wave * 3.6;
    const double spread = 0.95 - wave * 0.12;
    Fill(b, Arc(sx + 6.5, cy, wr, -spread, spread, 1.7), kWhite, 1.0 - wave * 0.15);
  }
  if (crossed) {
    const Shape slash = Segment({cx - 11, cy + 11}, {cx + 11, cy - 11}, 3.4);
    // Drawn after the waves so that the slash crosses the whole symbol, with the darker grown
    // shape beneath as its edge.
    Fill(b, Grow(slash, 1), 0xFF5A0A0Au, 0.9);
    Fill(b, slash, 0xFFE8392Eu);
  }
  ButtonHighlight(b, cx, cy, r * 0.8);
  return b;
}

}  // namespace varendal::disc::art
