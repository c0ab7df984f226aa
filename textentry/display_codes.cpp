#include "textentry/display_codes.h"

// Checks of the code table, made once by the compiler.
namespace varendal::textentry {
namespace {

constexpr bool EveryEntryIsItsOwnCode() {
  for (std::size_t i = 0; i < kDisplayGlyphs.size(); ++i) {
    if (kDisplayGlyphs[i].code != kFirstDualCode + i) return false;
  }
  return true;
}

constexpr bool PresentationFormsAreDistinctAndInRange() {
  for (std::size_t i = 0; i < kDisplayGlyphs.size(); ++i) {
    const char32_t p = kDisplayGlyphs[i].presentation;
    const bool punctuation = p == 0x060C || p == 0x061B || p == 0x061F;
    if (!punctuation && (p < 0xFE70 || p > 0xFEFC)) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (kDisplayGlyphs[j].presentation == p) return false;
    }
  }
  return true;
}

constexpr bool LettersAreArabic() {
  for (const DisplayGlyph& glyph : kDisplayGlyphs) {
    if (glyph.letter < 0x060C || glyph.letter > 0x064A) return false;
  }
  return true;
}

// The cipher symbols: distinct codes and glyphs; none a letter's code, a line break, a
// code the puzzle shows as it is, or an ASCII code showing anything but its own glyph.
constexpr bool CipherSymbolsAreDistinctNonLetters() {
  for (std::size_t i = 0; i < kCipherSymbols.size(); ++i) {
    const SymbolGlyph& symbol = kCipherSymbols[i];
    const int code = symbol.code;
    if (code == 0 || code == '\t' || code == '\n' || code == '\r') return false;
    if (code >= kFirstDualCode) return false;
    if (code >= 33 && code <= 63) return false;
    if (!IsAddedSymbolCode(symbol.code) && symbol.character != symbol.code) return false;
    if (IsAddedSymbolCode(symbol.code) && symbol.character < 0xA0) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (kCipherSymbols[j].code == symbol.code || kCipherSymbols[j].character == symbol.character) return false;
    }
  }
  return true;
}

static_assert(kFirstDualCode + 4 * kDualLetterCount == kFirstRightCode);
static_assert(kFirstRightCode + 2 * kRightLetterCount == kFirstLigatureCode);
static_assert(kFirstLigatureCode + 2 * kLigatureCount == kHamzaCode);
static_assert(EveryEntryIsItsOwnCode(), "a code is missing or given twice");
static_assert(PresentationFormsAreDistinctAndInRange());
static_assert(LettersAreArabic());
static_assert(CipherSymbolsAreDistinctNonLetters());
// The ligatures follow the alef letters of the right-joining list.
static_assert(kLamAlefLigatures[0].letter == kRightLetters[0].letter &&
              kLamAlefLigatures[1].letter == kRightLetters[1].letter &&
              kLamAlefLigatures[2].letter == kRightLetters[2].letter &&
              kLamAlefLigatures[3].letter == kRightLetters[3].letter);
static_assert(kDualLetters[static_cast<std::size_t>(DualLetter::kLam)].letter == kLamLetter);
static_assert(kInitialForms[5] == Code(DualLetter::kKhah, DualForm::kInitial));
static_assert(kLigatureIsolatedForms[3] == LamAlefCode(RightLetter::kAlefWithMaddaAbove, RightForm::kIsolated));

}  // namespace
}  // namespace varendal::textentry
