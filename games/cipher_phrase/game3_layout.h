#pragma once

#include "platform/gfx/rect.h"

// Where the controls of the cipher phrase screen lie. The screen places them from here and
// the sample disc's artwork is drawn to the same places.
namespace varendal::games::cipher_phrase::layout {

// In the form's client area (640x480).
inline constexpr gfx::Rect kBackground{0, 0, 640, 480};       // Image1
inline constexpr gfx::Rect kNewGameArt{219, 375, 55, 72};     // Image2, lit, behind Image1
inline constexpr gfx::Rect kNewGameArea{224, 380, 45, 62};    // Label5, the hot spot
inline constexpr gfx::Rect kExitButtons{43, 404, 50, 50};     // out1 over out2
inline constexpr gfx::Rect kHelpButtons{314, 409, 30, 30};    // out3 over out4
inline constexpr gfx::Rect kHintArt{376, 398, 56, 49};        // Image3, lit, behind Image1
inline constexpr gfx::Rect kHintButton{381, 403, 46, 39};     // Label6
inline constexpr gfx::Rect kKeyboardArt{542, 392, 51, 59};    // Image4, lit, behind Image1
inline constexpr gfx::Rect kKeyboardButton{547, 397, 41, 49}; // Label8
inline constexpr gfx::Rect kScore{460, 402, 52, 29};          // Label7
inline constexpr gfx::Rect kMinutes{124, 416, 25, 25};        // tl1: minutes and ":"
inline constexpr gfx::Rect kSeconds{149, 416, 25, 25};        // tl2
inline constexpr gfx::Rect kClue{80, 16, 540, 30};            // lname
inline constexpr gfx::Rect kTypedKeys{0, 1000, 100, 21};      // Edit1, off the screen

// The clue line: bold navy "Read01" at this size in pixels, right-justified in kClue. A clue
// must be no wider than kClue at this size.
inline constexpr int kClueFontPixels = 20;
// The score and the clock: bold "Read01" in yellow, in points.
inline constexpr int kCounterFontPoints = 14;
// The letter cells: 25x25 labels, bold "read01" at 16 points, centred.
inline constexpr int kCellFontPoints = 16;

// The area the letter cells may take: from the first line's answer cells to just above the
// buttons along the bottom.
inline constexpr gfx::Rect kLetterArea{0, 48, 640, 322};

}  // namespace varendal::games::cipher_phrase::layout
