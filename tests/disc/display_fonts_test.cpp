/*
 * Builds the regular and bold display fonts from the installed Amiri fonts and checks them on two
 * levels. FreeType compares the outlines behind the codes with those of the source fonts, while
 * the font library measures and draws text with the built files. The fonts are built and
 * registered once and shared by the tests; where Amiri or Python is not installed nothing is built
 * and each test is skipped. The last two tests run the builder again, for equal bytes and for its
 * error message.
 */
#include "tools/disc/fonts/display_fonts.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/font_spec.h"
#include "platform/text/font_library.h"
#include "tests/support/temp_dir.h"
#include "textentry/display_codes.h"
#include "textentry/display_text.h"

namespace varendal::disc {
namespace {

using textentry::Code;
using textentry::DualForm;
using textentry::DualLetter;

// Where the fonts-hosny-amiri package puts its files on Debian and its relatives.
const std::filesystem::path kAmiri = "/usr/share/fonts/opentype/fonts-hosny-amiri";

// A FreeType face of a font file, for looking at its charmaps and outlines.
class Face {
 public:
  explicit Face(const std::filesystem::path& file) {
    if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, file.c_str(), 0, &face_) != 0) {
      throw std::runtime_error("FreeType cannot open " + file.string());
    }
  }
  ~Face() {
    // The face goes first: closing the library would discard its faces too, leaving the handle
    // dangling.
    if (face_ != nullptr) FT_Done_Face(face_);
    if (library_ != nullptr) FT_Done_FreeType(library_);
  }
  // A copy would release the same two handles a second time.
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  FT_Face get() const { return face_; }

  bool HasSymbolCharmap() const {
    for (FT_Int i = 0; i < face_->num_charmaps; ++i) {
      // Codes in a font with this charmap usually sit at 0xF000 and up, so a lookup by the plain
      // code could miss them.
      if (face_->charmaps[i]->encoding == FT_ENCODING_MS_SYMBOL) return true;
    }
    return false;
  }

  // The outline and advance of the glyph of a character in font units, as numbers to compare;
  // empty when the font has no glyph for it.
  std::vector<long> Shape(char32_t character) const {
    // Makes the lookup go by Unicode value. The choice stays on the face, so later direct lookups
    // use it too.
    FT_Select_Charmap(face_, FT_ENCODING_UNICODE);
    const FT_UInt glyph = FT_Get_Char_Index(face_, character);
    if (glyph == 0 || FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) return {};
    const FT_Outline& outline = face_->glyph->outline;
    // The advance and the counts come first, so even a space, which has no points, gives a list
    // that is not empty. The values are copied because the next load overwrites the glyph slot.
    std::vector<long> shape{face_->glyph->advance.x, outline.n_contours, outline.n_points};
    for (int i = 0; i < outline.n_points; ++i) {
      shape.push_back(outline.points[i].x);
      shape.push_back(outline.points[i].y);
      // Bit 0 tells a point on the curve from a control point; the other bits do not describe the
      // shape.
      shape.push_back(outline.tags[i] & 1);
    }
    for (int i = 0; i < outline.n_contours; ++i) shape.push_back(outline.contours[i]);
    return shape;
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

class DisplayFonts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Leaving early keeps disc_ null, which is the sign SetUp goes by.
    if (!std::filesystem::exists(kAmiri / "Amiri-Regular.ttf") || !std::filesystem::exists("/usr/bin/python3")) return;
    disc_ = std::make_unique<testing::TempDir>();
    BuildDisplayFonts(disc_->path());
    fonts_ = std::make_unique<text::FontLibrary>();
    fonts_->RegisterFontFile(File(false), "Read01", false);
    fonts_->RegisterFontFile(File(true), "Read01", true);
  }
  static void TearDownTestSuite() {
    // The library goes before the folder that holds its font files.
    fonts_.reset();
    disc_.reset();
  }

  void SetUp() override {
    // A skip in SetUp keeps the test's body from running, so the tests may use disc_ and fonts_
    // without checking them.
    if (!disc_) GTEST_SKIP() << "fonts-hosny-amiri or python3-fonttools is not installed";
  }

  static std::filesystem::path File(bool bold) { return disc_->path() / (bold ? "read01b.ttf" : "read01.ttf"); }

  // The two fonts registered as the display face "Read01".
  static text::FontLibrary& Fonts() { return *fonts_; }

  static std::unique_ptr<testing::TempDir> disc_;
  static std::unique_ptr<text::FontLibrary> fonts_;
};

std::unique_ptr<testing::TempDir> DisplayFonts::disc_;
std::unique_ptr<text::FontLibrary> DisplayFonts::fonts_;

gfx::FontSpec Read01(int pixels, bool bold) {
  gfx::FontSpec font;
  font.face = "Read01";
  font.pixels = pixels;
  font.bold = bold;
  return font;
}

TEST_F(DisplayFonts, EveryCodeShowsTheSourceGlyphOfItsCharacter) {
  for (const bool bold : {false, true}) {
    SCOPED_TRACE(bold ? "bold" : "regular");
    const Face display(File(bold));
    const Face source(kAmiri / (bold ? "Amiri-Bold.ttf" : "Amiri-Regular.ttf"));
    EXPECT_FALSE(display.HasSymbolCharmap());
    ASSERT_TRUE(FT_IS_SFNT(display.get()));
    for (const textentry::DisplayGlyph& glyph : textentry::kDisplayGlyphs) {
      // Two missing glyphs would both give an empty list and compare equal, so the shape must be
      // shown to exist before it is compared.
      const std::vector<long> shape = display.Shape(glyph.code);
      ASSERT_FALSE(shape.empty()) << "code " << int{glyph.code};
      EXPECT_EQ(shape, source.Shape(glyph.presentation)) << "code " << int{glyph.code};
    }
    for (const textentry::SymbolGlyph& symbol : textentry::kCipherSymbols) {
      const std::vector<long> shape = display.Shape(symbol.code);
      ASSERT_FALSE(shape.empty()) << "symbol code " << int{symbol.code};
      EXPECT_EQ(shape, source.Shape(symbol.character)) << "symbol code " << int{symbol.code};
    }
    // The codes that break lines or end a text show nothing.
    for (const FT_ULong control : {0x00ul, 0x09ul, 0x0Aul, 0x0Dul}) EXPECT_EQ(FT_Get_Char_Index(display.get(), control), 0u);
    // Printable ASCII stands at its own codes, unlike the Arabic forms above, which are looked up
    // in the source by another character.
    for (char32_t ascii = 0x20; ascii <= 0x7E; ++ascii) {
      const std::vector<long> shape = display.Shape(ascii);
      ASSERT_FALSE(shape.empty()) << "code " << int(ascii);
      EXPECT_EQ(shape, source.Shape(ascii)) << "code " << int(ascii);
    }
    // Nothing beyond the display codes, so that a byte string cannot reach another glyph.
    EXPECT_EQ(FT_Get_Char_Index(display.get(), 0xFE8F), 0u);
  }
}

TEST_F(DisplayFonts, TheRegisteredFacesGiveEveryCodeItsWidth) {
  ASSERT_TRUE(Fonts().HasFace("Read01", false));
  ASSERT_TRUE(Fonts().HasFace("Read01", true));
  for (const bool bold : {false, true}) {
    // An int counter, since a char could not run past 0xFF to end the loop. Leaving out 0x7F, 223
    // codes are measured in each weight.
    for (int code = 0x20; code <= 0xFF; ++code) {
      if (code == 0x7F) continue;
      EXPECT_GT(Fonts().TextWidth(Read01(19, bold), std::string(1, static_cast<char>(code))), 0)
          << "code " << code << (bold ? " bold" : "");
    }
  }
}

// The columns of `drawn` without ink in the rows [top, bottom), between the first and the
// last column that has some.
int EmptyColumnsBetweenInk(const gfx::Bitmap& drawn, int top, int bottom) {
  std::vector<bool> inked(static_cast<std::size_t>(drawn.width()));
  for (int x = 0; x < drawn.width(); ++x) {
    for (int y = top; y < bottom; ++y) {
      // Ink is dark on white paper; the green channel alone is enough to tell them apart.
      if (gfx::GreenOf(drawn.at(x, y)) < 128) inked[static_cast<std::size_t>(x)] = true;
    }
  }
  const auto first = std::find(inked.begin(), inked.end(), true);
  // The base of the reverse iterator is one past the last inked column. With ink in columns 3, 4
  // and 7 the range is 3 to 8, and the result is 2 for columns 5 and 6.
  const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
  // -1 means no ink at all, so an empty drawing cannot pass for a joined word, which gives 0.
  return first < last ? static_cast<int>(std::count(first, last, false)) : -1;
}

// The row with the most ink: in a joined Arabic word, the baseline the letters join on.
int InkiestRow(const gfx::Bitmap& drawn) {
  // Starting `most` below zero lets row 0 win on a blank picture; of equal rows the upper one is
  // kept.
  int best = 0;
  long most = -1;
  for (int y = 0; y < drawn.height(); ++y) {
    long ink = 0;
    // Adds up darkness instead of counting pixels, so soft edges weigh less than full strokes.
    for (int x = 0; x < drawn.width(); ++x) ink += 255 - gfx::GreenOf(drawn.at(x, y));
    if (ink > most) most = ink, best = y;
  }
  return best;
}

TEST_F(DisplayFonts, AJoinedWordIsOneRunOfInkOnItsBaseline) {
  constexpr int kEm = 40;
  struct Word {
    const char* utf8;
    std::string isolated;  // its letters' isolated forms, side by side
  };
  const auto isolated = [](std::initializer_list<DualLetter> letters) {
    std::string codes;
    for (const DualLetter letter : letters) codes.push_back(static_cast<char>(Code(letter, DualForm::kIsolated)));
    return codes;
  };
  // The isolated forms are listed from left to right as they are drawn, the last letter of the
  // word first.
  const Word words[] = {
      {"بنت", isolated({DualLetter::kTeh, DualLetter::kNoon, DualLetter::kBeh})},
      {"فهمت", isolated({DualLetter::kTeh, DualLetter::kMeem, DualLetter::kHeh, DualLetter::kFeh})},
      {"تسلقت", isolated({DualLetter::kTeh, DualLetter::kQaf, DualLetter::kLam, DualLetter::kSeen, DualLetter::kTeh})},
  };
  for (const bool bold : {false, true}) {
    for (const Word& word : words) {
      SCOPED_TRACE(std::string(word.utf8) + (bold ? " bold" : ""));
      const gfx::FontSpec font = Read01(kEm, bold);
      const auto draw = [&font](const std::string& codes) {
        gfx::Bitmap paper(400, 2 * kEm, gfx::MakePixel(255, 255, 255));
        Fonts().DrawText(paper, {0, 0, paper.width(), paper.height()}, 10, 0, font, codes);
        return paper;
      };
      const gfx::Bitmap joined = draw(textentry::ToDisplayCodes(word.utf8));
      const int baseline = InkiestRow(joined);
      // Only a narrow band around the baseline is examined: at 40 pixels from 4 rows above it to 2
      // below. Looking at the full height, a dot or an overhanging stroke could cover a gap
      // between letters.
      const int top = baseline - kEm / 10;
      const int bottom = baseline + kEm / 16 + 1;
      EXPECT_EQ(EmptyColumnsBetweenInk(joined, top, bottom), 0);
      const gfx::Bitmap apart = draw(word.isolated);
      // Measured in the band of the joined word, which fits because font and drawing position are
      // the same. It shows that the band can reveal gaps: three separate letters must leave at
      // least two empty columns.
      EXPECT_GE(EmptyColumnsBetweenInk(apart, top, bottom), static_cast<int>(word.isolated.size()) - 1);
    }
  }
}

TEST_F(DisplayFonts, TheSameSourcesGiveTheSameBytes) {
  testing::TempDir again;
  BuildDisplayFonts(again.path());
  for (const bool bold : {false, true}) {
    const std::string first = testing::ReadFile(File(bold));
    EXPECT_EQ(testing::ReadFile(again / File(bold).filename().string()), first);
    EXPECT_LT(first.size(), 100'000u);  // a subset, not the whole source font
  }
  // Guards against both weights being made from one source.
  EXPECT_NE(testing::ReadFile(File(false)), testing::ReadFile(File(true)));
}

TEST_F(DisplayFonts, AFolderThatCannotBeWrittenGivesTheScriptsMessage) {
  testing::TempDir dir;
  // A path below a plain file cannot be created by any user, whereas a write-protected folder
  // would not stop root.
  const std::filesystem::path under_a_file = dir.Write("plain", "not a folder") / "disc";
  try {
    BuildDisplayFonts(under_a_file);
    // Reached only when nothing was thrown; without it a silent success would pass.
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    // The message has to name both fonts as well as the reason.
    const std::string message = error.what();
    EXPECT_NE(message.find("read01.ttf"), std::string::npos) << message;
    EXPECT_NE(message.find("read01b.ttf"), std::string::npos) << message;
    EXPECT_NE(message.find("cannot write"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace varendal::disc
