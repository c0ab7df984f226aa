#pragma once

#include <functional>
#include <vector>

namespace varendal::disc::art {

struct Vec {
  double x = 0;
  double y = 0;
};

// An axis-aligned box in pixel coordinates (edges, not pixel centres).
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  double width() const { return right - left; }
  double height() const { return bottom - top; }
  double cx() const { return (left + right) / 2; }
  double cy() const { return (top + bottom) / 2; }
  Box Inset(double by) const { return {left + by, top + by, right - by, bottom - by}; }
  Box Inset(double dx, double dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
};

// A filled region given by its signed distance: negative inside, in pixels, and a box that
// holds every point where the distance is below one pixel. Pixel centres lie at +0.5, so an
// edge at a whole coordinate falls between two pixels and is anti-aliased over one pixel.
struct Shape {
  std::function<double(double x, double y)> distance;
  Box bounds;
};

Shape Circle(double cx, double cy, double r);
Shape Ellipse(double cx, double cy, double rx, double ry);
Shape RoundRect(const Box& box, double radius);
// A thick line with round ends.
Shape Segment(Vec a, Vec b, double width);
// A closed polygon (even-odd); the corners in either winding order.
Shape Polygon(std::vector<Vec> corners);
Shape RegularPolygon(double cx, double cy, double r, int sides, double turn);
// A star of `points` tips between radii `outer` and `inner`; `turn` in radians (0: a tip up).
Shape Star(double cx, double cy, double outer, double inner, int points, double turn);
// The band of `width` pixels centred on the circle of radius r, between the angles a0 and a1
// (radians, measured clockwise from the right, as y grows downwards), with round ends.
Shape Arc(double cx, double cy, double r, double a0, double a1, double width);
// A quadratic curve through the control point `c`, drawn as a line of `width` pixels.
Shape Curve(Vec a, Vec c, Vec b, double width);

// A leaf or blade along the quadratic curve from `base` through `c` to `tip`, widest
// (`width`) in its middle.
Shape Leaf(Vec base, Vec c, Vec tip, double width);

Shape Union(const Shape& a, const Shape& b);
Shape Intersect(const Shape& a, const Shape& b);
Shape Subtract(const Shape& a, const Shape& cut);
// The band of `width` pixels centred on the shape's edge.
Shape Outline(const Shape& s, double width);
// Grown (positive) or shrunk (negative) by `by` pixels.
Shape Grow(const Shape& s, double by);
Shape Translate(const Shape& s, double dx, double dy);
// Turned by `angle` radians (clockwise on the screen) around cx, cy.
Shape Rotate(const Shape& s, double cx, double cy, double angle);

}  // namespace varendal::disc::art
