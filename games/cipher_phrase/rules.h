#pragma once

#include <string>
#include <vector>

#include "games/cipher_phrase/cipher_tables.h"
#include "games/cipher_phrase/phrase.h"
#include "games/frame/picture_pool.h"
#include "platform/sys/random_source.h"

namespace varendal::games::cipher_phrase {

inline constexpr int kCellPairs = 150;  // the most letters a phrase may have
inline constexpr int kStartScore = 100;
inline constexpr int kHintCost = 10;
inline constexpr int kPuzzleSeconds = 301;  // the first tick shows 5 minutes, 0 seconds
inline constexpr int kSpaceKey = 32;

// The cipher phrase puzzle without its screen: a phrase drawn from a pool of 197 is laid out
// as cells, every distinct letter stands behind a symbol drawn at random; the player picks a
// symbol and types its letter. A hint reveals a letter for 10 of the 100 points.
class CipherPuzzle {
 public:
  enum class Ink { kBlack, kRed, kBlue };  // red: the selected letter; blue: given by a hint

  // One position of the phrase: its answer cell over its symbol cell.
  struct Cell {
    Code letter = 0;  // the real letter, or the character shown as it is
    bool as_is = false;
    Code symbol = 0;  // 0 for a character shown as it is
    Code guess = 0;   // what the answer cell shows of a letter, 0 for nothing
    Ink answer_ink = Ink::kBlack;
    Ink symbol_ink = Ink::kBlack;
    bool symbol_shown = false;  // not for characters shown as they are, nor hinted letters
    CellPlace place;
    // The code the answer cell shows (0: empty).
    Code shown() const { return as_is ? letter : guess; }
  };

  // What an operation asks of the screen: an effect to play (0: none) and, when it solved
  // the puzzle, the beep, the success effect if `success`, then the result message (phrase
  // number, verdict).
  struct Outcome {
    int effect = 0;
    bool solved = false;
    bool success = false;
    int verdict = 0;
  };

  CipherPuzzle(PhraseTexts texts, KeyMap keys);

  // New puzzle: draws a phrase from the pool, reads its clue and text, lays it out and
  // enciphers it; the score is 100, nothing is selected and the puzzle runs. A phrase that
  // cannot be played (over 150 letters, a word too long for a line, more distinct letters
  // than symbols, a missing text) raises ContentError naming the table and the phrase, and
  // leaves the puzzle as it was.
  void NewPuzzle(sys::RandomSource& random, const CipherSymbols& symbols);
  // The same with phrase k, without drawing.
  void StartPhrase(int k, sys::RandomSource& random, const CipherSymbols& symbols);

  // A click on the answer cell (`answer`) or the symbol cell of a position (from 0).
  Outcome Select(int position, bool answer);
  // A key released (`key` its code, kSpaceKey clears) with `character` the last typed one.
  Outcome Type(int key, int character);
  Outcome Hint();
  // The clock ran out: the puzzle stops; the screen shows verdict 7.
  void TimeOut() { running_ = false; }

  bool running() const { return running_; }
  int score() const { return score_; }
  int phrase_number() const { return phrase_; }
  const std::string& clue() const { return clue_; }
  Code selected() const { return selected_; }
  int length() const { return static_cast<int>(cells_.size()); }
  const std::vector<Cell>& cells() const { return cells_; }
  const Cell& cell(int position) const { return cells_.at(static_cast<std::size_t>(position)); }
  const PicturePool& pool() const { return pool_; }
  bool Solved() const;

  // The verdict of the result box by score: 13 from 80, 14 from 50, else 15.
  static int Verdict(int score);

 private:
  bool Guessed(Code letter) const;
  void Encipher(sys::RandomSource& random, const CipherSymbols& symbols);
  Outcome Complete(bool by_typing);

  PhraseTexts texts_;
  KeyMap keys_;
  PicturePool pool_{kPhraseCount};
  int phrase_ = 0;
  std::string clue_;
  std::vector<Cell> cells_;
  Code selected_ = 0;
  int score_ = kStartScore;
  bool running_ = false;
};

}  // namespace varendal::games::cipher_phrase
