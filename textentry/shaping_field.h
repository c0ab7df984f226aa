#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/content_store.h"
#include "content/number_table.h"

namespace varendal::textentry {

// The glyph sets and form tables of the display font and the three tables of the disc that
// say which key gives which letter: "data2\3.txt" (the key map: field k is the letter record
// of character k), "data2\c2.txt" (per record, the first and last glyph index of the
// letter's forms) and "data2\c1.txt" (the glyph code of each index).
struct ShapingTables {
  std::vector<int> key_map;        // 127 records, entry k - 1 for character k
  content::NumberTable form_glyphs;  // read field by field at each key
  content::NumberTable form_ranges;
};

// Raises sys::ContentError naming the file when one cannot be read or holds a bad field.
ShapingTables LoadShapingTables(const content::ContentStore& store);
ShapingTables MakeShapingTables(const content::NumberTable& key_map, content::NumberTable form_glyphs,
                                content::NumberTable form_ranges);

// A one-line field that turns keys typed on a Latin keyboard into display-font glyph codes,
// joining every letter to its neighbours as the user types (lam and alef into their
// ligature). The text is in visual order, left to right; the caret index is the number of
// glyphs left of the caret, so a new letter goes in just left of the one before it, as
// Arabic is written.
class ShapingField {
 public:
  enum class PendingDeletion { kNone, kBackspace, kDelete };

  explicit ShapingField(ShapingTables tables) : tables_(std::move(tables)) {}

  const std::string& text() const { return text_; }
  int caret() const { return caret_; }
  void SetText(std::string text, int caret);

  // The key-press step for a typed character: inserts it (codes above 127 and keys of an
  // empty record change nothing) or, with a deletion pending, removes a glyph. A key that
  // meets a bad table field raises sys::ContentError and leaves the text as it was.
  void KeyPress(unsigned char code, int selection = 0);
  PendingDeletion pending = PendingDeletion::kNone;

  // Backspace removes the glyph before the caret in reading order (right of it), Delete the
  // glyph after it (left of it); `selection` glyphs right of the caret, when selected, go
  // instead. Both run the key-press step with the deletion pending.
  void DeleteBeforeCaret(int selection = 0);
  void DeleteAfterCaret(int selection = 0);

  void CaretLeft();   // towards the end of the text in reading order
  void CaretRight();
  void CaretHome();   // the right end, where reading begins
  void CaretEnd();    // the left end

  // Names are capped: a typed character whose finished text would be wider than `pixels`
  // as `width` measures it changes nothing. Deletions are always taken.
  void SetWidthLimit(int pixels, std::function<int(std::string_view)> width);

 private:
  ShapingTables tables_;
  std::string text_;
  int caret_ = 0;
  int width_limit_ = 0;
  std::function<int(std::string_view)> width_;
};

}  // namespace varendal::textentry
