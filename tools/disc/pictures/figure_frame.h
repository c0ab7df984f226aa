#pragma once

#include "tools/disc/pictures/figure_canvas.h"

namespace varendal::disc::pictures::figures {

// A figure's own coordinates: u forwards (the way it faces), v upwards, both in units of
// `size` pixels, from the point on the ground under it.
struct FigureFrame {
  Vec ground;
  double size = 100;
  bool facing_left = false;

  Vec P(double u, double v) const { return {ground.x + (facing_left ? -u : u) * size, ground.y - v * size}; }
  double S(double length) const { return length * size; }
  // Back from pixels to u, v.
  double U(double x) const { return (facing_left ? ground.x - x : x - ground.x) / size; }
  double V(double y) const { return (ground.y - y) / size; }
  // An angle in the figure's coordinates (0: forwards, positive: upwards) as a screen angle.
  double Angle(double a) const { return facing_left ? kPi + a : -a; }
};

}  // namespace varendal::disc::pictures::figures
