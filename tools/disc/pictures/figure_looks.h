#pragma once

#include <algorithm>

#include "tools/disc/pictures/figure_sculpt.h"

// The looks the quiz's object painters give their parts: a relief in proportion to the part,
// a gloss, and a soft shadow offset down to the right by a fraction of the object's size.
namespace varendal::disc::pictures::figures {

inline Look WithRelief(const Look& look, double relief, double gloss = -1) {
  Look l = look;
  l.relief = std::max(1.5, relief);
  if (gloss >= 0) l.gloss = gloss;
  return l;
}

// The part sculpted with the shadow an object `size` pixels large casts beside it.
inline void SculptCasting(gfx::Bitmap& picture, const Shape& shape, const Colouring& colour, const Look& look, double size) {
  SculptWithShadow(picture, shape, colour, look, size * 0.03, size * 0.04, std::max(2, static_cast<int>(size * 0.03)), 0.35);
}
inline void SculptCasting(gfx::Bitmap& picture, const Shape& shape, Rgb colour, const Look& look, double size) {
  SculptWithShadow(picture, shape, colour, look, size * 0.03, size * 0.04, std::max(2, static_cast<int>(size * 0.03)), 0.35);
}

}  // namespace varendal::disc::pictures::figures
