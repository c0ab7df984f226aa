#pragma once

#include "platform/gfx/bitmap.h"

namespace varendal::disc::art {
class Lettering;
}

// The six kinds of board picture. Picture n (1 to 354) is variant (n - 1) / 6 of family
// (n - 1) % 6, in the order below, so that neighbouring numbers are of different kinds.
// Every function paints a whole opaque kPictureSize x kPictureSize picture into `picture`
// (already of that size), depends on nothing but its arguments (pictures are made on several
// threads at once) and gives every variant a picture of its own.
namespace varendal::disc::pictures {

inline constexpr int kPictureSize = 400;
inline constexpr int kFamilies = 6;
inline constexpr int kVariantsPerFamily = 59;  // 6 x 59 = 354

void PaintLandscape(gfx::Bitmap& picture, int variant);
void PaintPattern(gfx::Bitmap& picture, int variant);
void PaintBuilding(gfx::Bitmap& picture, int variant);
void PaintAnimal(gfx::Bitmap& picture, int variant);
// The lettering belongs to the calling thread.
void PaintCalligraphy(gfx::Bitmap& picture, int variant, art::Lettering& lettering);
void PaintGarden(gfx::Bitmap& picture, int variant);

}  // namespace varendal::disc::pictures
