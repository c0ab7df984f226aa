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

static_assert(kFirstDualCode + 4 * kDualLetterCount == kFirstRightCode);
static_assert(kFirstRightCode + 2 * kRightLetterCount == kFirstLigatureCode);
static_assert(kFirstLigatureCode + 2 * kLigatureCount == kHamzaCode);
static_assert(EveryEntryIsItsOwnCode(), "a code is missing or given twice");
static_assert(PresentationFormsAreDistinctAndInRange());
static_assert(LettersAreArabic());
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
