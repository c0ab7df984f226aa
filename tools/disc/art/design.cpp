/*
 * Maps drawings made in their own units onto a pixel bitmap. The constructor fixes one scale and
 * offset, and the shape and paint makers apply them before calling the art functions. Shapes are
 * thus already in pixels when they reach Fill, Stroke or Shadow, where only widths and offsets are
 * still scaled.
 */
#include "tools/disc/art/design.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace varendal::disc::art {

Design::Design(gfx::Bitmap& target, Lettering& lettering, const Box& area, const Box& content, bool lit)
    : target_(target),
      lettering_(lettering),
      lit_(lit),
      scale_(std::min(area.width() / content.width(), area.height() / content.height())) {
  // Content 120 x 80 in an area 60 x 60, both starting at 0, gets the scale min(0.5, 0.75) = 0.5;
  // ox_ is 30 - 60 * 0.5 = 0 and oy_ is 30 - 40 * 0.5 = 10, which leaves equal space above and
  // below.
  ox_ = area.cx() - content.cx() * scale_;
  oy_ = area.cy() - content.cy() * scale_;
}

Shape Design::Circle(double u, double v, double r) const { return art::Circle(X(u), Y(v), S(r)); }
Shape Design::Ellipse(double u, double v, double ru, double rv) const { return art::Ellipse(X(u), Y(v), S(ru), S(rv)); }
Shape Design::Rect(double left, double top, double right, double bottom, double radius) const {
  return RoundRect(B(left, top, right, bottom), S(radius));
}
Shape Design::Line(double u0, double v0, double u1, double v1, double width) const {
  return Segment(P(u0, v0), P(u1, v1), S(width));
}
Shape Design::Poly(std::vector<Vec> corners) const {
  for (Vec& c : corners) c = P(c.x, c.y);
  return Polygon(std::move(corners));
}
// One scale for both axes keeps angles unchanged, so a0 and a1 pass through as they are.
Shape Design::Arc(double u, double v, double r, double a0, double a1, double width) const {
  return art::Arc(X(u), Y(v), S(r), a0, a1, S(width));
}
Shape Design::Curve(Vec a, Vec c, Vec b, double width) const {
  return art::Curve(P(a.x, a.y), P(c.x, c.y), P(b.x, b.y), S(width));
}
Shape Design::Star(double u, double v, double outer, double inner, int points, double turn) const {
  return art::Star(X(u), Y(v), S(outer), S(inner), points, turn);
}

Paint Design::Vertical(double top, double bottom, gfx::Pixel c0, gfx::Pixel c1) const {
  return Linear({0, Y(top)}, {0, Y(bottom)}, {{0, c0}, {1, c1}});
}
Paint Design::Radial(double u, double v, double r, gfx::Pixel c0, gfx::Pixel c1) const {
  return art::Radial(P(u, v), S(r), {{0, c0}, {1, c1}});
}

void Design::Fill(const Shape& s, gfx::Pixel color, double opacity) { art::Fill(target_, s, color, opacity); }
void Design::Fill(const Shape& s, const Paint& paint, double opacity) { art::Fill(target_, s, paint, opacity); }
void Design::Stroke(const Shape& s, double width, gfx::Pixel color, double opacity) {
  art::Stroke(target_, s, S(width), color, opacity);
}
void Design::Shadow(const Shape& s, double opacity) {
  // The 1.5 units become whole pixels, at least 1: a scale of 0.2 gives 0.3, which would round to
  // 0.
  DropShadow(target_, s, S(1.2), S(1.8), std::max(1, static_cast<int>(std::lround(S(1.5)))), opacity);
}
void Design::Piece(double u, double v, double r, gfx::Pixel base) { art::Piece(target_, X(u), Y(v), S(r), base); }

void Design::Text(std::string_view utf8, double u, double v, double em, bool bold, gfx::Pixel color) {
  // Lettering stays at 6 pixels or more, so a small picture can show it larger than designed: 10
  // units at scale 0.4 give 6, not 4.
  const int pixels = std::max(6, static_cast<int>(std::lround(S(em))));
  FillMask(target_, lettering_.Ink(utf8, pixels, bold, X(u), Y(v)), color);
}

}  // namespace varendal::disc::art
