#pragma once

#include <functional>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/rect.h"
#include "tools/disc/pictures/figure_canvas.h"

// Figures modelled like clay: a shape's distance worked out once over its pixels gives its
// soft shadow, a rounded relief lit from the upper left, and an outline.
namespace varendal::disc::pictures::figures {

using Colouring = std::function<Rgb(double x, double y)>;

struct Look {
  double relief = 10;           // pixels over which the edge rounds off
  double outline = 1.1;         // pixels
  Rgb outline_colour = Hex(0x201510);
  double outline_opacity = 0.7;
  double ambient = 0.5;         // how bright the side turned from the light stays
  double gloss = 0.12;          // a highlight's strength
  double shininess = 16;
  Vec light{-0.55, -0.75};      // towards the light, in the picture's plane
  Rgb light_colour{1, 1, 1};    // tints the lit side (warm in the evening)
  Rgb shade_colour{1, 1, 1};    // tints the side away from it (cool by day)
};

class Form {
 public:
  // `margin`: room around the shape for its shadow.
  Form(const gfx::Bitmap& target, const Shape& shape, double relief, int margin = 0);

  // The shape's coverage blurred, offset and laid over the target.
  void Shadow(gfx::Bitmap& target, double dx, double dy, int blur, double opacity, Rgb colour = Hex(0x1A0F24)) const;
  void Paint(gfx::Bitmap& target, const Colouring& colour, const Look& look) const;
  void Paint(gfx::Bitmap& target, Rgb colour, const Look& look) const;
  // A glow of the shape's colour around it (a lamp, the sun).
  void Halo(gfx::Bitmap& target, int radius, double strength, Rgb colour) const;

  const gfx::Rect& area() const { return area_; }
  // The distance at a pixel of the area (large outside it).
  double DistanceAt(int x, int y) const;

 private:
  gfx::Rect area_;
  std::vector<float> distance_;
};

// The shortcuts: one call for a figure with its shadow.
void Sculpt(gfx::Bitmap& target, const Shape& shape, const Colouring& colour, const Look& look);
void Sculpt(gfx::Bitmap& target, const Shape& shape, Rgb colour, const Look& look);
void SculptWithShadow(gfx::Bitmap& target, const Shape& shape, const Colouring& colour, const Look& look, double dx,
                      double dy, int blur, double opacity);
void SculptWithShadow(gfx::Bitmap& target, const Shape& shape, Rgb colour, const Look& look, double dx, double dy, int blur,
                      double opacity);
// A flat shape, anti-aliased, coloured per pixel (no relief, no outline).
void FlatFill(gfx::Bitmap& target, const Shape& shape, const Colouring& colour, double opacity = 1);
void FlatFill(gfx::Bitmap& target, const Shape& shape, Rgb colour, double opacity = 1);
// A round glow of `colour` fading out from `centre` over about `radius` pixels (a Gaussian
// falloff, worked out directly: far cheaper than blurring a large disc).
void RoundGlow(gfx::Bitmap& target, Vec centre, double radius, Rgb colour, double strength);
// A soft blurred patch (a cast shadow on the ground, a glow).
void SoftPatch(gfx::Bitmap& target, const Shape& shape, int blur, Rgb colour, double opacity);

}  // namespace varendal::disc::pictures::figures
