/*
 * Splits a picture number into a family and a variant and lets that family's painter fill a new
 * bitmap, throwing std::out_of_range for a number outside the range.
 */
#include "tools/disc/pictures/board_picture.h"

#include <stdexcept>
#include <string>

#include "tools/disc/pictures/picture_families.h"

namespace varendal::disc::pictures {

gfx::Bitmap DrawBoardPicture(int number, art::Lettering& lettering) {
  if (number < 1 || number > kFamilies * kVariantsPerFamily) {
    throw std::out_of_range("board picture " + std::to_string(number) + " does not exist");
  }
  gfx::Bitmap picture(kPictureSize, kPictureSize);
  // Neighbouring numbers belong to different families: number 8 gives variant 7 / 6 = 1 and family
  // 7 % 6 = 1, a pattern.
  const int variant = (number - 1) / kFamilies;
  switch ((number - 1) % kFamilies) {
    case 0: PaintLandscape(picture, variant); break;
    case 1: PaintPattern(picture, variant); break;
    case 2: PaintBuilding(picture, variant); break;
    case 3: PaintAnimal(picture, variant); break;
    case 4: PaintCalligraphy(picture, variant, lettering); break;
    default: PaintGarden(picture, variant); break;
  }
  // Whatever a painter left translucent is shown opaque.
  for (gfx::Pixel& p : picture.pixels()) p |= 0xFF000000u;
  return picture;
}

}  // namespace varendal::disc::pictures
