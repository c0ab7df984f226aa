#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_scenery.h"
#include "tools/disc/pictures/figure_star_field.h"

// Indoor and courtyard backdrops for the still lifes and gardens: walls, tiled dados,
// tables, windows, niches, curtains, arcades and tiled floors in perspective.
namespace varendal::disc::pictures::figures {

// Plaster from row `top` to `bottom`, lit from `light_x` and fading away from it.
void PaintPlasterWall(gfx::Bitmap& picture, double top, double bottom, Rgb colour, double light_x, std::uint32_t seed);
// A band of tiles between rows y0 and y1, with a rule above it.
void PaintTileDado(gfx::Bitmap& picture, double y0, double y1, const StarField& tiles, Rgb rule);

enum class Tabletop { kWood, kCloth, kMarble, kStripes };
// A table's top from row `top` to the bottom of the picture, seen from a little above.
void PaintTable(gfx::Bitmap& picture, double top, Tabletop kind, Rgb colour, Rgb second, std::uint32_t seed);
// An arched window in the wall: a frame, a grille, and the sky and a garden beyond.
void PaintWindow(gfx::Bitmap& picture, const Box& box, double spring, const Sky& sky, Rgb frame, std::uint32_t seed);
// An arched niche: a recess in shadow, lit from the upper left.
void PaintNiche(gfx::Bitmap& picture, const Box& box, double spring, Rgb wall);
// A curtain hanging in folds between x0 and x1.
void PaintCurtain(gfx::Bitmap& picture, double x0, double x1, double top, double bottom, Rgb colour, bool tied);
// A row of `arches` arches on columns across the picture from `top` to `bottom`, the
// openings showing `beyond` (in shade) and the wall above in `wall`.
void PaintArcade(gfx::Bitmap& picture, double top, double bottom, int arches, Rgb wall, Rgb beyond, Rgb trim);
// A floor of square tiles in perspective below `top`, the eye's horizon at `horizon`.
void PaintTiledFloor(gfx::Bitmap& picture, double top, double horizon, Rgb a, Rgb b, Rgb grout, double tile,
                     bool stars);

}  // namespace varendal::disc::pictures::figures
