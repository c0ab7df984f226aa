#pragma once

#include <functional>

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_frames.h"
#include "tools/disc/pictures/figure_rosette.h"
#include "tools/disc/pictures/figure_star_field.h"

// Ways of laying an ornament out on the picture: all over, framed, under an arch, around a
// medallion.
namespace varendal::disc::pictures::figures {

using Field = std::function<Rgb(double x, double y)>;

void PaintField(gfx::Bitmap& picture, const Field& field);
// The field inside a frieze band of `width` pixels round the picture's edge.
void PaintFramed(gfx::Bitmap& picture, const Field& field, const FriezeStyle& frieze, double width, Rgb rule);
// The field inside an arch springing at `spring` over the picture's width less 50 pixels
// each side, the wall around it.
void PaintArched(gfx::Bitmap& picture, const Field& field, const Field& wall, Rgb rim, double spring);
// A rosette over the field, casting a soft shadow on it.
void PaintWithRosette(gfx::Bitmap& picture, const Field& field, const Rosette& rosette);

// A rosette of five rings (star, petals, beads, round petals, scallops) with `fold` motifs.
Rosette SimpleRosette(Vec centre, double reach, int fold, Rgb ground, Rgb motif, Rgb accent, Rgb line);

// A star field with its main settings (the contact angle in degrees).
StarField MakeStarField(Tiling tiling, double contact, double cell, double strap, Rgb strap_colour, Rgb star0, Rgb star1,
                        Rgb star2, Rgb corners, Material material = Material::kGlaze, double strength = 0.8);

inline double Degrees(double d) { return d * kPi / 180; }

}  // namespace varendal::disc::pictures::figures
