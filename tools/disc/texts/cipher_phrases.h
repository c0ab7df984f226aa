#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace varendal::disc {

// One phrase of the cipher puzzle's source, as written (UTF-8, reading order).
struct CipherPhraseSource {
  int line = 0;        // line of the phrase in its file, from 1
  std::string phrase;  // words of typeable letters, one blank between words
  std::string clue;    // the one line shown above the cells
  std::string result;  // what the result box says of it; "\n" breaks a line
};

// The puzzle's limits: the cells on screen and the symbols to encode with.
inline constexpr int kMostCipherLetters = 150;
inline constexpr int kMostDistinctCipherLetters = 33;

// The source of the phrases, "cipher_phrases.txt" beside this file.
std::filesystem::path CipherPhraseFile();

// Reads the source: "#" lines are comments, blocks are separated by blank lines, and each
// block is three lines: the phrase, "? " and its clue, "= " and its result text. A
// malformed block, a character no key of the puzzle types, a phrase beyond the puzzle's
// limits or one given twice raises std::runtime_error naming the file and the line.
std::vector<CipherPhraseSource> ReadCipherPhrases(const std::filesystem::path& file);

// The stored form of a phrase: each letter's code (reading order), the letters of a word
// separated by "-", every word ended by "*". std::invalid_argument for a character no key
// of the puzzle types.
std::string StoredCipherPhrase(std::string_view phrase);

// The texts of the three tables, by record (the phrase's place in the source, from 1):
// the clues ("data051") and result texts ("data054") in the display font's codes, and the
// stored phrases ("data052").
struct CipherTexts {
  std::map<int, std::string> clues;
  std::map<int, std::string> phrases;
  std::map<int, std::string> results;
};
CipherTexts CipherPhraseTexts(const std::vector<CipherPhraseSource>& sources);

}  // namespace varendal::disc
