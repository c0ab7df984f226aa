/*
 * Exercises the rules of a letter-substitution puzzle, from parsing its phrase text to judging the
 * score. Small phrase and clue tables are built in memory, the puzzle is started with a seeded
 * random source, and moves go in through Select, Type and Hint. Each move returns an outcome whose
 * effect number is compared with the expected one, along with the cells' letters, inks and
 * symbols. Typing needs a selection first, while a hint does not. The later tests feed in bad
 * phrases and tables, expecting a ContentError that names the file, and load texts from disc
 * folders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "games/cipher_phrase/rules.h"
#include "platform/sys/content_error.h"
#include "platform/sys/random_source.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/pack_writer.h"
#include "tools/disc/table_writer.h"

namespace varendal::games::cipher_phrase {
namespace {

using Ink = CipherPuzzle::Ink;

// The fixtures' letters are the codes 0x80 + i, typed with the Latin letter 'A' + i.
constexpr Code Letter(char latin) { return static_cast<Code>(0x80 + (latin - 'A')); }

// A phrase text in the disc's format from words of Latin letters and signs: "AB,C D" is the
// word of A, B, ",", C and the word of D.
std::string PhraseText(const std::string& words) {
  // Characters of one word are joined by '-' and '*' closes each word: "AB,C D" becomes
  // A-B-,-C*D*, with the letters as their codes. word_open is false at the start of a word, which
  // keeps a '-' from following a '*'.
  std::string text;
  bool word_open = false;
  for (const char c : words) {
    if (c == ' ') {
      text += '*';
      word_open = false;
      continue;
    }
    if (word_open) text += '-';
    text += (c >= 'A' && c <= 'Z') ? static_cast<char>(Letter(c)) : c;
    word_open = true;
  }
  return text + "*";
}

// The texts of phrases 1..n (clue k is "clue k") and their tables.
PhraseTexts Texts(const std::vector<std::string>& phrases) {
  std::string clues;
  std::string texts;
  disc::TableWriter clue_table;
  disc::TableWriter phrase_table;
  for (std::size_t k = 0; k < phrases.size(); ++k) {
    std::string clue = "clue ";
    clue += std::to_string(k + 1);
    // A record is a start and a length. The start is the size of the text gathered so far, so it
    // has to be read before the append: "clue 1" is recorded as 0, 6 and "clue 2" as 6, 6.
    clue_table.Record({static_cast<int>(clues.size()), static_cast<int>(clue.size())});
    clues += clue;
    const std::string text = PhraseText(phrases[k]);
    phrase_table.Record({static_cast<int>(texts.size()), static_cast<int>(text.size())});
    texts += text;
  }
  return PhraseTexts(content::NumberTable(kClueTable, clue_table.Text()), clues,
                     content::NumberTable(kPhraseTable, phrase_table.Text()), texts);
}

// "A" to "Z" type the fixtures' letters; "1" types the sign "#"; everything else nothing.
KeyMap Keys() {
  KeyMap keys{};
  for (char c = 'A'; c <= 'Z'; ++c) keys[static_cast<std::size_t>(c)] = Letter(c);
  keys['1'] = '#';
  return keys;
}

CipherSymbols Symbols() {
  CipherSymbols symbols{};
  // Symbol numbers run from 1 to 33 in table order; 0 is left out because a cell whose symbol is 0
  // has none.
  for (std::size_t i = 0; i < symbols.size(); ++i) symbols[i] = static_cast<Code>(i + 1);
  return symbols;
}

// Shared set-up: puzzle_ is null until Start is called, and a second Start builds a fresh puzzle
// while random_ carries on from where it was, so later draws differ unless a test seeds it again.
class CipherPuzzleTest : public ::testing::Test {
 protected:
  // Starts phrase 1 made of `words`.
  void Start(const std::string& words) {
    puzzle_ = std::make_unique<CipherPuzzle>(Texts({words}), Keys());
    puzzle_->StartPhrase(1, random_, Symbols());
  }
  CipherPuzzle& puzzle() { return *puzzle_; }
  // The first position of a letter.
  int At(char latin) const {
    for (int i = 0; i < puzzle_->length(); ++i) {
      if (puzzle_->cell(i).letter == Letter(latin)) return i;
    }
    throw std::runtime_error("no such letter");
  }
  // Picks through the symbol cell; a second argument of true means the answer cell.
  CipherPuzzle::Outcome Pick(char latin) { return puzzle_->Select(At(latin), false); }
  // Sends the key in upper case and the character as typed: 'd' gives key 'D' and character 'd'.
  // Tests that pass key 0 get the same letter, so the character decides it.
  CipherPuzzle::Outcome Press(char typed) { return puzzle_->Type(typed - 'a' + 'A', typed); }
  std::string Guesses() const {
    std::string out;
    for (const auto& cell : puzzle_->cells()) {
      const Code shown = cell.shown();
      out += shown == 0 ? '.' : shown >= 0x80 ? static_cast<char>('A' + (shown - 0x80)) : static_cast<char>(shown);
    }
    return out;
  }

  sys::RandomSource random_{11};
  std::unique_ptr<CipherPuzzle> puzzle_;
};

// ---- The phrase text ----

TEST(CipherPhraseText, ParsingRemovesTheMarkersAndCountsTheWords) {
  // "a-b**c*" has an empty word between its stars; it is not counted, so the lengths are 2 and 1.
  struct Case {
    const char* text;
    const char* letters;
    std::vector<int> words;
  } cases[] = {
      {"a-b-c*d-e*", "abcde", {3, 2}},
      {"a*", "a", {1}},
      {"a-b*c", "abc", {2, 1}},  // letters after the last word end make a word
      {"a-b**c*", "abc", {2, 1}},
      {"", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Phrase phrase = ParsePhrase(c.text);
    EXPECT_EQ(phrase.letters, c.letters);
    EXPECT_EQ(phrase.length(), static_cast<int>(std::string(c.letters).size()));
    EXPECT_EQ(phrase.word_lengths, c.words);
  }
}

TEST(CipherPhraseText, PunctuationDigitsAndThreeMoreCodesShowAsTheyAre) {
  // The cases lie on both sides of each edge: 33 to 63 show as they are, 32 and 64 do not, and
  // 229, 250 and 251 are exceptions among neighbours that do not.
  const std::map<int, bool> cases = {{32, false}, {33, true},  {48, true},   {63, true},  {64, false},
                                     {128, false}, {228, false}, {229, true}, {230, false}, {249, false},
                                     {250, true}, {251, true},  {252, false}};
  for (const auto& [code, shown] : cases) EXPECT_EQ(ShownAsIs(static_cast<Code>(code)), shown) << code;
}

// ---- The layout ----

std::vector<int> Lefts(const std::vector<CellPlace>& places) {
  std::vector<int> lefts;
  for (const CellPlace& p : places) lefts.push_back(p.left);
  return lefts;
}

TEST(CipherPhraseLayout, CellsRunRightToLeftWithAGapBetweenWords) {
  const std::vector<CellPlace> places = LayOut({3, 2});
  // Lefts start at 640 - 10 - 26 = 604 and drop by 26 a cell; a new word takes a further 10, so
  // 552 is followed by 552 - 26 - 10 = 516.
  EXPECT_EQ(Lefts(places), (std::vector<int>{604, 578, 552, 516, 490}));
  for (const CellPlace& p : places) {
    EXPECT_EQ(p.top, 50);
    EXPECT_EQ(p.symbol_top(), 76);
    EXPECT_EQ(p.line, 0);
  }
}

// Eleven one-letter words leave room for exactly nine letters more: 640 - 26 x 20 - 10 x 11
// is 10, not less than 10, so the word stays and ends at the left edge; a tenth letter
// would take the word to the next line.
TEST(CipherPhraseLayout, AWordThatWouldComeTooNearTheLeftEdgeStartsANewLine) {
  std::vector<int> words(11, 1);
  words.push_back(9);
  const std::vector<CellPlace> fits = LayOut(words);
  EXPECT_EQ(fits.back().left, 0);
  EXPECT_EQ(fits.back().line, 0);

  // Ten letters leave 640 - 26 x 21 - 10 x 11 = -16, which is less than 10, so the word moves down
  // whole.
  words.back() = 10;
  words.push_back(2);
  const std::vector<CellPlace> wraps = LayOut(words);
  // The eleven short words hold cells 0 to 10, so 11 is the long word's first cell, 20 its last
  // and 21 the first of the two-letter word.
  const CellPlace first_wrapped = wraps[11];
  EXPECT_EQ(first_wrapped.line, 1);
  EXPECT_EQ(first_wrapped.left, 604);
  EXPECT_EQ(first_wrapped.top, 110);
  EXPECT_EQ(first_wrapped.symbol_top(), 136);
  EXPECT_EQ(wraps[20].left, 604 - 9 * 26) << "the word's letters go on leftwards";
  EXPECT_EQ(wraps[21].left, 640 - 20 - 11 * 26) << "the next word shares the new line";
  EXPECT_EQ(wraps[21].line, 1);
}

// ---- Enciphering ----

TEST_F(CipherPuzzleTest, EqualLettersShareASymbolAndDifferentOnesNever) {
  for (const std::uint64_t seed : {1u, 2u, 3u, 99u}) {
    random_.Seed(seed);
    Start("ABCA BDC,A EFG? 42 AGH");
    // Both directions are checked: the map ties a letter to one symbol, and the set refuses a
    // symbol already taken by another letter.
    std::map<Code, Code> symbol_of;
    std::set<Code> used;
    for (const auto& cell : puzzle().cells()) {
      if (cell.as_is) {
        EXPECT_EQ(cell.symbol, 0);
        EXPECT_FALSE(cell.symbol_shown);
        EXPECT_EQ(cell.shown(), cell.letter) << "shown from the start";
        continue;
      }
      EXPECT_GE(cell.symbol, 1);
      EXPECT_LE(cell.symbol, 33);
      EXPECT_TRUE(cell.symbol_shown);
      EXPECT_EQ(cell.shown(), 0);
      const auto [it, first] = symbol_of.emplace(cell.letter, cell.symbol);
      if (first) {
        EXPECT_TRUE(used.insert(cell.symbol).second) << "a symbol stands for two letters";
      } else {
        EXPECT_EQ(it->second, cell.symbol) << "a letter behind two symbols";
      }
    }
    EXPECT_EQ(symbol_of.size(), 8u);
  }
}

// A second source on the same seed shows which symbol each new letter must have drawn
// from what the pool still held, in table order.
TEST_F(CipherPuzzleTest, EachNewLetterDrawsFromTheSymbolsLeftInTableOrder) {
  // The mirror keeps in step as long as StartPhrase draws once per new letter, in phrase order,
  // and for nothing else before the last of them. A to Z first appear in the phrase in that order,
  // so the loop below can go by the alphabet.
  random_.Seed(5);
  sys::RandomSource mirror(5);
  Start("ABCDEFGHIJKLM NOPQRSTUVWXYZ A!B");
  std::vector<Code> pool;
  for (const Code s : Symbols()) pool.push_back(s);
  for (char c = 'A'; c <= 'Z'; ++c) {
    // The draw is a 1-based place in the pool, and erasing keeps the rest in order: drawing 5
    // twice from 1 to 33 gives symbol 5 and then symbol 6.
    const int j = mirror.Between(1, static_cast<int>(pool.size()));
    EXPECT_EQ(puzzle().cell(At(c)).symbol, pool[static_cast<std::size_t>(j - 1)]) << c;
    pool.erase(pool.begin() + (j - 1));
  }
}

// ---- Select ----

TEST_F(CipherPuzzleTest, SelectingASymbolReddensEveryCellOfItsLetter) {
  Start("ABA CB");
  const auto outcome = Pick('B');
  EXPECT_EQ(outcome.effect, 61);
  EXPECT_EQ(puzzle().selected(), Letter('B'));
  for (const auto& cell : puzzle().cells()) {
    const Ink want = cell.letter == Letter('B') ? Ink::kRed : Ink::kBlack;
    EXPECT_EQ(cell.answer_ink, want);
    EXPECT_EQ(cell.symbol_ink, want);
  }
  EXPECT_EQ(puzzle().Select(At('A'), true).effect, 61) << "the answer cell selects as well";
  EXPECT_EQ(puzzle().cell(At('B')).symbol_ink, Ink::kBlack) << "the last selection goes dark";
  EXPECT_EQ(puzzle().cell(2).symbol_ink, Ink::kRed);
}

TEST_F(CipherPuzzleTest, APunctuationCellClearsTheSelectionAndTypingThenDoesNothing) {
  Start("AB,C");
  Pick('A');
  const auto outcome = puzzle().Select(2, true);
  EXPECT_EQ(outcome.effect, 0);
  EXPECT_EQ(puzzle().selected(), 0);
  EXPECT_EQ(Press('a').effect, 0);
  EXPECT_EQ(Guesses(), "..,.");
}

// ---- Type ----

TEST_F(CipherPuzzleTest, TypingPutsTheLetterUnderEveryCellOfTheSymbolInEitherCase) {
  for (const char typed : {'b', 'B'}) {
    SCOPED_TRACE(typed);
    Start("ABA CB");
    Pick('B');
    EXPECT_EQ(puzzle().Type(0, typed).effect, 62);
    EXPECT_EQ(Guesses(), ".B..B");
  }
}

TEST_F(CipherPuzzleTest, ALetterAlreadyPlacedAnywherePlays55AndChangesNothing) {
  Start("ABC D");
  Pick('A');
  Press('d');  // D under A's symbol
  Pick('D');
  EXPECT_EQ(Press('d').effect, 55) << "D sits under another symbol";
  Pick('A');
  EXPECT_EQ(Press('d').effect, 55) << "even under the same symbol";
  EXPECT_EQ(Guesses(), "D...");
}

TEST_F(CipherPuzzleTest, KeysThatTypeNoLetterDoNothing) {
  Start("AB");
  Pick('A');
  // 0 and '2' have no entry that types, and 128, 200 and -1 lie outside the map's 128 entries, so
  // the range has to be checked before the map is indexed.
  for (const int character : {0, int{'2'}, 128, 200, -1}) {
    EXPECT_EQ(puzzle().Type(0, character).effect, 0) << character;
  }
  EXPECT_EQ(Guesses(), "..");
  EXPECT_EQ(puzzle().Type(0, '1').effect, 62) << "a key may type a sign";
  EXPECT_EQ(Guesses(), "#.");
}

TEST_F(CipherPuzzleTest, NothingIsTypedWithoutASelection) {
  Start("AB");
  EXPECT_EQ(Press('a').effect, 0);
  EXPECT_EQ(puzzle().Type(kSpaceKey, 0).effect, 0);
  EXPECT_EQ(Guesses(), "..");
}

TEST_F(CipherPuzzleTest, TheSpaceBarEmptiesEveryAnswerCellOfTheSymbol) {
  Start("ABA B");
  Pick('A');
  Press('c');
  Pick('B');
  Press('b');
  Pick('A');
  // The key decides here: 'x' would type a letter, yet the space bar's meaning comes first. A's
  // symbol loses its C in cells 0 and 2, and B's cells stay.
  EXPECT_EQ(puzzle().Type(kSpaceKey, 'x').effect, 62);
  EXPECT_EQ(Guesses(), ".B.B");
  EXPECT_EQ(Press('c').effect, 62) << "the letter taken away can be placed again";
}

// ---- Hint ----

TEST_F(CipherPuzzleTest, AHintRevealsTheFirstOpenLetterInBlueForTenPoints) {
  Start("ABCA B");
  const auto outcome = puzzle().Hint();
  // 90 is the hint's effect number; that the score is also 100 - 10 = 90 is a coincidence. The
  // test where no letter qualifies has effect 90 at score 100.
  EXPECT_EQ(outcome.effect, 90);
  EXPECT_FALSE(outcome.solved);
  EXPECT_EQ(puzzle().score(), 90);
  EXPECT_EQ(Guesses(), "A..A.");
  for (const auto& cell : puzzle().cells()) {
    const bool revealed = cell.letter == Letter('A');
    EXPECT_EQ(cell.answer_ink == Ink::kBlue, revealed);
    EXPECT_EQ(cell.symbol_shown, !revealed) << "the revealed letter's symbols go";
  }
  puzzle().Hint();
  EXPECT_EQ(puzzle().score(), 80) << "two hints cost 20 points";
  EXPECT_EQ(Guesses(), "AB.AB") << "the second hint reveals another letter";
}

TEST_F(CipherPuzzleTest, AHintPassesOverALetterTypedUnderTheWrongSymbol) {
  Start("ABC");
  Pick('B');
  Press('a');  // A under B's symbol: A is placed, so A's own cell cannot be hinted
  // B's own cell is filled, though wrongly, so the hint goes on to C.
  puzzle().Hint();
  EXPECT_EQ(Guesses(), ".AC");
}

TEST_F(CipherPuzzleTest, WhenNoLetterQualifiesAHintCostsNothing) {
  Start("AB");
  Pick('A');
  Press('b');
  Pick('B');
  Press('a');
  const auto outcome = puzzle().Hint();
  EXPECT_EQ(outcome.effect, 90);
  EXPECT_EQ(puzzle().score(), 100);
  EXPECT_EQ(Guesses(), "BA");
}

TEST_F(CipherPuzzleTest, BelowTenPointsAHintDoesNothingAndPlaysNothing) {
  Start("ABCDEFGHIJKL");
  // Ten hints at 10 points use up the 100 and reveal ten of the twelve letters, so two are still
  // open and the score alone stops the next hint.
  for (int i = 0; i < 10; ++i) puzzle().Hint();
  ASSERT_EQ(puzzle().score(), 0);
  const std::string before = Guesses();
  EXPECT_EQ(puzzle().Hint().effect, 0);
  EXPECT_EQ(puzzle().score(), 0);
  EXPECT_EQ(Guesses(), before);
  EXPECT_TRUE(puzzle().running());
}

TEST_F(CipherPuzzleTest, AHintOnTheSelectedLetterEndsTheSelection) {
  Start("AB");
  Pick('A');
  // The first open letter is A, the selected one; revealing it must drop the selection, so that
  // the next key cannot overwrite a given cell.
  puzzle().Hint();
  EXPECT_EQ(puzzle().selected(), 0);
  EXPECT_EQ(Press('c').effect, 0) << "the given letter cannot be typed over";
  EXPECT_EQ(puzzle().Type(kSpaceKey, 0).effect, 0) << "nor taken away";
  EXPECT_EQ(Guesses(), "A.");
  EXPECT_EQ(puzzle().Select(0, true).effect, 0) << "its blue cell cannot be picked";
}

// ---- Completion ----

TEST_F(CipherPuzzleTest, SolvedByTypingTheSuccessEffectAndTheBlueCellsStayBlue) {
  Start("ABA C");
  puzzle().Hint();  // A in blue
  Pick('B');
  Press('b');
  Pick('C');
  const auto outcome = Press('c');
  EXPECT_EQ(outcome.effect, 62);
  EXPECT_TRUE(outcome.solved);
  EXPECT_TRUE(outcome.success);
  EXPECT_EQ(outcome.verdict, 13);
  EXPECT_FALSE(puzzle().running());
  for (const auto& cell : puzzle().cells()) {
    EXPECT_EQ(cell.answer_ink, cell.letter == Letter('A') ? Ink::kBlue : Ink::kBlack);
    EXPECT_EQ(cell.symbol_ink, Ink::kBlack);
  }
  EXPECT_EQ(Pick('B').effect, 0) << "a solved puzzle takes no more moves";
  EXPECT_EQ(puzzle().Hint().effect, 0);
}

TEST_F(CipherPuzzleTest, SolvedByTheLastHintNoSuccessEffectAndEveryCellBlack) {
  Start("AB C");
  Pick('C');
  Press('c');
  puzzle().Hint();
  // The second hint fills the last open letter at 100 - 20 = 80, the lowest score that still earns
  // 13. Unlike a puzzle finished by typing, the cells given by hints end up black.
  const auto outcome = puzzle().Hint();
  EXPECT_EQ(outcome.effect, 90);
  EXPECT_TRUE(outcome.solved);
  EXPECT_FALSE(outcome.success);
  EXPECT_EQ(outcome.verdict, 13);
  for (const auto& cell : puzzle().cells()) {
    EXPECT_EQ(cell.answer_ink, Ink::kBlack);
    EXPECT_EQ(cell.symbol_ink, Ink::kBlack);
  }
}

TEST_F(CipherPuzzleTest, AWrongLetterLeavesThePuzzleOpen) {
  Start("AB");
  Pick('A');
  Press('b');
  Pick('B');
  EXPECT_FALSE(Press('a').solved);
  EXPECT_TRUE(puzzle().running());
  Pick('A');
  puzzle().Type(kSpaceKey, 0);
  // 'a' is still under B's symbol, so this key is turned down as already placed and A's cell stays
  // empty.
  EXPECT_FALSE(Press('a').solved) << "B is still wrong";
}

TEST(CipherPuzzleVerdict, ByScoreBand) {
  const std::map<int, int> cases = {{100, 13}, {80, 13}, {79, 14}, {50, 14}, {49, 15}, {0, 15}};
  for (const auto& [score, verdict] : cases) EXPECT_EQ(CipherPuzzle::Verdict(score), verdict) << score;
}

// ---- A new puzzle ----

TEST_F(CipherPuzzleTest, ANewPuzzleStartsAtAHundredWithNothingSelected) {
  Start("AB CD");
  puzzle().Hint();
  Pick('C');
  // Called on the same object, since Start would build a new puzzle and hide anything left over
  // from the old one.
  puzzle().StartPhrase(1, random_, Symbols());
  EXPECT_EQ(puzzle().score(), 100);
  EXPECT_EQ(puzzle().selected(), 0);
  EXPECT_EQ(Guesses(), "....");
  EXPECT_EQ(puzzle().clue(), "clue 1");
  for (const auto& cell : puzzle().cells()) {
    EXPECT_EQ(cell.answer_ink, Ink::kBlack);
    EXPECT_TRUE(cell.symbol_shown);
  }
}

TEST(CipherPuzzlePool, EveryPhraseComesOnceBeforeAnyRepeats) {
  const std::vector<std::string> phrases(kPhraseCount, "AB");
  CipherPuzzle puzzle(Texts(phrases), Keys());
  sys::RandomSource random(3);
  std::set<int> seen;
  for (int i = 0; i < kPhraseCount; ++i) {
    puzzle.NewPuzzle(random, Symbols());
    EXPECT_TRUE(seen.insert(puzzle.phrase_number()).second) << puzzle.phrase_number();
  }
  // insert reports false for a number seen before, so kPhraseCount successful inserts with lowest
  // 1 and highest kPhraseCount mean that each phrase came once.
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), kPhraseCount);
}

// ---- Bad content ----

std::string Letters(int n) {
  std::string words;
  // Past Z it begins again at A; 25 gives A to Y, fewer letters than there are symbols, so the
  // word's length is the one reason to refuse it.
  for (int i = 0; i < n; ++i) words += static_cast<char>('A' + i % 26);
  return words;
}

TEST(CipherPuzzleContent, UnplayablePhrasesAreRefusedByNumberAndThePuzzleStaysAsItWas) {
  // 34 different letters: the fixtures' 26 and eight more codes.
  const std::string more = PhraseText("ABCDEFGHIJKLM NOPQRSTUVWXYZ") + "\xC0-\xC1-\xC2-\xC3-\xC4-\xC5-\xC6-\xC7*";
  std::string long_phrase;  // 17 words of 9 letters
  // One letter repeated keeps the number of different letters at 1, so the total, 17 x 9 = 153, is
  // what gets refused.
  for (int i = 0; i < 17; ++i) long_phrase += "AAAAAAAAA ";
  long_phrase.pop_back();
  // A 25-letter word would need 25 x 26 = 650 of the line's 640, and 34 different letters are one
  // more than the 33 symbols.
  const struct {
    const char* what;
    std::string phrase;  // the text of phrase 2
    const char* cause;
  } cases[] = {
      {"over 150 letters", PhraseText(long_phrase), "has 153 letters"},
      {"a word longer than a line", PhraseText(Letters(25)), "a word of 25 letters"},
      {"more letters than symbols", more, "34 different letters"},
      {"an empty text", "", "no text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Phrase 2 replaced by the case's text.
    const std::string first = PhraseText("AB");
    disc::TableWriter table;
    table.Record({0, static_cast<int>(first.size())});
    // Phrase 2 begins where "AB", stored as four bytes, ends, so its record is 4 and the length of
    // the case's text; for the empty text that length is 0.
    table.Record({static_cast<int>(first.size()), static_cast<int>(c.phrase.size())});
    CipherPuzzle puzzle(PhraseTexts(content::NumberTable(kClueTable, "00000000000000010000000000000001\r\n"), "c",
                                    content::NumberTable(kPhraseTable, table.Text()), first + c.phrase),
                        Keys());
    sys::RandomSource random(1);
    // Gives the puzzle a state to keep; the checks after the refusal look for phrase 1 and its two
    // letters.
    puzzle.StartPhrase(1, random, Symbols());
    try {
      puzzle.StartPhrase(2, random, Symbols());
      ADD_FAILURE() << "no error";
    } catch (const sys::ContentError& e) {
      EXPECT_EQ(e.file(), "data2\\data052");
      EXPECT_NE(e.cause().find("phrase 2"), std::string::npos) << e.cause();
      EXPECT_NE(e.cause().find(c.cause), std::string::npos) << e.cause();
    }
    EXPECT_EQ(puzzle.phrase_number(), 1);
    EXPECT_EQ(puzzle.length(), 2);
    EXPECT_TRUE(puzzle.running());
  }
}

TEST(CipherPuzzleContent, AMissingRecordNamesItsTableAndThePhrase) {
  CipherPuzzle puzzle(Texts({"AB"}), Keys());
  sys::RandomSource random(1);
  try {
    puzzle.StartPhrase(7, random, Symbols());
    ADD_FAILURE() << "no error";
  } catch (const sys::ContentError& e) {
    EXPECT_EQ(e.file(), "data2\\data051") << "the clue is read first";
    EXPECT_NE(e.cause().find("phrase 7"), std::string::npos) << e.cause();
  }
  // No phrase was started before the failure, so the puzzle is not running, in contrast to the
  // refusals above.
  EXPECT_FALSE(puzzle.running());
}

TEST(CipherTables, KeyMapIsTheFirst127FieldsAndSymbolsTheFirst33) {
  disc::TableWriter keys;
  // Field c goes to entry c, so 'Q', 81, carries 0xB4. Fields 128 to 130 hold 9, a value that must
  // not turn up in the map.
  for (int c = 1; c <= 130; ++c) keys.Field(c == 'Q' ? 0xB4 : c > 127 ? 9 : 0);
  const KeyMap map = ReadKeyMap(content::NumberTable(kKeyMapTable, keys.Text()));
  EXPECT_EQ(map['Q'], 0xB4);
  EXPECT_EQ(map[0], 0);
  // The map has 128 entries: entry 0, which no field fills, and 127 from the table. Q's is the
  // single one that is not 0.
  EXPECT_EQ(std::count(map.begin(), map.end(), 0), 127);

  disc::TableWriter symbols;
  for (int i = 1; i <= 40; ++i) symbols.Field(i);
  const CipherSymbols read = ReadCipherSymbols(content::NumberTable(kSymbolTable, symbols.Text()));
  EXPECT_EQ(read.front(), 1);
  EXPECT_EQ(read.back(), 33);
}

TEST(CipherTables, ShortOrBadTablesNameTheirFile) {
  const auto fields = [](std::vector<int> values) {
    disc::TableWriter table;
    for (const int v : values) table.Field(v);
    return table.Text();
  };
  std::vector<int> ones(33, 1);
  std::vector<int> distinct(33);
  for (int i = 0; i < 33; ++i) distinct[static_cast<std::size_t>(i)] = i + 1;
  std::vector<int> with_zero = distinct;
  with_zero[4] = 0;
  std::vector<int> too_big = distinct;
  too_big[4] = 256;
  const struct {
    const char* what;
    bool key_map;
    std::string text;
    const char* cause;
  } cases[] = {
      {"a key map of 126 fields", true, fields(std::vector<int>(126, 0)), "has 126 fields"},
      {"a key map entry past 255", true, fields([] { std::vector<int> v(127, 0); v[64] = 300; return v; }()), "field 65 is 300"},
      {"32 symbols", false, fields(std::vector<int>(distinct.begin(), distinct.end() - 1)), "has 32 fields"},
      {"a symbol 0", false, fields(with_zero), "field 5 is 0"},
      {"a symbol 256", false, fields(too_big), "field 5 is 256"},
      {"the same symbol twice", false, fields(ones), "fields 1 and 2 are the same symbol"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      if (c.key_map) {
        ReadKeyMap(content::NumberTable(kKeyMapTable, c.text));
      } else {
        ReadCipherSymbols(content::NumberTable(kSymbolTable, c.text));
      }
      ADD_FAILURE() << "no error";
    } catch (const sys::ContentError& e) {
      EXPECT_EQ(e.file(), c.key_map ? "data2\\data018" : "data2\\data017");
      EXPECT_NE(e.cause().find(c.cause), std::string::npos) << e.cause();
    }
  }
}

// The tables and texts as a disc holds them.
TEST(CipherTables, LoadedFromTheDiscFolders) {
  testing::TempDir dir;
  const std::string phrase = PhraseText("AB C");
  disc::PackWriter pack;
  const auto text = [](const std::string& s) {
    std::vector<std::uint8_t> bytes(s.begin(), s.end());
    bytes.push_back(0);
    return bytes;
  };
  pack.AddResource("date", "data051", text("xyclue"));
  pack.AddResource("date", "data052", text(phrase));
  std::filesystem::create_directories(dir / "data1");
  pack.WriteTo(dir / "data1" / "data016.dat");
  // Start 2 and length 4 pick "clue" out of "xyclue", so a reader that ignored the start would
  // fail.
  dir.Write("data2/data051", disc::TableWriter().Record({2, 4}).Text());
  dir.Write("data2/data052", disc::TableWriter().Record({0, static_cast<int>(phrase.size())}).Text());
  sys::Disc disc({dir.path()});
  content::ScratchLocation scratch;
  const content::ContentStore store(disc, scratch);

  const PhraseTexts texts = LoadPhraseTexts(store);
  EXPECT_EQ(texts.Clue(1), "clue");
  EXPECT_EQ(ParsePhrase(texts.Phrase(1)).word_lengths, (std::vector<int>{2, 1}));
  // Neither table was written to the folders, so each load must fail with the missing file's name.
  for (const char* table : {"data2\\data018", "data2\\data017"}) {
    SCOPED_TRACE(table);
    try {
      if (std::string(table).back() == '8') {
        LoadKeyMap(store);
      } else {
        LoadCipherSymbols(store);
      }
      ADD_FAILURE() << "no error";
    } catch (const sys::ContentError& e) {
      EXPECT_EQ(e.file(), table);
    }
  }
}

}  // namespace
}  // namespace varendal::games::cipher_phrase
