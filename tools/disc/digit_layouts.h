#pragma once

#include <filesystem>

#include "games/digit_trail/digit_layouts.h"

namespace varendal::disc {

// The score of a careful player of the digit trail from `start` on `layout`: each turn the
// move that leaves the most moves open after it (the longer of two such, then the first in
// the order of the directions), until none is left.
int CarefulScore(const games::digit_trail::DigitLayout& layout, int start);

// A layout is playable from most start cells when the careful player scores 100 or more (a
// better verdict than "try again") from at least two thirds of the 400 cells.
inline constexpr int kPlayableScore = 100;
bool PlayableFromMostStarts(const games::digit_trail::DigitLayout& layout);
// The same from the start cells first, first + step, ... only.
bool PlayableFrom(const games::digit_trail::DigitLayout& layout, int first, int step);

// The sample disc's 45 layouts: digits 1 to 7 drawn evenly from a fixed seed, a layout that
// is not playable from most start cells drawn again.
games::digit_trail::DigitLayouts SampleDigitLayouts();

// Writes them to "data2\data026": 18000 single fields, layout after layout.
void BuildDigitLayouts(const std::filesystem::path& disc);

}  // namespace varendal::disc
