/*
 * Plays the letter substitution puzzle on a vector of cells, one per phrase letter. StartPhrase
 * parses, checks and lays out a phrase, then Encipher gives each enciphered letter its symbol.
 * Select stores the real letter behind a click in selected_, which Type uses to find the cells to
 * fill, while Hint picks a letter by itself. A typed letter and a hint both pass through Complete,
 * which stops the puzzle once Solved holds; with running_ false, Select, Type and Hint do nothing.
 */
#include "games/cipher_phrase/rules.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/sys/content_error.h"

namespace varendal::games::cipher_phrase {
namespace {

constexpr int kSelectEffect = 61;
constexpr int kTypeEffect = 62;
constexpr int kAlreadyPlacedEffect = 55;
constexpr int kHintEffect = 90;

[[noreturn]] void Unplayable(int k, const std::string& why) {
  std::string cause = "phrase ";
  cause += std::to_string(k);
  cause += " ";
  cause += why;
  throw sys::ContentError(kPhraseTable, cause);
}

// A phrase the cells and the symbols can hold, or a ContentError.
void CheckPlayable(const Phrase& phrase, int k) {
  if (phrase.length() > kCellPairs) {
    std::string why = "has ";
    why += std::to_string(phrase.length());
    why += " letters; at most ";
    why += std::to_string(kCellPairs);
    why += " fit";
    Unplayable(k, why);
  }
  for (int w = 0; w < phrase.words(); ++w) {
    const int n = phrase.word_lengths[static_cast<std::size_t>(w)];
    if (n <= kLongestWord) continue;
    std::string why = "has a word of ";
    why += std::to_string(n);
    why += " letters (word ";
    why += std::to_string(w + 1);
    why += "); a line holds ";
    why += std::to_string(kLongestWord);
    Unplayable(k, why);
  }
  // Repeated letters share a symbol and characters shown as they are take none, so "A-B-A-!*"
  // needs two symbols.
  std::set<Code> distinct;
  for (const char c : phrase.letters) {
    if (!ShownAsIs(static_cast<Code>(c))) distinct.insert(static_cast<Code>(c));
  }
  if (distinct.size() > static_cast<std::size_t>(kSymbolCount)) {
    std::string why = "has ";
    why += std::to_string(distinct.size());
    why += " different letters; there are ";
    why += std::to_string(kSymbolCount);
    why += " symbols";
    Unplayable(k, why);
  }
}

}  // namespace

CipherPuzzle::CipherPuzzle(PhraseTexts texts, KeyMap keys) : texts_(std::move(texts)), keys_(keys) {}

void CipherPuzzle::NewPuzzle(sys::RandomSource& random, const CipherSymbols& symbols) {
  StartPhrase(pool_.Draw(random), random, symbols);
}

void CipherPuzzle::StartPhrase(int k, sys::RandomSource& random, const CipherSymbols& symbols) {
  // Everything is read and checked before the puzzle changes.
  std::string clue = texts_.Clue(k);
  const Phrase phrase = ParsePhrase(texts_.Phrase(k));
  // Must precede LayOut: with words of at most kLongestWord letters no cell gets a negative left.
  CheckPlayable(phrase, k);
  const std::vector<CellPlace> places = LayOut(phrase.word_lengths);

  phrase_ = k;
  clue_ = std::move(clue);
  score_ = kStartScore;
  selected_ = 0;
  cells_.assign(static_cast<std::size_t>(phrase.length()), Cell{});
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    Cell& cell = cells_[i];
    cell.letter = static_cast<Code>(phrase.letters[i]);
    cell.as_is = ShownAsIs(cell.letter);
    cell.symbol_shown = !cell.as_is;
    cell.place = places[i];
  }
  Encipher(random, symbols);
  running_ = true;
}

void CipherPuzzle::Encipher(sys::RandomSource& random, const CipherSymbols& symbols) {
  std::vector<Code> pool(symbols.begin(), symbols.end());
  for (Cell& cell : cells_) cell.symbol = 0;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    // A nonzero symbol means an earlier cell with the same letter has already set it. For A, B, A
    // the first draw fills cells 0 and 2, the second fills cell 1, and cell 2 is skipped.
    if (cells_[i].as_is || cells_[i].symbol != 0) continue;
    const int j = random.Between(1, static_cast<int>(pool.size()));
    const Code symbol = pool[static_cast<std::size_t>(j - 1)];
    pool.erase(pool.begin() + (j - 1));  // the others keep their order
    for (std::size_t later = i; later < cells_.size(); ++later) {
      if (cells_[later].letter == cells_[i].letter) cells_[later].symbol = symbol;
    }
  }
  for (Cell& cell : cells_) cell.guess = 0;
}

// Looks at guesses, not at real letters, so a letter typed on the wrong symbol counts too.
bool CipherPuzzle::Guessed(Code letter) const {
  return std::any_of(cells_.begin(), cells_.end(), [letter](const Cell& c) { return c.guess == letter; });
}

bool CipherPuzzle::Solved() const {
  return std::all_of(cells_.begin(), cells_.end(), [](const Cell& c) { return c.as_is || c.guess == c.letter; });
}

// Each hint costs 10: two leave 80 and verdict 13, five leave 50 and 14, six leave 40 and 15.
int CipherPuzzle::Verdict(int score) {
  if (score >= 80) return 13;
  if (score >= 50) return 14;
  return 15;
}

CipherPuzzle::Outcome CipherPuzzle::Select(int position, bool answer) {
  if (!running_ || position < 0 || position >= length()) return {};
  const Cell& picked = cell(position);
  if (answer && picked.answer_ink == Ink::kBlue) return {};
  // 0 stands for no selection, so after a click on a character shown as it is Type does nothing
  // until a letter is picked.
  selected_ = picked.as_is ? 0 : picked.letter;
  if (selected_ == 0) return {};
  for (Cell& c : cells_) {
    const bool chosen = c.letter == selected_;
    if (c.answer_ink != Ink::kBlue) c.answer_ink = chosen ? Ink::kRed : Ink::kBlack;
    c.symbol_ink = chosen ? Ink::kRed : Ink::kBlack;
  }
  return {kSelectEffect};
}

CipherPuzzle::Outcome CipherPuzzle::Type(int key, int character) {
  if (!running_ || selected_ == 0) return {};
  if (key == kSpaceKey) {
    for (Cell& c : cells_) {
      if (c.letter == selected_ && !c.as_is) c.guess = 0;
    }
    return {kTypeEffect};
  }
  if (character >= 'a' && character <= 'z') character -= 'a' - 'A';
  if (character < 1 || character > kKeyMapSize) return {};
  const Code g = keys_[static_cast<std::size_t>(character)];
  if (g == 0) return {};
  // A letter can stand for one symbol at a time, so moving it needs a space on its present cells
  // first. Retyping the letter the selection already shows ends here too.
  if (Guessed(g)) return {kAlreadyPlacedEffect};
  for (Cell& c : cells_) {
    if (c.letter == selected_ && !c.as_is) c.guess = g;
  }
  Outcome outcome = Complete(true);
  // Set after Complete, whose outcome carries effect 0 whether or not the puzzle is solved.
  outcome.effect = kTypeEffect;
  return outcome;
}

CipherPuzzle::Outcome CipherPuzzle::Hint() {
  if (!running_ || score_ < kHintCost) return {};
  // Takes the first empty cell in phrase order whose letter is not placed anywhere. With A already
  // typed on the symbol of B, an empty A cell is passed over. If no cell qualifies, no points are
  // taken, though the effect still plays.
  const auto found = std::find_if(cells_.begin(), cells_.end(), [this](const Cell& c) {
    return !c.as_is && c.guess == 0 && !Guessed(c.letter);
  });
  if (found != cells_.end()) {
    score_ -= kHintCost;
    const Code letter = found->letter;
    for (Cell& c : cells_) {
      if (c.letter != letter) continue;
      c.guess = letter;
      c.answer_ink = Ink::kBlue;
      c.symbol_shown = false;
    }
    // The letter is settled: typing must not overwrite it, and its symbol is gone.
    if (selected_ == letter) selected_ = 0;
  }
  Outcome outcome = Complete(false);
  outcome.effect = kHintEffect;
  return outcome;
}

CipherPuzzle::Outcome CipherPuzzle::Complete(bool by_typing) {
  if (!Solved()) return {};
  running_ = false;
  for (Cell& c : cells_) {
    c.symbol_ink = Ink::kBlack;
    // After a typed solution the hinted letters stay blue; after a solving hint every cell turns
    // black.
    if (!by_typing || c.answer_ink != Ink::kBlue) c.answer_ink = Ink::kBlack;
  }
  return {0, true, by_typing, Verdict(score_)};
}

}  // namespace varendal::games::cipher_phrase
