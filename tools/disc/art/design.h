#pragma once

#include <string_view>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/style.h"

namespace varendal::disc::art {

// A drawing in its own units, of which the part `content` (in those units) is fitted into
// `area` (in pixels), centred, at one scale, so that the same drawing serves a small menu
// entry and its large picture.
class Design {
 public:
  Design(gfx::Bitmap& target, Lettering& lettering, const Box& area, const Box& content, bool lit);

  gfx::Bitmap& target() { return target_; }
  bool lit() const { return lit_; }
  double scale() const { return scale_; }

  double X(double u) const { return ox_ + u * scale_; }
  double Y(double v) const { return oy_ + v * scale_; }
  double S(double length) const { return length * scale_; }
  Vec P(double u, double v) const { return {X(u), Y(v)}; }
  Box B(double left, double top, double right, double bottom) const { return {X(left), Y(top), X(right), Y(bottom)}; }

  Shape Circle(double u, double v, double r) const;
  Shape Ellipse(double u, double v, double ru, double rv) const;
  Shape Rect(double left, double top, double right, double bottom, double radius = 0) const;
  Shape Line(double u0, double v0, double u1, double v1, double width) const;
  Shape Poly(std::vector<Vec> corners) const;
  Shape Arc(double u, double v, double r, double a0, double a1, double width) const;
  Shape Curve(Vec a, Vec c, Vec b, double width) const;
  Shape Star(double u, double v, double outer, double inner, int points, double turn = 0) const;

  Paint Vertical(double top, double bottom, gfx::Pixel c0, gfx::Pixel c1) const;
  Paint Radial(double u, double v, double r, gfx::Pixel c0, gfx::Pixel c1) const;

  void Fill(const Shape& s, gfx::Pixel color, double opacity = 1.0);
  void Fill(const Shape& s, const Paint& paint, double opacity = 1.0);
  void Stroke(const Shape& s, double width, gfx::Pixel color, double opacity = 1.0);
  void Shadow(const Shape& s, double opacity = 0.45);
  void Piece(double u, double v, double r, gfx::Pixel base);
  // Display-face lettering of `em` design units centred on u, v.
  void Text(std::string_view utf8, double u, double v, double em, bool bold, gfx::Pixel color);

 private:
  gfx::Bitmap& target_;
  Lettering& lettering_;
  bool lit_;
  double scale_;
  double ox_;
  double oy_;
};

}  // namespace varendal::disc::art
