#pragma once

#include <cstdint>

namespace varendal::ui {

enum class MouseButton { kLeft, kRight, kMiddle };

// Key codes are the virtual-key codes the screens test (27 is Escape).
namespace keys {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kReturn = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kAlt = 18;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kDelete = 46;
inline constexpr int kF1 = 112;
inline constexpr int kF4 = 115;
}  // namespace keys

// Shift state bits, as mouse and key handlers receive them.
namespace shift {
inline constexpr unsigned kShift = 1;
inline constexpr unsigned kAlt = 2;
inline constexpr unsigned kCtrl = 4;
inline constexpr unsigned kLeft = 8;
inline constexpr unsigned kRight = 16;
inline constexpr unsigned kMiddle = 32;
}  // namespace shift

// One input event of the backend, in desktop coordinates (640x480).
struct InputEvent {
  enum class Kind {
    kMouseMove,
    kMouseDown,
    kMouseUp,
    kKeyDown,     // `key` is a key code
    kKeyUp,
    kCharacter,   // `character` is the byte the key typed
    kClose,       // a window-close request to the top form (Alt+F4, the window's close button)
    kQuit,        // the input has ended (driver) or the session is ending
    kRedraw,      // the window must be drawn again (exposed, resized)
  };
  Kind kind = Kind::kRedraw;
  int x = 0;
  int y = 0;
  MouseButton button = MouseButton::kLeft;
  int key = 0;
  unsigned char character = 0;
  unsigned shift = 0;
};

}  // namespace varendal::ui
