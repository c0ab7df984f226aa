#pragma once

#include <array>

#include "platform/gfx/rect.h"

// Where the controls of the keyboard window lie, in its 311x124 client area. The keyboard
// picture is drawn with its keys under these labels.
namespace varendal::games::cipher_phrase::keyboard_layout {

inline constexpr int kClientWidth = 311;
inline constexpr int kClientHeight = 124;
inline constexpr gfx::Rect kPicture{0, 0, kClientWidth, kClientHeight};  // Image1
inline constexpr gfx::Rect kSpaceBar{86, 91, 139, 19};                    // Label34

inline constexpr int kKeyWidth = 20;
inline constexpr int kKeyHeight = 19;

// A key label: its name, the character code a click types (the Latin key's, upper case),
// and its top-left corner.
struct Key {
  const char* name;
  char code;
  gfx::Point at;
  gfx::Rect bounds() const { return {at.x, at.y, kKeyWidth, kKeyHeight}; }
};

inline constexpr std::array<Key, 33> kKeys = {{
    {"Label1", '`', {6, 11}},
    {"Label2", 'Q', {36, 31}},   {"Label3", 'W', {56, 31}},   {"Label4", 'E', {77, 31}},
    {"Label5", 'R', {95, 31}},   {"Label6", 'T', {117, 31}},  {"Label9", 'Y', {136, 32}},
    {"Label10", 'U', {156, 32}}, {"Label11", 'I', {176, 31}}, {"Label12", 'O', {196, 31}},
    {"Label13", 'P', {216, 31}}, {"Label14", '[', {237, 32}}, {"Label15", ']', {256, 32}},
    {"Label7", 'A', {40, 51}},   {"Label8", 'S', {62, 51}},   {"Label16", 'D', {80, 51}},
    {"Label17", 'F', {100, 51}}, {"Label18", 'G', {121, 51}}, {"Label19", 'H', {142, 51}},
    {"Label20", 'J', {161, 51}}, {"Label21", 'K', {182, 51}}, {"Label22", 'L', {200, 51}},
    {"Label23", ';', {221, 51}}, {"Label24", '\'', {241, 51}},
    {"Label25", 'Z', {52, 72}},  {"Label26", 'X', {70, 71}},  {"Label27", 'C', {92, 72}},
    {"Label28", 'V', {110, 71}}, {"Label29", 'N', {150, 71}}, {"Label30", 'M', {171, 72}},
    {"Label31", ',', {190, 71}}, {"Label32", '.', {210, 72}}, {"Label33", '/', {231, 71}},
}};

}  // namespace varendal::games::cipher_phrase::keyboard_layout
