#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace varendal::competition {

// The width in pixels of a text in a label's font.
using TextMeasure = std::function<int(std::string_view)>;

// The line break of a label: carriage return, line feed.
inline constexpr std::string_view kLineBreak = "\r\n";

// The caption of a label `width` pixels wide for `text`. A text wider than the label gives
// up words from its left end, each with the space after it, while a space is left and the
// rest is still at least as wide as the label; the caption is then the rest, a line break
// and the words given up. Texts are in visual order, left to right, so the words given up
// are the last ones in reading order. A single word wider than the label stays as it is.
std::string WrapLabel(std::string_view text, int width, const TextMeasure& measure);

// The lines of the long-question pop-up for `text` in a label `width` pixels wide: words
// move from the left end of the text into a remainder until the rest is narrower than the
// label (or no space is left); the rest is the first line, and the remainder is broken the
// same way until it is itself no wider than the label, which is the last line.
std::vector<std::string> BreakLongQuestion(std::string_view text, int width, const TextMeasure& measure);

// The lines joined with line breaks.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace varendal::competition
