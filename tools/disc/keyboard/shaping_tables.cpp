#include "tools/disc/keyboard/shaping_tables.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "textentry/display_codes.h"
#include "textentry/display_text.h"
#include "tools/disc/keyboard/arabic_101.h"
#include "tools/disc/table_writer.h"

namespace varendal::disc {
namespace {

using textentry::GlyphCode;

template <typename Letters>
std::optional<std::size_t> IndexOf(const Letters& letters, char32_t c) {
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].letter == c) return i;
  }
  return std::nullopt;
}

// The forms of what a key gives, in the order the field reads them: initial, medial, final,
// isolated for a dual-joining letter; final, isolated for a right-joining one; one glyph
// for anything that never joins. Nothing for what the font has no glyph of (the vowel
// marks, tatweel, the quotation marks, the division and multiplication signs).
//
// A key that gives lam and an alef letter types their ligature. It is written as a
// right-joining letter of its two forms, which is how the ligature joins (to the letter
// before only): so "b" after a letter gives the final ligature, as "g" then "h" do, where one
// glyph of its own would leave that letter unjoined.
std::vector<GlyphCode> FormsOf(std::u32string_view gives) {
  using textentry::DualForm;
  using textentry::RightForm;
  if (gives.size() == 2 && gives[0] == textentry::kLamLetter) {
    const auto alef = IndexOf(textentry::kLamAlefLigatures, gives[1]);
    if (!alef) throw std::logic_error("a key gives lam and a letter that is no alef");
    const auto letter = static_cast<textentry::RightLetter>(*alef);
    return {textentry::LamAlefCode(letter, RightForm::kFinal), textentry::LamAlefCode(letter, RightForm::kIsolated)};
  }
  if (gives.size() != 1) throw std::logic_error("a key gives more than one character");
  const char32_t c = gives[0];
  if (const auto dual = IndexOf(textentry::kDualLetters, c)) {
    const auto letter = static_cast<textentry::DualLetter>(*dual);
    return {textentry::Code(letter, DualForm::kInitial), textentry::Code(letter, DualForm::kMedial),
            textentry::Code(letter, DualForm::kFinal), textentry::Code(letter, DualForm::kIsolated)};
  }
  if (const auto right = IndexOf(textentry::kRightLetters, c)) {
    const auto letter = static_cast<textentry::RightLetter>(*right);
    return {textentry::Code(letter, RightForm::kFinal), textentry::Code(letter, RightForm::kIsolated)};
  }
  for (const textentry::SingleGlyph& single : textentry::kSingleGlyphs) {
    if (single.character == c) return {single.code};
  }
  // The font shows printable ASCII at its own codes. The field's text is in visual order,
  // so a bracket is stored the way round right-to-left text shows it.
  if (c >= 0x20 && c <= 0x7E) return {static_cast<GlyphCode>(textentry::MirroredBracket(c))};
  return {};
}

// The Arabic letters first, in the font's order, then the ASCII signs.
int FontOrder(const std::vector<GlyphCode>& forms) { return forms[0] >= 0x80 ? forms[0] - 0x80 : forms[0] + 0x80; }

}  // namespace

void BuildShapingTables(const std::filesystem::path& disc) {
  std::map<char, std::vector<GlyphCode>> key_forms;
  std::vector<std::vector<GlyphCode>> letters;
  for (const Arabic101Key& key : Arabic101Layout()) {
    if (!key_forms.emplace(key.key, FormsOf(key.gives)).second) throw std::logic_error("a key listed twice");
    const std::vector<GlyphCode>& forms = key_forms[key.key];
    if (!forms.empty() && std::find(letters.begin(), letters.end(), forms) == letters.end()) letters.push_back(forms);
  }
  std::sort(letters.begin(), letters.end(),
            [](const auto& a, const auto& b) { return FontOrder(a) < FontOrder(b); });

  // Record 0 holds no letter; every character the layout gives nothing for maps to it.
  // Glyph index 0 is never used.
  TableWriter form_glyphs;
  TableWriter form_ranges;
  form_glyphs.Field(0);
  form_ranges.Record({0, 0});
  int index = 1;
  for (const std::vector<GlyphCode>& forms : letters) {
    for (const GlyphCode glyph : forms) form_glyphs.Field(glyph);
    const int count = static_cast<int>(forms.size());
    form_ranges.Record({index, index + count - 1});
    index += count;
  }

  TableWriter key_map;
  for (int code = 1; code <= 127; ++code) {
    const auto found = key_forms.find(static_cast<char>(code));
    int record = 0;
    if (found != key_forms.end() && !found->second.empty()) {
      record = static_cast<int>(std::find(letters.begin(), letters.end(), found->second) - letters.begin()) + 1;
    }
    key_map.Field(record);
  }

  std::filesystem::create_directories(disc / "data2");
  key_map.WriteTo(disc / "data2" / "3.txt");
  form_glyphs.WriteTo(disc / "data2" / "c1.txt");
  form_ranges.WriteTo(disc / "data2" / "c2.txt");
}

}  // namespace varendal::disc
