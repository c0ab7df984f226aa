#include "competition/quiz/line_breaking.h"

namespace varendal::competition {
namespace {

// The length of the text's first word with the space after it, when another word follows;
// 0 when no space is left to break at.
std::size_t FirstWordLength(std::string_view text) {
  const std::size_t space = text.find(' ');
  if (space == std::string_view::npos || space + 1 >= text.size()) return 0;
  return space + 1;
}

struct Split {
  std::string_view rest;
  std::string moved;
};

// Moves words from the left end of `text` into `moved` while a space is left and the rest
// is at least `width` wide.
Split MoveWords(std::string_view text, int width, const TextMeasure& measure) {
  Split split{text, {}};
  while (measure(split.rest) >= width) {
    const std::size_t word = FirstWordLength(split.rest);
    if (word == 0) break;
    split.moved += split.rest.substr(0, word);
    split.rest.remove_prefix(word);
  }
  return split;
}

}  // namespace

std::string WrapLabel(std::string_view text, int width, const TextMeasure& measure) {
  if (measure(text) <= width) return std::string(text);
  const Split split = MoveWords(text, width, measure);
  if (split.moved.empty()) return std::string(text);
  std::string caption(split.rest);
  caption += kLineBreak;
  caption += split.moved;
  return caption;
}

std::vector<std::string> BreakLongQuestion(std::string_view text, int width, const TextMeasure& measure) {
  std::vector<std::string> lines;
  std::string remainder(text);
  while (measure(remainder) > width) {
    Split split = MoveWords(remainder, width, measure);
    if (split.moved.empty()) break;  // one word wider than the label: it stays a line of its own
    lines.emplace_back(split.rest);
    remainder = std::move(split.moved);
  }
  lines.push_back(std::move(remainder));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += kLineBreak;
    joined += lines[i];
  }
  return joined;
}

}  // namespace varendal::competition
