#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_frame.h"
#include "tools/disc/pictures/figure_sculpt.h"

// The smaller creatures: fish, dolphins, turtles, butterflies, a cat, and the coral and
// weed of the sea.
namespace varendal::disc::pictures::figures {

struct FishLook {
  Rgb body, belly, fins;
  Rgb stripes;            // bands across the body
  int stripe_count = 0;
  double depth = 0.45;    // the body's height over its length
  bool spots = false;
};

// A fish facing along `frame` (ground: its middle; size: its length).
void DrawFish(gfx::Bitmap& picture, const FigureFrame& frame, const FishLook& fish, double swish, const Look& look);
// A dolphin leaping or swimming; `arch` bends its body (0 straight, 1 a leap's curve).
void DrawDolphin(gfx::Bitmap& picture, const FigureFrame& frame, double arch, Rgb colour, const Look& look);
// A sea turtle swimming, seen from above and a little to the side.
void DrawTurtle(gfx::Bitmap& picture, const FigureFrame& frame, Rgb shell, Rgb skin, const Look& look);
// A butterfly seen from above, wings open by `open` (0 closed to 1 flat).
struct Wings {
  Rgb ground, edge, spots, veins;
};
void DrawButterfly(gfx::Bitmap& picture, Vec centre, double size, double turn, const Wings& wings, double open,
                   const Look& look);
// A cat sitting, seen from the side with its head turned to us.
void DrawCat(gfx::Bitmap& picture, const FigureFrame& frame, Rgb fur, Rgb stripes, const Look& look);
// A branch of coral: `kind` 0 branching, 1 a fan, 2 a round brain coral.
void DrawCoral(gfx::Bitmap& picture, Vec base, double size, int kind, Rgb colour, std::uint32_t seed, const Look& look);
// A frond of weed swaying up from `base`.
void DrawWeed(gfx::Bitmap& picture, Vec base, double height, Rgb colour, std::uint32_t seed);

}  // namespace varendal::disc::pictures::figures
