/*
 * Paints four menu emblems as layered shapes on a Design. The functions are reached through the
 * pointers in the EntryArt table, and DrawEmblem runs the chosen one twice: on a probe bitmap, to
 * measure what it covers, and then on the real layer. A function must therefore cover the same
 * area on both runs. Coordinates lie in the entry's design box with v growing downward, and later
 * calls paint over earlier ones, so the order of calls is the stacking order.
 */
#include <cmath>
#include <numbers>

#include "tools/disc/art/emblem_parts.h"
#include "tools/disc/art/emblems.h"

namespace varendal::disc::art {

using namespace palette;

namespace {

// The glow disc is slightly wider than the star's waist (0.3 r against 0.28 r), so it hides the
// centre where the four points meet.
void Sparkle(Design& d, double u, double v, double r) {
  d.Fill(d.Star(u, v, r, r * 0.28, 4), kWhite, 0.95);
  d.Fill(d.Circle(u, v, r * 0.3), kGlow);
}

}  // namespace

void DrawCompetition(Design& d) {
  // The podium: second place on the left, first in the middle, third on the right.
  struct Step {
    double left, top, right;
    const char* number;
    gfx::Pixel tint;
  };
  // Neighbouring steps share an edge at 42 and 78, and the loop ends them all at 79. A smaller top
  // means a taller step: 79 - 46 = 33 for the first place, 23 and 17 for the others.
  const Step steps[] = {{12, 56, 42, "2", 0xFFC9D2DEu}, {42, 46, 78, "1", kGoldLight}, {78, 62, 108, "3", 0xFFE3A77Au}};
  for (const Step& s : steps) {
    const Shape block = d.Rect(s.left, s.top, s.right, 79, 1.5);
    d.Shadow(block, 0.45);
    d.Fill(block, d.Vertical(s.top, 79, Lighter(s.tint, 0.3), Darker(s.tint, 0.3)));
    d.Stroke(block, 0.8, kOutline, 0.7);
    d.Text(s.number, (s.left + s.right) / 2, (s.top + 79) / 2 + 1, 14, true, kInk);
  }
  // The two players' pieces wait on the lower steps.
  d.Piece(27, 49, 6.5, kPlayerRed);
  // Each piece is centred over its step and sits just above its top: (78 + 108) / 2 = 93 across,
  // and 55 + 6.5 = 61.5 against the top at 62. Moving a step means moving its piece too.
  d.Piece(93, 55, 6.5, kPlayerYellow);
  // The cup on the top step.
  const Shape bowl = Union(d.Poly({{44, 6}, {76, 6}, {72, 22}, {66, 30}, {54, 30}, {48, 22}}), d.Ellipse(60, 6, 16, 2.5));
  // The right handle mirrors the left about u = 60: an angle a becomes pi - a, so 0.45 pi turns
  // into 0.55 pi and 1.5 pi into -0.5 pi.
  const Shape handles = Union(d.Arc(44, 15, 7, std::numbers::pi * 0.45, std::numbers::pi * 1.5, 3),
                              d.Arc(76, 15, 7, -std::numbers::pi * 0.5, std::numbers::pi * 0.55, 3));
  const Shape stem = Union(d.Rect(57, 29, 63, 38, 1), d.Rect(50, 37, 70, 43, 2));
  // Joined into one shape, so that the shadow and the outline run round the whole cup and not
  // round its parts.
  const Shape cup = Union(bowl, Union(handles, stem));
  d.Shadow(cup, 0.5);
  d.Fill(cup, Linear(d.P(44, 0), d.P(76, 0), {{0, kGoldDark}, {0.3, kGoldLight}, {0.55, kGold}, {1, kGoldDark}}));
  d.Stroke(cup, 0.8, 0xFF5A3A10u, 0.8);
  d.Fill(d.Ellipse(60, 6, 14, 1.8), kGoldDark, 0.8);
  d.Fill(d.Star(60, 18, 5, 2.2, 5), kWhite, 0.85);
  Sparkle(d, 34, 10, 5);
  Sparkle(d, 88, 6, 4);
  Sparkle(d, 84, 30, 3);
}

void DrawAboutProgram(Design& d) {
  // A shining disc: its colours turn with the angle, like light on its surface.
  const double cx = d.X(50), cy = d.Y(40), r = d.S(34);
  // Built from converted coordinates, because the paint below receives target coordinates and has
  // to measure its angle round this same centre.
  const Shape disc = Subtract(art::Circle(cx, cy, r), art::Circle(cx, cy, d.S(6)));
  d.Shadow(disc, 0.55);
  const Paint sheen = [cx, cy](double x, double y) {
    const double a = std::atan2(y - cy, x - cx);
    // The doubled angle gives two bright streaks opposite each other. At a = 0, w is about 0.91,
    // and the tint below then gets a share of 0.35 * 0.91, about 0.32, so the colour is strongest
    // where the disc is brightest.
    const double w = 0.5 + 0.5 * std::cos(2 * a + 0.6);
    gfx::Pixel c = Mix(0xFFD8DDE8u, 0xFFFFFFFFu, w);
    const double hue = 0.5 + 0.5 * std::sin(4 * a);
    c = Mix(c, Mix(0xFF9AD8FFu, 0xFFFFB3E0u, hue), 0.35 * w);
    return c;
  };
  d.Fill(disc, sheen);
  d.Stroke(art::Circle(cx, cy, d.S(12)), d.S(4), 0xFFFFFFFFu, 0.6);
  d.Stroke(art::Circle(cx, cy, d.S(12)), 0.7, 0xFF9098A8u, 0.8);
  d.Stroke(art::Circle(cx, cy, r), 0.8, 0xFF6A7080u, 0.9);
  // The information badge.
  const Shape badge = d.Circle(90, 54, 17);
  d.Shadow(badge, 0.55);
  d.Fill(badge, d.Radial(85, 48, 24, 0xFF5C86E0u, 0xFF1E3A80u));
  d.Stroke(badge, 1.6, kGoldLight);
  d.Stroke(badge, 0.6, kOutline, 0.8);
  d.Fill(d.Circle(90, 44.5, 2.8), kWhite);
  d.Fill(d.Rect(87.6, 50, 92.4, 65, 1.5), kWhite);
  Sparkle(d, 28, 18, 5);
}

void DrawAboutSeries(Design& d) {
  // A shelf of four volumes, the last one leaning.
  struct Book {
    double left, top, right;
    gfx::Pixel color;
  };
  const Book books[] = {{22, 12, 40, kTerracotta}, {40, 6, 60, kTeal}, {60, 14, 76, kPlum}, {76, 9, 94, kLapis}};
  d.Fill(d.Rect(10, 72, 112, 79, 1.5), d.Vertical(72, 79, kWoodLight, kWoodDark));
  d.Stroke(d.Rect(10, 72, 112, 79, 1.5), 0.7, kOutline, 0.7);
  // The count and the index 3 of the leaning book both depend on the array above; change them
  // together.
  for (int i = 0; i < 4; ++i) {
    const Book& b = books[i];
    Shape spine = d.Rect(b.left, b.top, b.right, 72, 1.5);
    // The spine, its bands and its star turn by the same angle about the same bottom right corner.
    // If one of the three differed, the decoration would slide off the book.
    if (i == 3) spine = Rotate(spine, d.X(b.right), d.Y(72), 0.28);
    d.Shadow(spine, 0.5);
    d.Fill(spine, Linear(d.P(b.left, 0), d.P(b.right, 0),
                         {{0, Darker(b.color, 0.3)}, {0.35, Lighter(b.color, 0.25)}, {1, Darker(b.color, 0.35)}}));
    for (double band : {b.top + 8, 62.0}) {
      Shape stripe = d.Rect(b.left, band, b.right, band + 2.5);
      if (i == 3) stripe = Rotate(stripe, d.X(b.right), d.Y(72), 0.28);
      // Clipped to the spine, so that the band does not stick out at its rounded or turned edges.
      d.Fill(Intersect(stripe, spine), kGold);
    }
    Shape mark = d.Star((b.left + b.right) / 2, (b.top + 62) / 2 + 2, 5, 2.2, 8);
    if (i == 3) mark = Rotate(mark, d.X(b.right), d.Y(72), 0.28);
    d.Fill(mark, kGoldLight, 0.95);
    d.Stroke(spine, 0.7, kOutline, 0.75);
  }
}

void DrawHelp(Design& d) {
  // An open book, the pages curving up from the spine.
  const Shape cover = d.Poly({{4, 70}, {50, 78}, {96, 70}, {96, 104}, {50, 110}, {4, 104}});
  d.Shadow(cover, 0.55);
  d.Fill(cover, d.Vertical(70, 110, 0xFF3E66B8u, 0xFF1E3470u));
  d.Stroke(cover, 0.8, kOutline, 0.7);
  // Side -1 gives the left page and 1 the right. The outline goes out from the spine along the
  // upper edge and back along the lower one, so it does not cross itself. The upper edge starts at
  // 74, rises to 64 a little past the middle and ends near 71.
  const auto page = [&](double side) {
    std::vector<Vec> corners;
    for (int i = 0; i <= 12; ++i) {
      const double t = i / 12.0;
      corners.push_back({50 + side * 44 * t, 74 - 10 * std::sin(t * std::numbers::pi * 0.9)});
    }
    for (int i = 12; i >= 0; --i) {
      const double t = i / 12.0;
      corners.push_back({50 + side * 44 * t, 104 - 6 * std::sin(t * std::numbers::pi * 0.9)});
    }
    return d.Poly(corners);
  };
  for (double side : {-1.0, 1.0}) {
    const Shape p = page(side);
    // The gradient runs outward from the spine on both pages, so the same stops darken the fold on
    // either side.
    d.Fill(p, Linear(d.P(50, 0), d.P(50 + side * 44, 0), {{0, 0xFFD9C7A0u}, {0.25, 0xFFFFF8E6u}, {1, kParchment}}));
    d.Stroke(p, 0.7, kGoldDark, 0.7);
    for (int line = 0; line < 4; ++line) {
      const double v = 76 + line * 6;
      d.Fill(d.Line(50 + side * 10, v + 2, 50 + side * 38, v - 2, 1.1), kInk, 0.35);
    }
  }
  d.Fill(d.Line(50, 66, 50, 106, 1.2), kGoldDark, 0.8);
  // The question mark rises over it in a ring of light.
  d.Fill(d.Circle(50, 33, 30), d.Radial(50, 33, 30, WithAlpha(kGlow, 0.75), WithAlpha(kGlow, 0.0)));
  // Twelve rays, 30 degrees apart. They start at 24, clear of the medal's radius of 21.
  for (int ray = 0; ray < 12; ++ray) {
    const double a = ray * std::numbers::pi / 6;
    d.Fill(d.Line(50 + 24 * std::cos(a), 33 + 24 * std::sin(a), 50 + 31 * std::cos(a), 33 + 31 * std::sin(a), 2),
           kGoldLight, 0.8);
  }
  const Shape medal = d.Circle(50, 33, 21);
  d.Shadow(medal, 0.5);
  d.Fill(medal, d.Radial(44, 26, 30, kGoldLight, kGoldDark));
  d.Stroke(medal, 0.8, 0xFF5A3A10u, 0.9);
  d.Fill(d.Circle(50, 33, 17), d.Radial(46, 28, 24, 0xFFFFFFFFu, 0xFFF1E2BCu));
  d.Text("\xD8\x9F", 50, 33, 40, true, kInkLit);
}

}  // namespace varendal::disc::art
