#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_sculpt.h"

// Everyday things a child knows: each drawn about `size` pixels large, standing or lying at
// `foot` (the middle of what it rests on) or, for what hangs or floats, with its middle there.
namespace varendal::disc::pictures::figures {

// An open umbrella of coloured panels on its hooked handle, standing on the hook's tip.
void DrawUmbrella(gfx::Bitmap& picture, Vec foot, double size, const Look& look);
// A book lying open, its pages lined with writing.
void DrawBook(gfx::Bitmap& picture, Vec foot, double size, const Look& look);
// A yellow pencil lying aslant, sharpened, a rubber at its end.
void DrawPencil(gfx::Bitmap& picture, Vec middle, double size, const Look& look);
// An old brass key lying aslant.
void DrawKey(gfx::Bitmap& picture, Vec middle, double size, const Look& look);
// A striped beach ball resting on the ground.
void DrawBall(gfx::Bitmap& picture, Vec foot, double size, const Look& look);
// A pair of spectacles seen from the front.
void DrawGlasses(gfx::Bitmap& picture, Vec middle, double size, const Look& look);
// A red balloon on its curling string, the string's end at `foot`.
void DrawBalloon(gfx::Bitmap& picture, Vec foot, double size, const Look& look);
// A present: a box wrapped and tied with a ribbon and a bow.
void DrawGift(gfx::Bitmap& picture, Vec foot, double size, const Look& look);
// A golden crown set with jewels.
void DrawCrown(gfx::Bitmap& picture, Vec foot, double size, const Look& look);
// A brass hand bell with its wooden handle.
void DrawBell(gfx::Bitmap& picture, Vec foot, double size, const Look& look);

}  // namespace varendal::disc::pictures::figures
