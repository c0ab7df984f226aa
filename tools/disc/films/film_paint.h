#pragma once

#include <string_view>

#include "platform/gfx/bitmap.h"
#include "tools/disc/art/style.h"

// Small drawing helpers shared by the films' scenes.
namespace varendal::disc::films {

// A vertical gradient through the stops over the whole picture.
void FillVertical(gfx::Bitmap& b, std::initializer_list<art::Stop> stops);
// Smooth start and stop for t in 0..1.
double Ease(double t);
// Digits (and '-') as seven-segment figures `height` pixels high, their box centred on cx, cy,
// in `color` with a dark edge.
void DrawDigits(gfx::Bitmap& b, std::string_view text, double cx, double cy, double height, gfx::Pixel color);
// A fixed integer hash, for the few scattered things (stars, sparks).
double Hash01(unsigned a, unsigned b);

}  // namespace varendal::disc::films
