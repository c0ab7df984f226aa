#include "platform/backend/sdl_input.h"

#include <SDL_keyboard.h>
#include <SDL_mouse.h>

#include <algorithm>

#include "platform/backend/sdl_keys.h"

namespace varendal::backend {
namespace {

using ui::InputEvent;
using Kind = ui::InputEvent::Kind;

constexpr int kDesktopWidth = 640;
constexpr int kDesktopHeight = 480;

unsigned ModifierBits(unsigned mod) {
  unsigned bits = 0;
  if (mod & KMOD_SHIFT) bits |= ui::shift::kShift;
  if (mod & KMOD_ALT) bits |= ui::shift::kAlt;
  if (mod & KMOD_CTRL) bits |= ui::shift::kCtrl;
  return bits;
}

unsigned ButtonBits(Uint32 state) {
  unsigned bits = 0;
  if (state & SDL_BUTTON_LMASK) bits |= ui::shift::kLeft;
  if (state & SDL_BUTTON_RMASK) bits |= ui::shift::kRight;
  if (state & SDL_BUTTON_MMASK) bits |= ui::shift::kMiddle;
  return bits;
}

// In the black border of a scaled window the pointer is off the desktop; it stays at its edge.
InputEvent At(Kind kind, int x, int y) {
  InputEvent event;
  event.kind = kind;
  event.x = std::clamp(x, 0, kDesktopWidth - 1);
  event.y = std::clamp(y, 0, kDesktopHeight - 1);
  return event;
}

void Mouse(const SDL_MouseButtonEvent& sdl, std::vector<InputEvent>& out) {
  ui::MouseButton button;
  switch (sdl.button) {
    case SDL_BUTTON_LEFT: button = ui::MouseButton::kLeft; break;
    case SDL_BUTTON_RIGHT: button = ui::MouseButton::kRight; break;
    case SDL_BUTTON_MIDDLE: button = ui::MouseButton::kMiddle; break;
    default: return;
  }
  bool down = sdl.type == SDL_MOUSEBUTTONDOWN;
  // The state queried now may lag or lead the event; the event's own button is certain.
  Uint32 state = SDL_GetMouseState(nullptr, nullptr);
  auto mask = static_cast<Uint32>(SDL_BUTTON(sdl.button));
  state = down ? state | mask : state & ~mask;
  InputEvent event = At(down ? Kind::kMouseDown : Kind::kMouseUp, sdl.x, sdl.y);
  event.button = button;
  event.shift = ModifierBits(SDL_GetModState()) | ButtonBits(state);
  out.push_back(event);
}

// Control keys also type their control character, as a character handler expects.
bool TypesControlCharacter(int key) {
  return key == ui::keys::kReturn || key == ui::keys::kBackspace || key == ui::keys::kTab ||
         key == ui::keys::kEscape;
}

void Key(const SDL_KeyboardEvent& sdl, std::vector<InputEvent>& out) {
  bool down = sdl.type == SDL_KEYDOWN;
  if (down && sdl.keysym.sym == SDLK_F4 && (sdl.keysym.mod & KMOD_ALT)) {
    if (!sdl.repeat) out.push_back(InputEvent{.kind = Kind::kClose});
    return;
  }
  int key = VirtualKeyOf(sdl.keysym.sym, sdl.keysym.scancode);
  if (key == 0) return;
  unsigned shift = ModifierBits(sdl.keysym.mod);
  out.push_back(InputEvent{.kind = down ? Kind::kKeyDown : Kind::kKeyUp, .key = key, .shift = shift});
  if (down && TypesControlCharacter(key)) {
    out.push_back(InputEvent{.kind = Kind::kCharacter, .character = static_cast<unsigned char>(key), .shift = shift});
  }
}

// The screens take single bytes; text beyond ASCII has no byte of theirs and is dropped.
void Text(const SDL_TextInputEvent& sdl, std::vector<InputEvent>& out) {
  unsigned shift = ModifierBits(SDL_GetModState());
  for (const char* c = sdl.text; *c != '\0'; ++c) {
    auto byte = static_cast<unsigned char>(*c);
    if (byte < 128) out.push_back(InputEvent{.kind = Kind::kCharacter, .character = byte, .shift = shift});
  }
}

void Window(const SDL_WindowEvent& sdl, std::vector<InputEvent>& out) {
  switch (sdl.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: out.push_back(InputEvent{.kind = Kind::kRedraw}); break;
    case SDL_WINDOWEVENT_CLOSE: out.push_back(InputEvent{.kind = Kind::kClose}); break;
    default: break;
  }
}

}  // namespace

void TranslateSdlEvent(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      InputEvent move = At(Kind::kMouseMove, event.motion.x, event.motion.y);
      move.shift = ModifierBits(SDL_GetModState()) | ButtonBits(event.motion.state);
      out.push_back(move);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: Mouse(event.button, out); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: Key(event.key, out); break;
    case SDL_TEXTINPUT: Text(event.text, out); break;
    case SDL_WINDOWEVENT: Window(event.window, out); break;
    // With the window's close as a window event of its own, SDL's quit event only comes from
    // SIGTERM or SIGINT (a logout, Ctrl+C): the program ends at once, not as a close request.
    case SDL_QUIT: out.push_back(InputEvent{.kind = Kind::kQuit}); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: out.push_back(InputEvent{.kind = Kind::kRedraw}); break;
    default: break;
  }
}

}  // namespace varendal::backend
