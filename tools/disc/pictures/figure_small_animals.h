#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_sculpt.h"

// The small creatures of the garden and the field, seen from the side, facing right.
namespace varendal::disc::pictures::figures {

// A rabbit sitting up, its feet at `feet`, `size` pixels from its feet to the top of its head.
void DrawRabbit(gfx::Bitmap& picture, Vec feet, double size, Rgb fur, const Look& look);
// A honey bee in flight, its body's middle at `centre`, `size` pixels from head to sting.
void DrawBee(gfx::Bitmap& picture, Vec centre, double size, const Look& look);
// A snail crawling along the ground at `foot`, its shell `size` pixels across.
void DrawSnail(gfx::Bitmap& picture, Vec foot, double size, const Look& look);

}  // namespace varendal::disc::pictures::figures
