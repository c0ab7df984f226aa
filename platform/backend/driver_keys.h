#pragma once

#include <optional>
#include <string_view>

namespace varendal::backend {

// A key as the driver's "key" and "type" commands press it: its key code, whether Shift is
// held, and the character it types (0: none).
struct DriverKey {
  int code = 0;
  bool shift = false;
  unsigned char character = 0;
};

// "Escape", "Return", "Backspace", "Delete", "Left", "Right", "Up", "Down", "Home", "End",
// "Space", "Tab", "F1", or one printable character (US layout); nothing for anything else.
std::optional<DriverKey> DriverKeyNamed(std::string_view name);
// The key that types `character`, or nothing for a byte no key types.
std::optional<DriverKey> DriverKeyTyping(unsigned char character);

}  // namespace varendal::backend
