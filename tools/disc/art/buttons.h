#pragma once

#include "platform/gfx/bitmap.h"

namespace varendal::disc::art {

// A round exit button centred on cx, cy with radius r: a gold rim, a red face, a white cross.
void DrawExitBadge(gfx::Bitmap& target, double cx, double cy, double r);

// The exit pictures of the screens, `size` pixels square, transparent outside the button
// (50 is the menu's). Lit, the rim turns white gold, the face a bright orange and a glint
// shines on the rim, all inside the plain picture's opaque body: the lit picture lies
// under the plain one until the pointer first comes.
gfx::Bitmap DrawExitButton(int size, bool lit);
// The menu's sound pictures, 43 x 47, transparent outside the button: a speaker with sound
// waves, crossed out by a red stroke when `crossed` (the picture that mutes).
gfx::Bitmap DrawSoundButton(bool crossed);

}  // namespace varendal::disc::art
