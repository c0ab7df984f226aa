#pragma once

#include "platform/gfx/bitmap.h"

namespace varendal::disc::art {

// A round exit button centred on cx, cy with radius r: a gold rim, a red face, a white
// cross; lit, the face is brighter and the button glows.
void DrawExitBadge(gfx::Bitmap& target, double cx, double cy, double r, bool lit);

// The menu's exit pictures, 50 x 50, transparent outside the button.
gfx::Bitmap DrawExitButton(bool lit);
// The menu's sound pictures, 43 x 47, transparent outside the button: a speaker with sound
// waves, crossed out by a red stroke when `crossed` (the picture that mutes).
gfx::Bitmap DrawSoundButton(bool crossed);

}  // namespace varendal::disc::art
