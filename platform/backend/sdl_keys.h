#pragma once

#include <SDL_keycode.h>

namespace varendal::backend {

// The virtual-key code (ui::keys) of an SDL key, or 0 for a key the screens never test.
// Letters come from the layout; on a layout without Latin letters (Arabic) a letter key
// gives the letter of its place, and the number row always gives its digit.
int VirtualKeyOf(SDL_Keycode key, SDL_Scancode place);

}  // namespace varendal::backend
