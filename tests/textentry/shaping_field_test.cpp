/*
 * Drives a ShapingField with keys, caret moves and deletions, then compares the glyph codes and
 * the caret it ends with. The text is held as it stands on the screen, so index 0 is its left end,
 * where reading finishes, and typing at caret 0 puts the new glyph in front of the string. The
 * case lists go through ExpectTyped, which feeds each Case's keys through Type and RunStep into a
 * new field. The sample tables are loaded once and shared, so a test that needs other tables
 * changes a copy and moves that into its field.
 */
#include "textentry/shaping_field.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "content/content_store.h"
#include "platform/sys/content_error.h"
#include "platform/sys/disc.h"
#include "tests/support/temp_dir.h"
#include "textentry/display_codes.h"
#include "textentry/display_text.h"
#include "tools/disc/keyboard/shaping_tables.h"

namespace varendal::textentry {
namespace {

using L = DualLetter;
using F = DualForm;
using RL = RightLetter;
using RF = RightForm;

constexpr GlyphCode Beh(F form) { return Code(L::kBeh, form); }
constexpr GlyphCode Teh(F form) { return Code(L::kTeh, form); }
constexpr GlyphCode Lam(F form) { return Code(L::kLam, form); }
constexpr GlyphCode Alef(RF form) { return Code(RL::kAlef, form); }
// Lam with plain alef. The cases that need a ligature with a hamza or madda alef call LamAlefCode
// themselves.
constexpr GlyphCode LamAlef(RF form) { return LamAlefCode(RL::kAlef, form); }

// Glyph codes written left to right, as they stand on the screen.
std::string Visual(std::initializer_list<GlyphCode> codes) {
  std::string text;
  for (const GlyphCode code : codes) text.push_back(static_cast<char>(code));
  return text;
}

// Makes a failed comparison readable, as the glyph codes are bytes of the font and not text a
// terminal could show.
std::string Hex(const std::string& codes) {
  std::string out;
  for (const char c : codes) {
    // Exactly two digits, the blank and the terminator.
    char buffer[4];
    // The cast keeps a code above 127 in two digits: where char is signed, byte C7 would otherwise
    // widen to FFFFFFC7 and be cut to fit the buffer.
    std::snprintf(buffer, sizeof buffer, "%02X ", static_cast<unsigned char>(c));
    out += buffer;
  }
  return out;
}

// The sample disc's tables (the Arabic keyboard layout), built into a scratch folder and
// read back as the name screens read them.
const ShapingTables& SampleTables() {
  // Built at the first call and kept for the whole run. The folder, disc, scratch location and
  // store are locals of the lambda and end with it, so the tables returned have to stand without
  // them. Callers get a const reference; a test that alters a table copies first.
  static const ShapingTables tables = [] {
    const testing::TempDir folder;
    disc::BuildShapingTables(folder.path());
    const sys::Disc disc({folder.path()});
    const content::ScratchLocation scratch;
    return LoadShapingTables(content::ContentStore(disc, scratch));
  }();
  return tables;
}

// One step written between angle brackets: <BS> and <Del> (with an optional selection,
// <BS 2>), <Left>, <Right>, <Home>, <End>, and <Ret> for the character 13.
bool RunStep(ShapingField& field, std::string_view step) {
  // For "BS 2" the blank is at 2, which gives the name "BS" and a selection of 2. Without a blank,
  // substr takes the whole step and the selection is 0, meaning that nothing is selected. What
  // follows the blank must be a number, or std::stoi throws.
  const std::size_t blank = step.find(' ');
  const std::string_view name = step.substr(0, blank);
  const int selection = blank == std::string_view::npos ? 0 : std::stoi(std::string(step.substr(blank + 1)));
  if (name == "BS") field.DeleteBeforeCaret(selection);
  else if (name == "Del") field.DeleteAfterCaret(selection);
  else if (name == "Left") field.CaretLeft();
  else if (name == "Right") field.CaretRight();
  else if (name == "Home") field.CaretHome();
  else if (name == "End") field.CaretEnd();
  else if (name == "Ret") field.KeyPress(13);
  else return false;
  return true;
}

// Types keys on a Latin keyboard, one character at a time, with the steps above between.
void Type(ShapingField& field, std::string_view keys) {
  while (!keys.empty()) {
    // A step needs both brackets and a name RunStep knows. Otherwise the condition fails and '<'
    // is typed as an ordinary key, with the rest of the string after it. For "<BS 2>" the closing
    // bracket is at 5, so the four characters from 1 are the step.
    if (const std::size_t close = keys.find('>'); keys.front() == '<' && close != std::string_view::npos &&
                                                  RunStep(field, keys.substr(1, close - 1))) {
      keys.remove_prefix(close + 1);
      continue;
    }
    // Without the cast a character such as \xE9 would arrive as a negative number where char is
    // signed, and not as 233.
    field.KeyPress(static_cast<unsigned char>(keys.front()));
    keys.remove_prefix(1);
  }
}

// One row of a test: the keys, and the text and caret that must result. Rows that leave out the
// start begin with an empty field; a start text lets a row begin from glyph forms that typing
// alone would not leave there.
struct Case {
  const char* what;
  std::string_view keys;
  std::string expected;
  // Counted in glyphs from the left end: 0 is left of everything, and the length of the text is
  // its right end, where reading begins.
  int caret;
  std::string start = {};  // the text before the keys, and its caret
  int start_caret = 0;
};

// Each case has its own field, so nothing carries over from one row to the next. The checks are
// EXPECTs, so a failed row is reported with its label and keys and the rows after it still run.
void ExpectTyped(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    ShapingField field(SampleTables());
    field.SetText(c.start, c.start_caret);
    Type(field, c.keys);
    EXPECT_EQ(Hex(field.text()), Hex(c.expected)) << c.what << ": " << c.keys;
    EXPECT_EQ(field.caret(), c.caret) << c.what << ": " << c.keys;
  }
}

// The table with the 8 characters from 1-based `position` replaced.
content::NumberTable WithField(const content::NumberTable& table, std::size_t position, std::string_view field) {
  std::string text = table.text();
  // Table positions count from 1 and string indexes from 0. The field given must be 8 characters
  // long as well, or every field after it would move.
  text.replace(position - 1, 8, field);
  // The table keeps its name, so it still stands for the same file of the disc.
  return content::NumberTable(table.name(), text);
}

// An 8-character field.
std::string Field(int value) {
  // Right-aligned with blanks in front: 42 becomes six blanks and "42". The number may have at
  // most 8 characters, its sign included.
  const std::string digits = std::to_string(value);
  return std::string(8 - digits.size(), ' ') + digits;
}

// Where the glyph of the first form of the letter on `key` stands in the form glyphs.
std::size_t FirstFormPosition(const ShapingTables& tables, char key) {
  // The key map is indexed by character code less one, so 'f', code 102, is entry 101. The record
  // number it gives counts from 0, while RecordField counts records and fields from 1, hence the
  // record + 1 below.
  const int record = tables.key_map[static_cast<std::size_t>(key - 1)];
  // The first field of the 16-character record tells how many 8-character glyph fields stand
  // before the letter's forms. With a value of 5 the first form begins at position 8 * 5 + 1 = 41.
  return static_cast<std::size_t>(8 * tables.form_ranges.RecordField(16, record + 1, 1) + 1);
}

// "f" types beh, "j" teh, "g" lam, "h" alef, "1" the digit, " " the blank, "@" itself (a sign
// in no glyph set).
TEST(Typing, AFourFormLetterJoinsItsNeighbours) {
  // Read the expected glyphs from right to left to get typing order. In "ff<Right>j" the two behs
  // stand as final and initial with the caret at 0; Right puts it at 1, teh goes in at index 1 as
  // medial, and the caret stays at 1, now left of the teh. Cases with a start text set up a final
  // form that has no letter to its right.
  ExpectTyped({
      {"alone", "f", Visual({Beh(F::kIsolated)}), 0},
      {"after an isolated letter: that one turns initial, the new one final", "ff",
       Visual({Beh(F::kFinal), Beh(F::kInitial)}), 0},
      {"a third letter turns the middle one medial", "fff", Visual({Beh(F::kFinal), Beh(F::kMedial), Beh(F::kInitial)}),
       0},
      {"after a right-joining letter", "hf", Visual({Beh(F::kIsolated), Alef(RF::kIsolated)}), 0},
      {"after a non-letter", "1f", Visual({Beh(F::kIsolated), '1'}), 0},
      {"after a ligature", "ghf", Visual({Beh(F::kIsolated), LamAlef(RF::kIsolated)}), 0},
      {"after a sign of no class, as after a non-letter", "@f", Visual({Beh(F::kIsolated), '@'}), 0},
      {"before a letter", "f<Home>j", Visual({Beh(F::kFinal), Teh(F::kInitial)}), 1},
      {"before an isolated right-joining letter", "h<Home>f", Visual({Alef(RF::kFinal), Beh(F::kInitial)}), 1},
      {"before a final right-joining letter, which stays", "f", Visual({Alef(RF::kFinal), Beh(F::kInitial)}), 1,
       Visual({Alef(RF::kFinal)}), 1},
      {"before an isolated ligature", "gh<Home>f", Visual({LamAlef(RF::kFinal), Beh(F::kInitial)}), 1},
      {"before a final ligature with nothing before it, as before a non-letter", "f",
       Visual({LamAlef(RF::kFinal), Beh(F::kIsolated)}), 1, Visual({LamAlef(RF::kFinal)}), 1},
      {"before a non-letter", " <Home>f", Visual({' ', Beh(F::kIsolated)}), 1},
      {"before a sign of no class, as before a non-letter", "@<Home>f", Visual({'@', Beh(F::kIsolated)}), 1},
      {"between two joined letters: medial", "ff<Right>j", Visual({Beh(F::kFinal), Teh(F::kMedial), Beh(F::kInitial)}),
       1},
      {"between a final alef and a letter: medial", "fh<Right>j",
       Visual({Alef(RF::kFinal), Teh(F::kMedial), Beh(F::kInitial)}), 1},
      {"between a final ligature and a letter: medial", "fgh<Right>j",
       Visual({LamAlef(RF::kFinal), Teh(F::kMedial), Beh(F::kInitial)}), 1},
      {"between a final ligature and a blank: medial still, as it joins on", "f",
       Visual({LamAlef(RF::kFinal), Beh(F::kMedial), ' '}), 1, Visual({LamAlef(RF::kFinal), ' '}), 1},
      {"between a letter and a blank before it: initial", " f<Right>j",
       Visual({Beh(F::kFinal), Teh(F::kInitial), ' '}), 1},
      {"between a letter and an alef before it: initial", "hf<Right>j",
       Visual({Beh(F::kFinal), Teh(F::kInitial), Alef(RF::kIsolated)}), 1},
      {"between an isolated ligature and a blank before it: initial", " gh<Right>f",
       Visual({LamAlef(RF::kFinal), Beh(F::kInitial), ' '}), 1},
      {"between a blank and a letter before it: final", "f <Right>j",
       Visual({' ', Teh(F::kFinal), Beh(F::kInitial)}), 1},
      {"between a blank and an alef before it: isolated", "h <Right>f",
       Visual({' ', Beh(F::kIsolated), Alef(RF::kIsolated)}), 1},
  });
}

TEST(Typing, ATwoFormLetterJoinsOnlyTheLetterBeforeIt) {
  // Alef has only an isolated and a final form, so it can join the letter on its right but gives
  // nothing to the one on its left. In "ff<Right>h" the left beh was final and has to fall back to
  // isolated, while the right beh stays initial because the alef joins it.
  ExpectTyped({
      {"alone", "h", Visual({Alef(RF::kIsolated)}), 0},
      {"after a letter: final, and the letter turns initial", "fh", Visual({Alef(RF::kFinal), Beh(F::kInitial)}), 0},
      {"after a letter that does not join forward", "hh", Visual({Alef(RF::kIsolated), Alef(RF::kIsolated)}), 0},
      {"after a blank", " h", Visual({Alef(RF::kIsolated), ' '}), 0},
      {"before a final letter, which comes apart on its right", "h",
       Visual({Beh(F::kIsolated), Alef(RF::kIsolated)}), 1, Visual({Beh(F::kFinal)}), 1},
      {"before a final ligature, which turns isolated", "h",
       Visual({LamAlef(RF::kIsolated), Alef(RF::kIsolated)}), 1, Visual({LamAlef(RF::kFinal)}), 1},
      {"between two joined letters: joined to the earlier one, the later one unjoined", "ff<Right>h",
       Visual({Beh(F::kIsolated), Alef(RF::kFinal), Beh(F::kInitial)}), 1},
      {"between a letter and an alef before it", "hf<Right>h",
       Visual({Beh(F::kIsolated), Alef(RF::kIsolated), Alef(RF::kIsolated)}), 1},
  });
}

TEST(Typing, AOneFormGlyphUnjoinsBothNeighbours) {
  // Such a glyph cuts the word in two, and each side is shaped as if the word ended there. In
  // "fff<Right> " the blank goes in at index 1: the final beh on its left turns isolated and the
  // medial one on its right turns final, still joined to the initial beh.
  ExpectTyped({
      {"a blank between two joined letters", "ff<Right> ", Visual({Beh(F::kIsolated), ' ', Beh(F::kIsolated)}), 1},
      {"a blank inside a word: the medial letter turns final", "fff<Right> ",
       Visual({Beh(F::kIsolated), ' ', Beh(F::kFinal), Beh(F::kInitial)}), 1},
      {"a digit after a final alef", "fh<Right>1", Visual({Alef(RF::kIsolated), '1', Beh(F::kIsolated)}), 1},
      {"a digit after a final ligature", "fgh<Right>1", Visual({LamAlef(RF::kIsolated), '1', Beh(F::kIsolated)}), 1},
      {"hamza joins nothing", "fxf", Visual({Beh(F::kIsolated), kHamzaCode, Beh(F::kIsolated)}), 0},
  });
}

TEST(Typing, LamAndAlefBecomeOneGlyph) {
  // The ligature takes its form from what the lam was joined to: an initial lam gives the isolated
  // glyph, a medial lam the final one. In the last case a digit is typed beside three lam and alef
  // pairs, and just one is replaced. The leftmost pair has an initial lam and is passed over,
  // since pairs with a medial lam are looked for first; of the two that match, the left one is
  // taken.
  ExpectTyped({
      {"isolated when nothing connects before the lam", "gh", Visual({LamAlef(RF::kIsolated)}), 0},
      {"isolated after a right-joining letter", "hgh", Visual({LamAlef(RF::kIsolated), Alef(RF::kIsolated)}), 0},
      {"final after a letter", "fgh", Visual({LamAlef(RF::kFinal), Beh(F::kInitial)}), 0},
      {"hamza above", "gH", Visual({LamAlefCode(RL::kAlefWithHamzaAbove, RF::kIsolated)}), 0},
      {"hamza below", "gY", Visual({LamAlefCode(RL::kAlefWithHamzaBelow, RF::kIsolated)}), 0},
      {"madda, final", "fgN", Visual({LamAlefCode(RL::kAlefWithMaddaAbove, RF::kFinal), Beh(F::kInitial)}), 0},
      {"the ligature key", "fb", Visual({LamAlef(RF::kFinal), Beh(F::kInitial)}), 0},
      {"lam typed before an alef: the caret index stays", "h<Home>g", Visual({LamAlef(RF::kIsolated)}), 1},
      {"one a key: the final pattern first, alef letters in turn, at its first place", "1",
       Visual({'1', Alef(RF::kFinal), Lam(F::kInitial), LamAlefCode(RL::kAlefWithHamzaAbove, RF::kFinal),
               Beh(F::kMedial), Code(RL::kAlefWithHamzaAbove, RF::kFinal), Lam(F::kMedial), Beh(F::kInitial)}),
       0,
       Visual({Alef(RF::kFinal), Lam(F::kInitial), Code(RL::kAlefWithHamzaAbove, RF::kFinal), Lam(F::kMedial),
               Beh(F::kMedial), Code(RL::kAlefWithHamzaAbove, RF::kFinal), Lam(F::kMedial), Beh(F::kInitial)}),
       0},
  });
}

TEST(Deleting, TheNeighboursThatMeetJoinAgain) {
  // Backspace removes the glyph at the caret's index and leaves the caret; Delete removes the one
  // at the index before it and moves the caret down by one. A selection begins at the caret and
  // runs to the right for both keys, so "<Del 1>" at caret 0 removes a glyph where a plain Delete
  // would find none.
  ExpectTyped({
      {"Backspace in an empty field", "<BS>", "", 0},
      {"Delete in an empty field", "<Del>", "", 0},
      {"Backspace takes the last letter typed; the one before turns isolated", "ff<BS>",
       Visual({Beh(F::kIsolated)}), 0},
      {"Backspace takes the glyph right of the caret", "fff<Right><BS>", Visual({Beh(F::kFinal), Beh(F::kInitial)}),
       1},
      {"Delete takes the glyph left of the caret", "fff<Right><Del>", Visual({Beh(F::kFinal), Beh(F::kInitial)}), 0},
      {"Backspace over a blank between two words that can join", "f f<Right><BS>",
       Visual({Beh(F::kFinal), Beh(F::kInitial)}), 1},
      {"Delete over that blank", "f f<Right><Right><Del>", Visual({Beh(F::kFinal), Beh(F::kInitial)}), 1},
      {"an alef after the blank joins the letter before it", "f h<Right><BS>",
       Visual({Alef(RF::kFinal), Beh(F::kInitial)}), 1},
      {"an alef before the blank joins nothing after it", "h f<Right><BS>",
       Visual({Beh(F::kIsolated), Alef(RF::kIsolated)}), 1},
      {"Backspace with a selection takes the selected glyphs", "fff<BS 2>", Visual({Beh(F::kIsolated)}), 0},
      {"Delete with a selection takes the selected glyphs too", "fff<Del 1>",
       Visual({Beh(F::kFinal), Beh(F::kInitial)}), 0},
      {"a selected ligature goes whole", "fgh<BS 1>", Visual({Beh(F::kIsolated)}), 0},
  });
}

TEST(Deleting, ARemovedLigatureLeavesItsOtherLetter) {
  // The lam is read first, so it is the right half of the glyph and the alef the left half.
  // Backspace, coming from the left, takes the alef, and Delete, coming from the right, takes the
  // lam. In "fghf<Right><Right><Del>" the text keeps its three glyphs, yet the caret still goes
  // from 2 to 1 and ends left of the alef that remains.
  ExpectTyped({
      {"Backspace after an isolated ligature leaves lam", "gh<BS>", Visual({Lam(F::kIsolated)}), 0},
      {"Backspace after a final ligature leaves lam joined to the letter before", "fgh<BS>",
       Visual({Lam(F::kFinal), Beh(F::kInitial)}), 0},
      {"the ligature key's ligature alike", "fb<BS>", Visual({Lam(F::kFinal), Beh(F::kInitial)}), 0},
      {"Backspace over a ligature between letters leaves lam joined to both", "fghf<Right><BS>",
       Visual({Beh(F::kFinal), Lam(F::kMedial), Beh(F::kInitial)}), 1},
      {"Delete in front of a ligature leaves the alef", "fgh<Right><Del>", Visual({Alef(RF::kFinal), Beh(F::kInitial)}),
       0},
      {"Delete over a ligature between letters", "fghf<Right><Right><Del>",
       Visual({Beh(F::kIsolated), Alef(RF::kFinal), Beh(F::kInitial)}), 1},
      {"Delete leaves plain alef", "gh<Right><Del>", Visual({Alef(RF::kIsolated)}), 0},
      {"alef with hamza above", "gH<Right><Del>", Visual({Code(RL::kAlefWithHamzaAbove, RF::kIsolated)}), 0},
      {"alef with hamza below", "gY<Right><Del>", Visual({Code(RL::kAlefWithHamzaBelow, RF::kIsolated)}), 0},
      {"alef with madda", "gN<Right><Del>", Visual({Code(RL::kAlefWithMaddaAbove, RF::kIsolated)}), 0},
  });
}

TEST(Caret, MovesStayInsideTheText) {
  // Left and Right follow the screen, not the reading order: Left lowers the index and Right
  // raises it, within 0 and the length of the text. The j typed after a move shows where the caret
  // really is, as it lands at that index.
  ExpectTyped({
      {"Left stops at the left end", "ff<Left>", Visual({Beh(F::kFinal), Beh(F::kInitial)}), 0},
      {"Right stops at the right end", "ff<Right><Right><Right>", Visual({Beh(F::kFinal), Beh(F::kInitial)}), 2},
      {"Home is the right end, where reading begins", "ff<Home>j",
       Visual({Beh(F::kFinal), Beh(F::kMedial), Teh(F::kInitial)}), 2},
      {"End is the left end", "ff<Home>j<End>j",
       Visual({Teh(F::kFinal), Beh(F::kMedial), Beh(F::kMedial), Teh(F::kInitial)}), 0},
      {"Left from the right end", "ff<Home><Left>j", Visual({Beh(F::kFinal), Teh(F::kMedial), Beh(F::kInitial)}), 1},
  });
}

TEST(Typing, KeysThatGiveNothingChangeNothing) {
  // The caret stands between two joined behs each time, so a key that unjoined its neighbours
  // before finding that it had nothing to insert would show as two isolated glyphs. Character 233
  // also lies beyond the 127 entries of the key map.
  ExpectTyped({
      {"Return", "ff<Right><Ret>", Visual({Beh(F::kFinal), Beh(F::kInitial)}), 1},
      {"a key of an empty record (fatha) leaves the neighbours joined", "ff<Right>Q",
       Visual({Beh(F::kFinal), Beh(F::kInitial)}), 1},
      {"a control character", "ff<Right>\t", Visual({Beh(F::kFinal), Beh(F::kInitial)}), 1},
      {"a character above 127", "ff<Right>\xE9", Visual({Beh(F::kFinal), Beh(F::kInitial)}), 1},
  });
}

TEST(Typing, ReturnChangesNothingEvenWhenTheKeyMapGivesItALetter) {
  ShapingTables tables = SampleTables();
  // Entry 12 belongs to character 13 and now names the same letter record as 'f'. If Return
  // reached the key map, a second beh would appear and the text would be a final and an initial
  // one.
  tables.key_map[13 - 1] = tables.key_map['f' - 1];
  ShapingField field(std::move(tables));
  Type(field, "f<Ret>");
  EXPECT_EQ(Hex(field.text()), Hex(Visual({Beh(F::kIsolated)})));
}

// The screen's Backspace: the key-down sets the deletion pending and the character 8 that
// follows runs it. The split's second run inserts, as the deletion is no longer pending.
TEST(Deleting, TheCharacterAfterAPendingBackspaceRunsTheDeletion) {
  ShapingField field(SampleTables());
  // Leaves an isolated beh, a final ligature and an initial beh, with the caret at 1, so the
  // deletion meets the ligature and has to put the lam back.
  Type(field, "fghf<Right>");
  field.pending = ShapingField::PendingDeletion::kBackspace;
  field.KeyPress(8);
  EXPECT_EQ(Hex(field.text()), Hex(Visual({Beh(F::kFinal), Lam(F::kMedial), Beh(F::kInitial)})));
  EXPECT_EQ(field.pending, ShapingField::PendingDeletion::kNone);
  // An ordinary key must insert again. The teh goes in at index 1, between the final beh and the
  // medial lam, and is medial itself; a deletion still pending would remove the lam instead.
  field.KeyPress('j');
  EXPECT_EQ(Hex(field.text()), Hex(Visual({Beh(F::kFinal), Teh(F::kMedial), Lam(F::kMedial), Beh(F::kInitial)})));
}

TEST(Typing, ALetterOfAnotherFormCountInsertsNothing) {
  ShapingTables tables = SampleTables();
  const int record = tables.key_map['f' - 1];
  const int first = tables.form_ranges.RecordField(16, record + 1, 1);
  // Positions count from 1, so the second field of a 16-character record begins at 16 * record +
  // 9: record 0 gives 9 and record 2 gives 41. The new value is taken from the first field, which
  // leaves beh with a number of forms the field has no joining rule for.
  tables.form_ranges = WithField(tables.form_ranges, static_cast<std::size_t>(16 * record + 9), Field(first + 2));
  ShapingField field(std::move(tables));
  // The tehs stay final and initial, so the refused letter must not have unjoined them either.
  Type(field, "jj<Right>f");
  EXPECT_EQ(Hex(field.text()), Hex(Visual({Teh(F::kFinal), Teh(F::kInitial)})));
}

TEST(WidthLimit, AKeyWhoseTextWouldBeTooWideChangesNothing) {
  ShapingField field(SampleTables());
  // Every glyph measures 10, so three make exactly 30, which is still allowed, and a fourth makes
  // 40 and is refused.
  field.SetWidthLimit(30, [](std::string_view text) { return 10 * static_cast<int>(text.size()); });
  Type(field, "ff<Right>f");
  const std::string three = Visual({Beh(F::kFinal), Beh(F::kMedial), Beh(F::kInitial)});
  ASSERT_EQ(Hex(field.text()), Hex(three));
  Type(field, "j");
  EXPECT_EQ(Hex(field.text()), Hex(three));
  EXPECT_EQ(field.caret(), 1);

  // Lam and alef are four glyphs until they join: the text is measured when it is finished.
  field.SetText({}, 0);
  // The alef makes four glyphs for a moment, 40 wide. Measuring before lam and alef join would
  // refuse it, although the finished text is three glyphs and 30 wide.
  Type(field, "ffgh");
  EXPECT_EQ(Hex(field.text()), Hex(Visual({LamAlef(RF::kFinal), Beh(F::kMedial), Beh(F::kInitial)})));

  // Deleting is never refused, even from a text already too wide.
  field.SetText(Visual({Beh(F::kFinal), Beh(F::kMedial), Beh(F::kMedial), Beh(F::kMedial), Beh(F::kInitial)}), 0);
  Type(field, "<BS>");
  EXPECT_EQ(Hex(field.text()), Hex(Visual({Beh(F::kFinal), Beh(F::kMedial), Beh(F::kMedial), Beh(F::kInitial)})));
}

// ---- Bad tables ----

TEST(BadTables, AKeyThatMeetsABadFieldRaisesAndLeavesTheTextAsItWas) {
  const ShapingTables& good = SampleTables();
  const std::string behs = Visual({Beh(F::kFinal), Beh(F::kInitial)});
  const std::string ligature = Visual({LamAlef(RF::kFinal), Beh(F::kInitial)});
  // One spoiled table and the key that runs into it. The tables are spoiled before the field is
  // built, as the field takes them over, and the file named is the one whose field could not be
  // used, not the one that led there.
  struct BadCase {
    const char* what;
    std::function<void(ShapingTables&)> spoil;
    std::string start;
    std::function<void(ShapingField&)> key;
    const char* table;
  };
  const auto typed_f = [](ShapingField& field) { field.KeyPress('f'); };
  // The number 300 reads well but does not fit the single byte a glyph has in the text. Record
  // 9999 comes from the key map, yet the error names the ranges, where that record is looked up.
  // In the last case Backspace itself raises, because the lam left from the ligature is shaped
  // through the tables again.
  const BadCase cases[] = {
      {"a form glyph that is not a number",
       [&](ShapingTables& t) { t.form_glyphs = WithField(t.form_glyphs, FirstFormPosition(t, 'f'), "   12x45"); },
       behs, typed_f, "data2\\c1.txt"},
      {"a form glyph that is no glyph code",
       [&](ShapingTables& t) { t.form_glyphs = WithField(t.form_glyphs, FirstFormPosition(t, 'f'), "00000300"); },
       behs, typed_f, "data2\\c1.txt"},
      {"a form range that is not a number",
       [&](ShapingTables& t) {
         const auto record = static_cast<std::size_t>(t.key_map['f' - 1]);
         // The second field of the letter's record; its first field stays readable, so the error
         // comes from this one.
         t.form_ranges = WithField(t.form_ranges, 16 * record + 9, "       -");
       },
       behs, typed_f, "data2\\c2.txt"},
      {"a letter record past the end of the ranges", [](ShapingTables& t) { t.key_map['f' - 1] = 9999; }, behs,
       typed_f, "data2\\c2.txt"},
      {"the lam typed again after Backspace over a ligature",
       [&](ShapingTables& t) { t.form_glyphs = WithField(t.form_glyphs, FirstFormPosition(t, 'g'), "     lam"); },
       ligature, [](ShapingField& field) { field.DeleteBeforeCaret(); }, "data2\\c1.txt"},
  };
  for (const BadCase& c : cases) {
    ShapingTables tables = good;
    c.spoil(tables);
    ShapingField field(std::move(tables));
    field.SetText(c.start, 0);
    try {
      c.key(field);
      // Reached only if the key raised nothing. An error of any type other than ContentError is
      // not caught here and fails the test as well.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const sys::ContentError& error) {
      EXPECT_EQ(error.file(), c.table) << c.what;
    }
    // By the time the error comes up a neighbour may already have been reshaped or a ligature
    // taken out, so the field must show the old text, caret and pending state and nothing half
    // done.
    EXPECT_EQ(Hex(field.text()), Hex(c.start)) << c.what;
    EXPECT_EQ(field.caret(), 0) << c.what;
    EXPECT_EQ(field.pending, ShapingField::PendingDeletion::kNone) << c.what;
  }
}

TEST(BadTables, LoadingNamesTheFileThatCannotBeRead) {
  // Loading has to fail at once, not at the first key that needs the bad file. Offset 8 * 102 is
  // the 103rd field, the one for character 103, and gets a blank inside its number; 8 * 126
  // characters hold 126 whole fields, one short of the 127 needed.
  const struct {
    const char* what;
    const char* file;
    std::function<std::string(const std::string&)> spoil;  // nothing: the file is removed
  } cases[] = {
      {"a key map field that is not a number", "3.txt",
       [](const std::string& text) { return std::string(text).replace(8 * 102, 8, "     1 2"); }},
      {"a key map of fewer than 127 fields", "3.txt", [](const std::string& text) { return text.substr(0, 8 * 126); }},
      {"no form glyphs", "c1.txt", nullptr},
      {"no form ranges", "c2.txt", nullptr},
      {"no key map", "3.txt", nullptr},
  };
  for (const auto& c : cases) {
    const testing::TempDir folder;
    disc::BuildShapingTables(folder.path());
    const std::filesystem::path file = folder / "data2" / c.file;
    // A std::function made from nullptr tests false, which selects removal.
    if (c.spoil) {
      folder.Write(std::string("data2/") + c.file, c.spoil(testing::ReadFile(file)));
    } else {
      std::filesystem::remove(file);
    }
    const sys::Disc disc({folder.path()});
    const content::ScratchLocation scratch;
    try {
      LoadShapingTables(content::ContentStore(disc, scratch));
      ADD_FAILURE() << c.what << ": no error";
    } catch (const sys::ContentError& error) {
      // The error gives the path as the disc's program writes it, with a backslash, whatever the
      // separator of the real folder.
      EXPECT_EQ(error.file(), std::string("data2\\") + c.file) << c.what;
    }
  }
}

// ---- The sample disc's tables ----

TEST(SampleDiscTables, TypedNamesGiveWhatTheBuilderWritesForTheSameWords) {
  // The expected glyphs are not written out but come from ToDisplayCodes, so two separate ways of
  // shaping have to agree. The same word typed as "sghl" and as "sbl" shows that lam and alef
  // typed singly give what the ligature key gives.
  const struct {
    std::string_view keys;
    std::string_view word;
  } names[] = {
      {"lpl]", "محمد"},        {"Hpl]", "أحمد"},  {"th'lm", "فاطمة"},     {"uhzam", "عائشة"},
      {"sghl", "سلام"},        {"sbl", "سلام"},   {"uf] hggi", "عبد الله"}, {"Nlkm", "آمنة"},
      {"Ydlhk", "إيمان"},      {"lw'tn", "مصطفى"}, {"gcd", "لؤي"},         {"ugd", "علي"},
      {".dkf", "زينب"},        {"lhx", "ماء"},    {"k,v?", "نور؟"},       {"kulK b?", "نعم، لا؟"},
      {"G", "لأ"},             {"fT", "بلإ"},     {"fB", "بلآ"},          {"yvtm 5", "غرفة 5"},
      {")lpl](", "(محمد)"},
  };
  for (const auto& name : names) {
    ShapingField field(SampleTables());
    Type(field, name.keys);
    EXPECT_EQ(Hex(field.text()), Hex(ToDisplayCodes(name.word))) << name.keys << " " << name.word;
  }
}

TEST(SampleDiscTables, EveryLetterAndSignOfTheFontIsOnAKey) {
  std::set<GlyphCode> typed;
  for (int code = 1; code <= 127; ++code) {
    ShapingField field(SampleTables());
    // One key in an empty field has no neighbours, so a letter comes out isolated. That is why
    // only the isolated forms are gathered from the font below.
    field.KeyPress(static_cast<unsigned char>(code));
    if (!field.text().empty()) typed.insert(static_cast<GlyphCode>(field.text()[0]));
  }
  std::set<GlyphCode> font(kIsolatedForms.begin(), kIsolatedForms.end());
  font.insert(kRightIsolatedForms.begin(), kRightIsolatedForms.end());
  font.insert(kLigatureIsolatedForms.begin(), kLigatureIsolatedForms.end());
  for (const SingleGlyph& single : kSingleGlyphs) font.insert(single.code);
  for (char c = '0'; c <= '9'; ++c) font.insert(static_cast<GlyphCode>(c));
  font.insert(' ');
  // Checked in one direction only: a key may type a glyph that is not in these lists. The code is
  // printed as an int to show its number.
  for (const GlyphCode code : font) EXPECT_TRUE(typed.contains(code)) << "no key types glyph " << int{code};
}

}  // namespace
}  // namespace varendal::textentry
