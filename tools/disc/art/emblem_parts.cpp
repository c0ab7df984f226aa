/*
 * Supplies an arrow, a painted scene and a wooden plate for emblems to build on. The arrow and the
 * plate are drawn at once, from the shadow upwards; the scene is only a function from position to
 * colour, which takes effect when a shape is filled with it.
 */
#include "tools/disc/art/emblem_parts.h"

#include <algorithm>
#include <cmath>

namespace varendal::disc::art {

void CurvedArrow(Design& d, Vec from, Vec bend, Vec to, double width) {
  // The head points along the curve's last tangent (from the bend to the tip).
  const double ax = to.x - bend.x, ay = to.y - bend.y;
  // `bend` and `to` must differ, since the direction is divided by this length.
  const double len = std::hypot(ax, ay);
  const double ux = ax / len, uy = ay / len;
  const double head = width * 2.6;
  // The shaft stops at the base of the head, so that its end does not show past the tip. A width
  // of 3.2 gives a head 8.32 long and 12.48 wide.
  const Vec base{to.x - ux * head, to.y - uy * head};
  const Shape shaft = d.Curve(from, bend, base, width);
  const Shape tip = d.Poly({to, {base.x - uy * head * 0.75, base.y + ux * head * 0.75},
                            {base.x + uy * head * 0.75, base.y - ux * head * 0.75}});
  const Shape arrow = Union(shaft, tip);
  d.Shadow(arrow, 0.35);
  d.Fill(Grow(arrow, d.S(0.9)), palette::kOutline, 0.85);
  d.Fill(arrow, palette::kWhite);
}

Paint Landscape(const Design& d, const Box& box, double dx, double dy) {
  using namespace palette;
  const double w = box.width(), h = box.height();
  const double left = box.left + dx, top = box.top + dy;
  const double px = d.S(1);  // one design unit, for soft edges
  // The paint keeps copies of these numbers and no reference to `d` or `box`. It compares x and y
  // with the box directly, so box, dx and dy must be in the same pixels.
  return [=](double x, double y) {
    const double u = (x - left) / w, v = (y - top) / h;
    gfx::Pixel c = Mix(0xFF5B8FD6u, 0xFFFFD9A0u, std::clamp(v * 1.3, 0.0, 1.0));
    const double su = u - 0.7, sv = v - 0.35;
    const double sun = std::sqrt(su * su + sv * sv) * w - 0.16 * w;
    // Coverage falls from 1 half a design unit inside the edge to 0 half a unit outside; the
    // dunes, trunk and crown use the same ramp.
    c = Over(c, 0xFFFFF0B0u, std::clamp(0.5 - sun / px, 0.0, 1.0));
    const double dune_far = top + h * (0.62 - 0.1 * std::sin(u * 5.2 + 0.6));
    c = Over(c, 0xFFD9975Au, std::clamp((y - dune_far) / px + 0.5, 0.0, 1.0));
    const double dune_near = top + h * (0.78 - 0.08 * std::sin(u * 4.0 + 2.4));
    c = Over(c, Mix(0xFFF2C27Fu, 0xFFC07A44u, std::clamp((v - 0.78) * 4, 0.0, 1.0)),
             std::clamp((y - dune_near) / px + 0.5, 0.0, 1.0));
    // A palm on the left: a trunk and a crown of three blades.
    const double trunk = std::abs(u - (0.22 + (0.62 - v) * 0.12)) * w - 0.025 * w;
    if (v > 0.3 && v < 0.7) c = Over(c, 0xFF5A3A22u, std::clamp(0.5 - trunk / px, 0.0, 1.0));
    // The factor 2.2 flattens the crown into an ellipse, painted after the trunk to cover its top.
    const double cu = (u - 0.25) * w, cv = (v - 0.3) * h * 2.2;
    const double crown = std::sqrt(cu * cu + cv * cv) - 0.13 * w;
    c = Over(c, 0xFF2F7A3Cu, std::clamp(0.5 - crown / px, 0.0, 1.0));
    return c;
  };
}

void WoodBoard(Design& d, double left, double top, double right, double bottom, double radius) {
  using namespace palette;
  const Shape frame = d.Rect(left, top, right, bottom, radius);
  d.Shadow(frame, 0.5);
  // This fills the whole plate; callers lay their squares or felt over it and leave a rim.
  d.Fill(frame, d.Vertical(top, bottom, kWood, kWoodDark));
  d.Stroke(frame, 0.8, kOutline, 0.7);
}

}  // namespace varendal::disc::art
