#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/dice_jumps.h"

namespace varendal::disc::pictures {

// The size of a square picture: the board screen's Image2.
inline constexpr int kSquarePictureWidth = 112;
inline constexpr int kSquarePictureHeight = 190;

// The picture shown when a token stops on the square a ladder or slide of `board` starts
// from: a parchment card naming it ("سلّم" or "زلّاقة"), a close-up of the board round the
// climb or the fall, and the square and where it leads ("الخانة 46", "اصعد إلى 75").
gfx::Bitmap DrawSquarePicture(art::Lettering& lettering, int board, const DiceJump& jump);

}  // namespace varendal::disc::pictures
