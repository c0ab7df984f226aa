#pragma once

#include <array>

#include "platform/gfx/rect.h"

namespace varendal::shell {

// The nineteen entries of the main menu: the hot spot `mgN` over the background and the
// large picture `MGGN` (`mgg19` for the last) shown for a second when the entry is chosen.
struct MenuEntry {
  int number;
  gfx::Rect hot_spot;
  gfx::Rect large_picture;
};

inline constexpr std::array<MenuEntry, 19> kMenuEntries = {{
    {1, {426, 41, 56, 45}, {407, 4, 93, 108}},
    {2, {319, 143, 84, 68}, {313, 119, 96, 112}},
    {3, {290, 227, 82, 69}, {286, 206, 97, 113}},
    {4, {465, 380, 76, 60}, {455, 358, 94, 112}},
    {5, {320, 82, 78, 61}, {304, 50, 105, 117}},
    {6, {215, 20, 80, 55}, {200, 0, 100, 109}},
    {7, {201, 312, 79, 54}, {191, 274, 98, 117}},
    {8, {419, 101, 77, 63}, {412, 71, 96, 111}},
    {9, {303, 21, 81, 55}, {295, 0, 96, 108}},
    {10, {495, 119, 82, 62}, {488, 93, 94, 113}},
    {11, {199, 371, 86, 63}, {194, 350, 98, 107}},
    {12, {283, 383, 81, 63}, {271, 361, 100, 111}},
    {13, {403, 184, 66, 51}, {389, 154, 93, 115}},
    {14, {373, 383, 79, 60}, {364, 356, 97, 112}},
    {15, {297, 302, 81, 62}, {291, 277, 98, 112}},
    {16, {24, 51, 100, 76}, {0, 0, 148, 176}},
    {17, {422, 241, 89, 66}, {429, 240, 69, 71}},
    {18, {531, 0, 94, 81}, {512, 0, 120, 111}},
    {19, {56, 280, 113, 137}, {0, 261, 220, 199}},
}};

// The menu's other pictures.
inline constexpr gfx::Rect kMenuBackground{0, 0, 636, 457};
inline constexpr gfx::Rect kSoundButtons{584, 104, 43, 47};  // ms1 and ms2, one over the other
inline constexpr gfx::Rect kExitButtons{553, 412, 50, 50};   // out1 and out2

}  // namespace varendal::shell
