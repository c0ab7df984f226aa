/*
 * Maps an SDL key to the virtual-key code that the screens test. The keycode, which follows the
 * layout, is tried first as a letter, digit, function key or named key. When none of these match,
 * the scancode, which is the key's place on the keyboard, decides. A result of 0 means the key has
 * no code.
 */
#include "platform/backend/sdl_keys.h"

#include "platform/ui/input_event.h"

namespace varendal::backend {
namespace {

int NamedKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE: return ui::keys::kEscape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return ui::keys::kReturn;
    case SDLK_BACKSPACE: return ui::keys::kBackspace;
    case SDLK_TAB: return ui::keys::kTab;
    case SDLK_SPACE: return ui::keys::kSpace;
    case SDLK_DELETE: return ui::keys::kDelete;
    case SDLK_HOME: return ui::keys::kHome;
    case SDLK_END: return ui::keys::kEnd;
    case SDLK_LEFT: return ui::keys::kLeft;
    case SDLK_UP: return ui::keys::kUp;
    case SDLK_RIGHT: return ui::keys::kRight;
    case SDLK_DOWN: return ui::keys::kDown;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return ui::keys::kShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return ui::keys::kControl;
    case SDLK_LALT:
    case SDLK_RALT: return ui::keys::kAlt;
    default: return 0;
  }
}

}  // namespace

int VirtualKeyOf(SDL_Keycode key, SDL_Scancode place) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return ui::keys::kF1 + (key - SDLK_F1);
  // NamedKey gives 0 for a key outside its table, which lets the tests by place below run.
  if (int named = NamedKey(key)) return named;

  // SDL_SCANCODE_1..9 are followed by SDL_SCANCODE_0, as on the keyboard.
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return '1' + (place - SDL_SCANCODE_1);
  if (place == SDL_SCANCODE_0) return '0';
  // Keycodes carrying SDLK_SCANCODE_MASK have no character and are kept out. An Arabic letter such
  // as U+0634 at SDL_SCANCODE_A gives 'A'.
  bool non_latin_character = key >= 128 && (key & SDLK_SCANCODE_MASK) == 0;
  if (non_latin_character && place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return 'A' + (place - SDL_SCANCODE_A);
  return 0;
}

}  // namespace varendal::backend
