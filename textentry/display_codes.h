#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace varendal::textentry {

// The glyph codes of the display font "Read01". The font does no shaping: every positional
// form of every Arabic letter is a glyph of its own at a one-byte code. Codes 0x20 to 0x7E
// are the printable ASCII characters as they are; the Arabic glyphs fill 0x80 to 0xFF:
//
//   0x80..0xDB  the 23 dual-joining letters, four codes each: initial, medial, final, isolated
//   0xDC..0xF3  the 12 right-joining letters, two codes each: final, isolated
//   0xF4..0xFB  the 4 lam-alef ligatures, two codes each: final, isolated
//   0xFC..0xFF  hamza, Arabic comma, Arabic semicolon, Arabic question mark
//
// The letters stand in the orders of the enumerations below. The first four right-joining
// letters are the alef letters, and the ligatures follow the same order, so ligature i is
// lam joined with right-joining letter i.

using GlyphCode = std::uint8_t;

enum class DualLetter : std::uint8_t {
  kBeh, kTeh, kTheh, kJeem, kHah, kKhah, kSeen, kSheen, kSad, kDad, kTah, kZah,
  kAin, kGhain, kFeh, kQaf, kKaf, kLam, kMeem, kNoon, kHeh, kYeh, kYehWithHamzaAbove,
};
enum class DualForm : std::uint8_t { kInitial, kMedial, kFinal, kIsolated };

enum class RightLetter : std::uint8_t {
  kAlef, kAlefWithHamzaAbove, kAlefWithHamzaBelow, kAlefWithMaddaAbove, kDal, kThal, kReh,
  kZain, kWaw, kWawWithHamzaAbove, kTehMarbuta, kAlefMaksura,
};
// The forms of the right-joining letters and of the ligatures.
enum class RightForm : std::uint8_t { kFinal, kIsolated };

inline constexpr std::size_t kDualLetterCount = 23;
inline constexpr std::size_t kRightLetterCount = 12;
inline constexpr std::size_t kLigatureCount = 4;

inline constexpr GlyphCode kFirstDualCode = 0x80;
inline constexpr GlyphCode kFirstRightCode = 0xDC;
inline constexpr GlyphCode kFirstLigatureCode = 0xF4;
inline constexpr GlyphCode kHamzaCode = 0xFC;
inline constexpr GlyphCode kArabicCommaCode = 0xFD;
inline constexpr GlyphCode kArabicSemicolonCode = 0xFE;
inline constexpr GlyphCode kArabicQuestionMarkCode = 0xFF;

// A letter and the first of its Arabic Presentation Forms-B code points; its other forms
// follow that one in Unicode's order (isolated, final, initial, medial).
struct LetterForms {
  char32_t letter;
  char32_t presentation_isolated;
};

// In the order of DualLetter.
inline constexpr std::array<LetterForms, kDualLetterCount> kDualLetters{{
    {0x0628, 0xFE8F}, {0x062A, 0xFE95}, {0x062B, 0xFE99}, {0x062C, 0xFE9D}, {0x062D, 0xFEA1},
    {0x062E, 0xFEA5}, {0x0633, 0xFEB1}, {0x0634, 0xFEB5}, {0x0635, 0xFEB9}, {0x0636, 0xFEBD},
    {0x0637, 0xFEC1}, {0x0638, 0xFEC5}, {0x0639, 0xFEC9}, {0x063A, 0xFECD}, {0x0641, 0xFED1},
    {0x0642, 0xFED5}, {0x0643, 0xFED9}, {0x0644, 0xFEDD}, {0x0645, 0xFEE1}, {0x0646, 0xFEE5},
    {0x0647, 0xFEE9}, {0x064A, 0xFEF1}, {0x0626, 0xFE89},
}};

// In the order of RightLetter.
inline constexpr std::array<LetterForms, kRightLetterCount> kRightLetters{{
    {0x0627, 0xFE8D}, {0x0623, 0xFE83}, {0x0625, 0xFE87}, {0x0622, 0xFE81}, {0x062F, 0xFEA9},
    {0x0630, 0xFEAB}, {0x0631, 0xFEAD}, {0x0632, 0xFEAF}, {0x0648, 0xFEED}, {0x0624, 0xFE85},
    {0x0629, 0xFE93}, {0x0649, 0xFEEF},
}};

// The lam-alef ligatures; `letter` is the ligature's alef letter. Entry i belongs to
// RightLetter i.
inline constexpr std::array<LetterForms, kLigatureCount> kLamAlefLigatures{{
    {0x0627, 0xFEFB}, {0x0623, 0xFEF7}, {0x0625, 0xFEF9}, {0x0622, 0xFEF5},
}};

inline constexpr char32_t kLamLetter = 0x0644;

// The glyphs that have one form: their code, the character they show, and its presentation
// form (punctuation has none and shows itself).
struct SingleGlyph {
  GlyphCode code;
  char32_t character;
  char32_t presentation;
};
inline constexpr std::array<SingleGlyph, 4> kSingleGlyphs{{
    {kHamzaCode, 0x0621, 0xFE80},
    {kArabicCommaCode, 0x060C, 0x060C},
    {kArabicSemicolonCode, 0x061B, 0x061B},
    {kArabicQuestionMarkCode, 0x061F, 0x061F},
}};

constexpr GlyphCode Code(DualLetter letter, DualForm form) {
  return static_cast<GlyphCode>(kFirstDualCode + 4 * static_cast<int>(letter) + static_cast<int>(form));
}
constexpr GlyphCode Code(RightLetter letter, RightForm form) {
  return static_cast<GlyphCode>(kFirstRightCode + 2 * static_cast<int>(letter) + static_cast<int>(form));
}
// The lam-alef ligature of an alef letter (the first four right-joining letters).
constexpr GlyphCode LamAlefCode(RightLetter alef, RightForm form) {
  return static_cast<GlyphCode>(kFirstLigatureCode + 2 * static_cast<int>(alef) + static_cast<int>(form));
}

// What the font builder and the shaping tables need to know of one code of 0x80..0xFF.
struct DisplayGlyph {
  GlyphCode code;
  // The code point whose glyph a Unicode font shows for it: an Arabic Presentation Forms-B
  // code point (U+FE70..U+FEFC), or for the punctuation its own code point.
  char32_t presentation;
  // The character it is a form of (U+060C..U+064A); for a ligature, its alef letter.
  char32_t letter;
};

namespace detail {

// Offsets of the forms from the isolated presentation form, in Unicode's order.
constexpr char32_t PresentationOffset(DualForm form) {
  constexpr std::array<char32_t, 4> offsets{2, 3, 1, 0};
  return offsets[static_cast<std::size_t>(form)];
}
constexpr char32_t PresentationOffset(RightForm form) { return form == RightForm::kFinal ? 1 : 0; }

template <typename Form, std::size_t N>
constexpr std::array<GlyphCode, N> FormList(GlyphCode first, std::size_t stride, Form form) {
  std::array<GlyphCode, N> list{};
  for (std::size_t i = 0; i < N; ++i) list[i] = static_cast<GlyphCode>(first + stride * i + static_cast<std::size_t>(form));
  return list;
}

constexpr std::array<DisplayGlyph, 128> BuildDisplayGlyphs() {
  std::array<DisplayGlyph, 128> table{};
  const auto put = [&table](GlyphCode code, char32_t presentation, char32_t letter) {
    table[static_cast<std::size_t>(code - kFirstDualCode)] = {code, presentation, letter};
  };
  for (std::size_t i = 0; i < kDualLetterCount; ++i) {
    for (const DualForm form : {DualForm::kInitial, DualForm::kMedial, DualForm::kFinal, DualForm::kIsolated}) {
      put(Code(static_cast<DualLetter>(i), form), kDualLetters[i].presentation_isolated + PresentationOffset(form),
          kDualLetters[i].letter);
    }
  }
  for (const RightForm form : {RightForm::kFinal, RightForm::kIsolated}) {
    for (std::size_t i = 0; i < kRightLetterCount; ++i) {
      put(Code(static_cast<RightLetter>(i), form), kRightLetters[i].presentation_isolated + PresentationOffset(form),
          kRightLetters[i].letter);
    }
    for (std::size_t i = 0; i < kLigatureCount; ++i) {
      put(LamAlefCode(static_cast<RightLetter>(i), form),
          kLamAlefLigatures[i].presentation_isolated + PresentationOffset(form), kLamAlefLigatures[i].letter);
    }
  }
  for (const SingleGlyph& single : kSingleGlyphs) put(single.code, single.presentation, single.character);
  return table;
}

}  // namespace detail

// Entry i of each list of a group is the same letter (DualLetter i, RightLetter i, the
// ligature of RightLetter i).
inline constexpr auto kInitialForms = detail::FormList<DualForm, kDualLetterCount>(kFirstDualCode, 4, DualForm::kInitial);
inline constexpr auto kMedialForms = detail::FormList<DualForm, kDualLetterCount>(kFirstDualCode, 4, DualForm::kMedial);
inline constexpr auto kFinalForms = detail::FormList<DualForm, kDualLetterCount>(kFirstDualCode, 4, DualForm::kFinal);
inline constexpr auto kIsolatedForms = detail::FormList<DualForm, kDualLetterCount>(kFirstDualCode, 4, DualForm::kIsolated);
inline constexpr auto kRightFinalForms = detail::FormList<RightForm, kRightLetterCount>(kFirstRightCode, 2, RightForm::kFinal);
inline constexpr auto kRightIsolatedForms = detail::FormList<RightForm, kRightLetterCount>(kFirstRightCode, 2, RightForm::kIsolated);
inline constexpr auto kLigatureFinalForms = detail::FormList<RightForm, kLigatureCount>(kFirstLigatureCode, 2, RightForm::kFinal);
inline constexpr auto kLigatureIsolatedForms = detail::FormList<RightForm, kLigatureCount>(kFirstLigatureCode, 2, RightForm::kIsolated);

// Every code of 0x80..0xFF; entry i is code 0x80 + i.
inline constexpr std::array<DisplayGlyph, 128> kDisplayGlyphs = detail::BuildDisplayGlyphs();

// The cipher puzzle's 33 symbols, which stand for the letters of its phrases: glyphs that are
// no letters, each a code and the code point whose glyph the font shows for it. ASCII leaves
// no room for them (0x20..0x7E are its own glyphs, 0x80..0xFF the Arabic ones), so 29 of them
// are glyphs the font adds at the control codes 0x01..0x1F and 0x7F, never at 0x09, 0x0A or
// 0x0D, which break lines; the other 4 are ASCII signs above the codes the puzzle shows as
// they are (33..63, and 229, 250, 251).
struct SymbolGlyph {
  GlyphCode code;
  char32_t character;
};
inline constexpr std::array<SymbolGlyph, 33> kCipherSymbols{{
    {0x01, 0x00A2},  // cent sign
    {0x02, 0x00A3},  // pound sign
    {0x03, 0x00A4},  // currency sign
    {0x04, 0x00A5},  // yen sign
    {0x05, 0x00A7},  // section sign
    {0x06, 0x00A9},  // copyright sign
    {0x07, 0x00AE},  // registered sign
    {0x08, 0x00B0},  // degree sign
    {0x0B, 0x00B1},  // plus-minus sign
    {0x0C, 0x00B6},  // pilcrow
    {0x0E, 0x00D7},  // multiplication sign
    {0x0F, 0x00F7},  // division sign
    {0x10, 0x221A},  // square root
    {0x11, 0x00AB},  // left-pointing double angle quotation mark
    {0x12, 0x00BB},  // right-pointing double angle quotation mark
    {0x13, 0x00B5},  // micro sign
    {0x14, 0x066D},  // Arabic five-pointed star
    {0x15, 0x06DE},  // Arabic start of rub el hizb
    {0x16, 0x2039},  // single left-pointing angle quotation mark
    {0x17, 0x00BD},  // vulgar fraction one half
    {0x18, 0x2021},  // double dagger
    {0x19, 0x2022},  // bullet
    {0x1A, 0x2030},  // per mille sign
    {0x1B, 0x2042},  // asterism
    {0x1C, 0x20AC},  // euro sign
    {0x1D, 0x25CC},  // dotted circle
    {0x1E, 0x060A},  // Arabic-Indic per ten thousand sign
    {0x1F, 0x00A1},  // inverted exclamation mark
    {0x7F, 0x00AC},  // not sign
    {'@', '@'},
    {'~', '~'},
    {'^', '^'},
    {'\\', '\\'},
}};

// Whether the font shows a code with a glyph it adds to ASCII's (a control code).
constexpr bool IsAddedSymbolCode(GlyphCode code) { return code < 0x20 || code == 0x7F; }

}  // namespace varendal::textentry
