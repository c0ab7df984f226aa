#pragma once

#include <cstdint>

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/naming_things.h"

// The grounds of the picture naming quiz's pictures: the calm ground of a question and the
// setting of an answer.
namespace varendal::disc::pictures::naming {

// The light on a thing shown on its calm ground: morning light from the upper left.
Look QuestionLook();
// A plain, quiet ground in `colour`, lightest behind the thing in the middle.
void PaintQuestionGround(gfx::Bitmap& picture, Rgb colour);

// The setting, warm and evening-lit, over the whole picture; `ground` is the row where the
// thing stands (the table's top, the grass, the water line), from about 200 to 320. Gives
// the light that falls on the thing there.
Look PaintSetting(gfx::Bitmap& picture, Setting setting, double ground, std::uint32_t seed);

}  // namespace varendal::disc::pictures::naming
