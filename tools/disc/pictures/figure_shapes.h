#pragma once

#include <vector>

#include "tools/disc/pictures/figure_canvas.h"

// Shapes for living things, on top of the art helpers' own: tapered limbs and unions that
// blend into one another, so that a body, its neck and its legs read as one form.
namespace varendal::disc::pictures::figures {

// A limb from a (radius ra) to b (radius rb), round at both ends.
Shape Limb(Vec a, Vec b, double ra, double rb);
// A chain of limbs through the points, the radius changing from joint to joint.
Shape Limbs(const std::vector<Vec>& points, const std::vector<double>& radii);
// The union of a and b, filled in where they meet over about `k` pixels.
Shape Blend(const Shape& a, const Shape& b, double k);
// The union of many shapes blended at `k`.
Shape BlendAll(const std::vector<Shape>& shapes, double k);
Shape UnionAll(const std::vector<Shape>& shapes);
// Mirrored left to right about x = axis.
Shape Mirror(const Shape& s, double axis);
// Scaled by `k` about the point `about`.
Shape Scale(const Shape& s, Vec about, double k);
// An egg: an ellipse whose half towards `dir` (unit vector) is narrower by `taper`.
Shape Egg(Vec centre, double rx, double ry, double turn, double taper);
// A triangle with rounded corners.
Shape Triangle(Vec a, Vec b, Vec c, double round);
// An ellipse turned by `turn` radians.
Shape TurnedEllipse(Vec centre, double rx, double ry, double turn);

// A leaf or blade from `base` to `tip`, bowed towards the control point `c`, widest
// (`width`) in its middle: the art helpers' leaf worked out directly, far cheaper.
Shape Blade(Vec base, Vec c, Vec tip, double width);

// A line of `width` pixels along the quadratic curve from a through the control point c
// to b, its distance solved exactly (the art helpers' curve walks 24 pieces).
Shape Stem(Vec a, Vec c, Vec b, double width);

// Points along a quadratic curve, for placing things.
Vec Along(Vec a, Vec c, Vec b, double t);

}  // namespace varendal::disc::pictures::figures
