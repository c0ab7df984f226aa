/*
 * Finds the key press that stands for a key name or for one typed character on a US keyboard. A
 * name is looked up in the table of named keys first; a single character that is not there goes on
 * to the character lookup. That one tries the ranges with a direct formula before the punctuation
 * table, and gives nothing when no key fits.
 */
#include "platform/backend/driver_keys.h"

#include <cstring>

#include "platform/ui/input_event.h"

namespace varendal::backend {
namespace {

struct Named {
  const char* name;
  int code;
  unsigned char character;
};

// The input recorder keeps its own list of these names; a name missing there is recorded as "key
// code" instead.
constexpr Named kNamed[] = {
    {"Escape", ui::keys::kEscape, 27}, {"Return", ui::keys::kReturn, 13}, {"Backspace", ui::keys::kBackspace, 8},
    {"Delete", ui::keys::kDelete, 0},  {"Left", ui::keys::kLeft, 0},     {"Right", ui::keys::kRight, 0},
    {"Up", ui::keys::kUp, 0},          {"Down", ui::keys::kDown, 0},     {"Home", ui::keys::kHome, 0},
    {"End", ui::keys::kEnd, 0},        {"Space", ui::keys::kSpace, ' '}, {"Tab", ui::keys::kTab, 9},
    {"F1", ui::keys::kF1, 0},
};

// Punctuation keys of the US layout: the unshifted character, the shifted one, the key code.
struct Punctuation {
  char plain;
  char shifted;
  int code;
};

constexpr Punctuation kPunctuation[] = {
    {';', ':', 186}, {'=', '+', 187}, {',', '<', 188}, {'-', '_', 189}, {'.', '>', 190}, {'/', '?', 191},
    {'`', '~', 192}, {'[', '{', 219}, {'\\', '|', 220}, {']', '}', 221}, {'\'', '"', 222},
};

// The position is the digit on the same key: '%' stands at 5, so it is Shift with '5'.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

}  // namespace

std::optional<DriverKey> DriverKeyNamed(std::string_view name) {
  for (const Named& named : kNamed) {
    if (name == named.name) return DriverKey{named.code, false, named.character};
  }
  if (name.size() == 1) return DriverKeyTyping(static_cast<unsigned char>(name[0]));
  return std::nullopt;
}

std::optional<DriverKey> DriverKeyTyping(unsigned char c) {
  if (c == ' ') return DriverKey{ui::keys::kSpace, false, c};
  // Letter keys have the code of the capital: 'a' and 'A' both give 65, and only the second holds
  // Shift.
  if (c >= 'a' && c <= 'z') return DriverKey{c - 'a' + 'A', false, c};
  if (c >= 'A' && c <= 'Z') return DriverKey{c, true, c};
  if (c >= '0' && c <= '9') return DriverKey{c, false, c};
  // strchr also finds the terminating zero, so without the c != 0 test a zero byte would count as
  // a key.
  if (const char* at = std::strchr(kShiftedDigits, c); at && c != 0) {
    return DriverKey{'0' + static_cast<int>(at - kShiftedDigits), true, c};
  }
  for (const Punctuation& p : kPunctuation) {
    if (c == static_cast<unsigned char>(p.plain)) return DriverKey{p.code, false, c};
    if (c == static_cast<unsigned char>(p.shifted)) return DriverKey{p.code, true, c};
  }
  return std::nullopt;
}

}  // namespace varendal::backend
