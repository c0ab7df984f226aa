#include "tools/disc/art/buttons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shell/menu_entries.h"
#include "tools/disc/art/style.h"

namespace varendal::disc::art {
namespace {

using namespace palette;

// The rim and face shared by the round buttons.
void RoundButton(gfx::Bitmap& target, double cx, double cy, double r, gfx::Pixel light, gfx::Pixel dark, bool lit) {
  const Shape button = Circle(cx, cy, r);
  if (lit) {
    Glow(target, button, kGlow, std::max(1, static_cast<int>(std::lround(r / 6))), 2.0);
  } else {
    DropShadow(target, button, r * 0.06, r * 0.1, std::max(1, static_cast<int>(std::lround(r / 12))), 0.6);
  }
  Fill(target, button, Linear({cx, cy - r}, {cx, cy + r}, lit ? std::vector<Stop>{{0, 0xFFFFF8D0u}, {0.5, 0xFFFFD45Au}, {1, 0xFFD08C26u}}
                                                               : std::vector<Stop>{{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}}));
  Stroke(target, Circle(cx, cy, r - 0.4), 0.9, kGoldDark, 0.9);
  const double face = r * 0.8;
  Fill(target, Circle(cx, cy, face), Radial({cx - face * 0.3, cy - face * 0.35}, face * 1.5, {{0, light}, {1, dark}}));
  Stroke(target, Circle(cx, cy, face + 0.2), 0.9, kGoldDark, 0.9);
}

void Highlight(gfx::Bitmap& target, double cx, double cy, double r) {
  const double hy = cy - r * 0.45;
  Fill(target, Ellipse(cx, hy, r * 0.5, r * 0.26),
       Linear({cx, hy - r * 0.26}, {cx, hy + r * 0.26}, {{0, WithAlpha(kWhite, 0.55)}, {1, WithAlpha(kWhite, 0.0)}}));
}

}  // namespace

void DrawExitBadge(gfx::Bitmap& target, double cx, double cy, double r, bool lit) {
  RoundButton(target, cx, cy, r, lit ? 0xFFFF9466u : 0xFFE0523Fu, lit ? 0xFFB8321Eu : 0xFF7E1A1Au, lit);
  const double arm = r * 0.36, width = std::max(1.6, r * 0.2);
  const Shape cross = Union(Segment({cx - arm, cy - arm}, {cx + arm, cy + arm}, width),
                            Segment({cx - arm, cy + arm}, {cx + arm, cy - arm}, width));
  DropShadow(target, cross, r * 0.04, r * 0.07, 1, 0.6);
  Fill(target, cross, lit ? 0xFFFFF6D8u : 0xFFFFFFFFu);
  Highlight(target, cx, cy, r * 0.8);
}

gfx::Bitmap DrawExitButton(bool lit) {
  const gfx::Rect area = shell::kExitButtons;
  gfx::Bitmap b(area.width, area.height, 0x00000000u);
  DrawExitBadge(b, area.width / 2.0, area.height / 2.0, 20, lit);
  return b;
}

gfx::Bitmap DrawSoundButton(bool crossed) {
  const gfx::Rect area = shell::kSoundButtons;
  gfx::Bitmap b(area.width, area.height, 0x00000000u);
  const double cx = area.width / 2.0, cy = area.height / 2.0, r = 19;
  RoundButton(b, cx, cy, r, 0xFF5C86E0u, 0xFF1E3470u, false);
  // The speaker faces right; its waves spread from its mouth.
  const double sx = cx - 6.5;
  const Shape speaker = Union(RoundRect({sx - 4.5, cy - 3.5, sx + 0.5, cy + 3.5}, 1),
                              Polygon({{sx - 0.5, cy - 3.5}, {sx + 5.5, cy - 8.5}, {sx + 5.5, cy + 8.5}, {sx - 0.5, cy + 3.5}}));
  DropShadow(b, speaker, 0.6, 1, 1, 0.6);
  Fill(b, speaker, kWhite);
  for (int wave = 0; wave < 3; ++wave) {
    const double wr = 4.2 + wave * 3.6;
    const double spread = 0.95 - wave * 0.12;
    Fill(b, Arc(sx + 6.5, cy, wr, -spread, spread, 1.7), kWhite, 1.0 - wave * 0.15);
  }
  if (crossed) {
    const Shape slash = Segment({cx - 11, cy + 11}, {cx + 11, cy - 11}, 3.4);
    Fill(b, Grow(slash, 1), 0xFF5A0A0Au, 0.9);
    Fill(b, slash, 0xFFE8392Eu);
  }
  Highlight(b, cx, cy, r * 0.8);
  return b;
}

}  // namespace varendal::disc::art
