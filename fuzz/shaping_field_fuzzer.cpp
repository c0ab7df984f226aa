// The shaping name field driven by arbitrary key sequences on the sample disc's key tables
// (the Arabic keyboard layout). After every step: every code of the text is one the display
// font has, the caret lies in the text, a typed key never takes a letter away and never
// makes the text wider than its limit, and only a deletion removes letters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "content/content_store.h"
#include "content/scratch_location.h"
#include "fuzz/fuzz_check.h"
#include "platform/sys/disc.h"
#include "textentry/display_codes.h"
#include "textentry/shaping_field.h"
#include "tools/disc/keyboard/shaping_tables.h"

namespace {

using namespace varendal;

// The tables as the name screens read them, built once into a folder of their own.
const textentry::ShapingTables& SampleTables() {
  static const textentry::ShapingTables tables = [] {
    std::string folder = (std::filesystem::temp_directory_path() / "varendal-shaping-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    disc::BuildShapingTables(folder);
    const sys::Disc disc({std::filesystem::path(folder)});
    const content::ScratchLocation scratch;
    textentry::ShapingTables loaded = textentry::LoadShapingTables(content::ContentStore(disc, scratch));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return loaded;
  }();
  return tables;
}

bool FontHas(char code) {
  const auto c = static_cast<unsigned char>(code);
  return (c >= 0x20 && c <= 0x7E) || c >= textentry::kFirstDualCode;
}

bool IsLigature(char code) {
  const auto c = static_cast<unsigned char>(code);
  return c >= textentry::kFirstLigatureCode && c < textentry::kHamzaCode;
}

// Letters, a ligature counting as its two.
long LetterCount(const std::string& text) {
  long count = 0;
  for (const char c : text) count += IsLigature(c) ? 2 : 1;
  return count;
}

int Width(std::string_view text) { return 5 * static_cast<int>(text.size()); }

}  // namespace

// The first byte sets the width limit (0: none); every further byte is one step:
// 0 to 127 a typed character, 128 to 135 Backspace and 136 to 143 Delete (the low two bits
// a selection), 144 to 147 the caret keys, 148 and 149 a pending Backspace or Delete that
// the next character runs, and 150 up a character of no Latin key.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  textentry::ShapingField field(SampleTables());
  const int limit = 2 * data[0];
  if (limit > 0) field.SetWidthLimit(limit, Width);
  using Pending = textentry::ShapingField::PendingDeletion;

  for (std::size_t i = 1; i < size; ++i) {
    const std::uint8_t step = data[i];
    const std::string before = field.text();
    const int caret_before = field.caret();
    const long letters_before = LetterCount(before);
    bool typed = false;
    bool deletion = false;
    int selection = 0;
    if (step < 128 || step >= 150) {
      deletion = field.pending != Pending::kNone && step != 13;
      typed = !deletion;
      field.KeyPress(step);
    } else if (step < 144) {
      deletion = true;
      selection = step & 3;
      if (step < 136) {
        field.DeleteBeforeCaret(selection);
      } else {
        field.DeleteAfterCaret(selection);
      }
    } else if (step == 144) {
      field.CaretLeft();
    } else if (step == 145) {
      field.CaretRight();
    } else if (step == 146) {
      field.CaretHome();
    } else if (step == 147) {
      field.CaretEnd();
    } else {
      field.pending = step == 148 ? Pending::kBackspace : Pending::kDelete;
    }

    const std::string& text = field.text();
    for (const char c : text) fuzz::Check(FontHas(c), "every code of the text is one the font has");
    fuzz::Check(field.caret() >= 0 && field.caret() <= static_cast<int>(text.size()), "the caret lies in the text");
    const long letters = LetterCount(text);
    if (typed) {
      fuzz::Check(letters >= letters_before && letters <= letters_before + 2,
                  "a typed key adds at most one letter or ligature and takes none away");
      fuzz::Check(limit == 0 || text == before || Width(text) <= limit, "a typed key keeps the text inside its limit");
      if (step == 13 || step > 127) {
        fuzz::Check(text == before && field.caret() == caret_before, "Return and keys of no Latin key change nothing");
      }
    } else if (deletion) {
      // One glyph goes, or the selection; a ligature deleted alone leaves its other letter.
      const long most = selection > 0 ? 2 * selection : 1;
      fuzz::Check(letters <= letters_before && letters >= letters_before - most,
                  "a deletion takes away at most the letters it deletes and adds none");
    } else {
      fuzz::Check(text == before, "moving the caret leaves the text as it is");
    }
  }
  return 0;
}
