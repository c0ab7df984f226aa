#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/disc/pack_writer.h"

namespace varendal::disc {

// One question of a set's source, as written (UTF-8, reading order).
struct QuestionSource {
  int line = 0;                      // line of the "?" line in its file, from 1
  std::string shown;                 // what the screen shows
  std::string note;                  // the fact behind the right answer, never shown
  std::array<std::string, 3> answers;
  int right = 0;                     // 1, 2 or 3
};

// The first and last question set numbers: 3 x room + difficulty + 27 for rooms 1-6.
inline constexpr int kFirstQuestionSet = 31;
inline constexpr int kLastQuestionSet = 48;

// The folder of the set sources "setNN.txt".
std::filesystem::path QuestionSourceFolder();

// Reads one set source: "#" lines are comments, blocks are separated by blank lines, each
// block is "? shown = note" and three answers "- wrong" / "* right". A malformed block
// raises std::runtime_error naming the file and the line.
std::vector<QuestionSource> ReadQuestionSet(const std::filesystem::path& file);

// Every set whose source exists in `folder`, by set number.
std::map<int, std::vector<QuestionSource>> ReadQuestionSets(const std::filesystem::path& folder);

// The stored question text: the shown part and the note converted to glyph codes each on
// its own, joined by "=", so that the screen finds the shown part before the first "=".
std::string StoredQuestionText(const QuestionSource& question);

// For every set NN in `folder`: the pack text "DATA0NN" into `pack` and the number table
// "data2\data0NN" of nine-field records (question, answers 1-3 as offset and length, the
// right answer's number) under `disc`.
void AddQuestionSets(PackWriter& pack, const std::filesystem::path& folder, const std::filesystem::path& disc);

}  // namespace varendal::disc
