#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_sculpt.h"

// Vehicles seen from their side, facing right, `size` pixels long: on the ground (the
// waterline for the ship) at `ground`, the aeroplane with its middle there.
namespace varendal::disc::pictures::figures {

void DrawCar(gfx::Bitmap& picture, Vec ground, double size, const Look& look);
void DrawBicycle(gfx::Bitmap& picture, Vec ground, double size, const Look& look);
// A two-masted sailing ship under full sail.
void DrawShip(gfx::Bitmap& picture, Vec waterline, double size, const Look& look);
// A passenger aeroplane in flight, climbing a little.
void DrawAirplane(gfx::Bitmap& picture, Vec middle, double size, const Look& look);
// A steam engine puffing smoke, with its tender.
void DrawTrain(gfx::Bitmap& picture, Vec ground, double size, const Look& look);

}  // namespace varendal::disc::pictures::figures
