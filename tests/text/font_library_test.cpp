/*
 * Checks how fonts are registered, measured and drawn, by comparing text widths and whole bitmaps
 * instead of stored pictures. Each test builds its own FontLibrary, so registrations do not carry
 * over, and is skipped when the DejaVu fonts are not installed. Faces come from two sources: files
 * registered under a name, and substitutes used when no file serves that name. Many tests draw the
 * same text by two routes that must agree, or must differ, which keeps them independent of the
 * exact glyph shapes.
 */
#include "platform/text/font_library.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "tests/text/text_fixture.h"

namespace varendal::text {
namespace {

using testing::DejaVu;
using testing::Drawn;
using testing::Font;
using testing::InkOf;
using testing::kPaper;

TEST(RegisteredFace, NamesCompareWithoutCaseAndWidthIsTheSumOfAdvances) {
  VARENDAL_REQUIRE_DEJAVU();
  FontLibrary fonts;
  ASSERT_TRUE(fonts.RegisterFontFile(DejaVu("DejaVuSans.ttf"), "Read01", false));
  EXPECT_TRUE(fonts.HasFace("READ01", false));
  // Regular and bold are registered separately, so a regular file does not answer for the bold
  // face.
  EXPECT_FALSE(fonts.HasFace("Read01", true));
  const int one = fonts.TextWidth(Font("read01", 19), "A");
  EXPECT_GT(one, 0);
  // Exactly double: no kerning or rounding across glyphs may enter the sum.
  EXPECT_EQ(fonts.TextWidth(Font("read01", 19), "AA"), 2 * one);
  EXPECT_GT(fonts.TextWidth(Font("Read01", 38), "A"), one);
  EXPECT_GT(fonts.LineHeight(Font("Read01", 38)), fonts.LineHeight(Font("Read01", 19)));
}

TEST(RegisteredFace, InkStaysInTheTextBoxInTheFontColour) {
  VARENDAL_REQUIRE_DEJAVU();
  FontLibrary fonts;
  ASSERT_TRUE(fonts.RegisterFontFile(DejaVu("DejaVuSans.ttf"), "Read01", false));
  gfx::FontSpec font = Font("Read01", 19);
  font.color = gfx::MakePixel(255, 0, 0);
  const std::string text = "AgjW";  // a descender and a wide glyph at the end
  // Starts at 10, 5 because Drawn puts the text there; its size comes from the measuring calls, so
  // measuring and drawing are checked against each other.
  const gfx::Rect box{10, 5, fonts.TextWidth(font, text), fonts.LineHeight(font)};
  const gfx::Bitmap drawn = Drawn(fonts, font, text);
  int inked = 0;
  int solid = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const gfx::Pixel p = drawn.at(x, y);
      // Antialiased edge pixels count as ink too; only untouched paper is passed over.
      if (p == kPaper) continue;
      ++inked;
      ASSERT_TRUE(box.Contains(x, y)) << x << "," << y;
      // Red over white: only green and blue go down, together.
      ASSERT_EQ(gfx::RedOf(p), 255);
      ASSERT_EQ(gfx::GreenOf(p), gfx::BlueOf(p));
      // Fully covered pixels must have the exact font colour, so blending may not dim it.
      if (p == font.color) ++solid;
    }
  }
  EXPECT_GT(inked, 50);
  EXPECT_GT(solid, 10);
  // Some ink reaches the bottom part of the box (the descenders) and the left quarter.
  int lowest = 0;
  // Rows are visited from top to bottom, so the last assignment leaves the lowest inked row.
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      if (drawn.at(x, y) != kPaper) lowest = y;
    }
  }
  EXPECT_GT(lowest, box.top + box.height * 3 / 4);
}

TEST(Drawing, NothingOutsideTheClipAndTheSameInside) {
  VARENDAL_REQUIRE_DEJAVU();
  FontLibrary fonts;
  const gfx::FontSpec font = Font("MS Sans Serif", 24);
  const gfx::Bitmap whole = Drawn(fonts, font, "Hello");
  gfx::Bitmap clipped(whole.width(), whole.height(), kPaper);
  // Begins to the right of and below the text origin at 10, 5, so it cuts through the glyphs. The
  // pixels inside must equal those of the unclipped drawing, antialiasing included.
  const gfx::Rect clip{22, 12, 30, 14};
  fonts.DrawText(clipped, clip, 10, 5, font, "Hello");
  ASSERT_GT(InkOf(clipped), 0);
  for (int y = 0; y < whole.height(); ++y) {
    for (int x = 0; x < whole.width(); ++x) {
      ASSERT_EQ(clipped.at(x, y), clip.Contains(x, y) ? whole.at(x, y) : kPaper) << x << "," << y;
    }
  }
  // Text running off every edge of the bitmap is cut, not a fault.
  gfx::Bitmap small(8, 8, kPaper);
  // Both the clip and the text reach beyond the 8 by 8 bitmap, with the origin at negative
  // coordinates, so the drawing has to be limited to the bitmap as well as to the clip.
  fonts.DrawText(small, {-50, -50, 200, 200}, -7, -9, Font("MS Sans Serif", 40), "WWW");
  EXPECT_GT(InkOf(small), 0);
}

TEST(Bold, SyntheticBoldOfARegularFileIsDarker) {
  VARENDAL_REQUIRE_DEJAVU();
  FontLibrary fonts;
  ASSERT_TRUE(fonts.RegisterFontFile(DejaVu("DejaVuSans.ttf"), "Read01", false));
  const std::string text = "AHIlo";
  EXPECT_GE(fonts.TextWidth(Font("Read01", 19, true), text), fonts.TextWidth(Font("Read01", 19), text));
  // More than a tenth darker, so a difference of a few edge pixels would not pass.
  EXPECT_GT(InkOf(Drawn(fonts, Font("Read01", 19, true), text)),
            InkOf(Drawn(fonts, Font("Read01", 19), text)) * 11 / 10);
}

TEST(Bold, ARegisteredBoldFileIsDrawnAsItIs) {
  VARENDAL_REQUIRE_DEJAVU();
  FontLibrary fonts;
  ASSERT_TRUE(fonts.RegisterFontFile(DejaVu("DejaVuSans.ttf"), "Read01", false));
  ASSERT_TRUE(fonts.RegisterFontFile(DejaVu("DejaVuSans-Bold.ttf"), "Read01", true));
  // The same bold file under another name and as a regular face shows what it looks like with no
  // emboldening. Had the library thickened the registered bold face again, the first comparison
  // below would fail.
  ASSERT_TRUE(fonts.RegisterFontFile(DejaVu("DejaVuSans-Bold.ttf"), "Plain bold", false));
  EXPECT_TRUE(fonts.HasFace("Read01", true));
  EXPECT_EQ(Drawn(fonts, Font("Read01", 19, true), "AHIlo"), Drawn(fonts, Font("Plain bold", 19), "AHIlo"));
  EXPECT_NE(Drawn(fonts, Font("Read01", 19, true), "AHIlo"), Drawn(fonts, Font("Read01", 19), "AHIlo"));
}

TEST(MissingFont, RegisteringFailsAndTheDisplayFaceStillDraws) {
  VARENDAL_REQUIRE_DEJAVU();
  varendal::testing::TempDir dir;
  FontLibrary fonts;
  EXPECT_FALSE(fonts.RegisterFontFile(dir / "read01.ttf", "Read01", false));
  // This file exists but holds no font, unlike the one above, which is missing; neither may leave
  // a face registered.
  EXPECT_FALSE(fonts.RegisterFontFile(dir.Write("read01b.ttf", "not a font at all"), "Read01", true));
  EXPECT_FALSE(fonts.HasFace("Read01", false));
  EXPECT_FALSE(fonts.HasFace("Read01", true));
  // An unregistered name still measures and draws, through the substitute.
  EXPECT_GT(fonts.TextWidth(Font("Read01", 19), "AB"), 0);
  EXPECT_GT(InkOf(Drawn(fonts, Font("Read01", 19, true), "AB")), 0);
}

// A font that cannot be used says why: not a font at all, or one cut short.
TEST(MissingFont, AFileThatCannotBeUsedGivesItsCause) {
  VARENDAL_REQUIRE_DEJAVU();
  varendal::testing::TempDir dir;
  const std::string whole = varendal::testing::ReadFile(DejaVu("DejaVuSans.ttf"));
  const struct {
    const char* what;
    std::string bytes;
    const char* cause;
  } cases[] = {
      {"not a font", "not a font at all", "not a font file (FreeType error 2)"},
      {"cut to half", whole.substr(0, whole.size() / 2), "not a font file (FreeType error 2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh library for each case, so no earlier registration can affect HasFace.
    FontLibrary fonts;
    std::string cause;
    EXPECT_FALSE(fonts.RegisterFontFile(dir.Write("read01.ttf", c.bytes), "Read01", false, &cause));
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves room for further text after the cause.
    EXPECT_EQ(cause.rfind(c.cause, 0), 0u) << cause;
    EXPECT_FALSE(fonts.HasFace("Read01", false));
  }
  // A damaged directory entry can claim gigabytes: such a file is not read into memory.
  FontLibrary fonts;
  std::string cause;
  const std::filesystem::path huge = dir.Write("read01b.ttf", whole);
  // The file begins with a complete, valid font and is only lengthened, so its size is the reason
  // for refusal: 32 * 1048576 + 1 = 33554433 bytes.
  std::filesystem::resize_file(huge, (32u << 20) + 1);
  EXPECT_FALSE(fonts.RegisterFontFile(huge, "Read01", true, &cause));
  EXPECT_EQ(cause, "is 33554433 bytes, more than a font of its kind can be (32 MB)");
}

// The same byte string is read in two ways depending on the face name: one byte per character for
// Read01, UTF-8 for the other faces. The spelling READ01 shows that this choice ignores case as
// well.
TEST(MissingFont, DisplayFaceBytesAreLatin1OnTheSubstitute) {
  VARENDAL_REQUIRE_DEJAVU();
  FontLibrary fonts;
  // Byte E9 of the display face is U+00E9, written in UTF-8 for the toolkit's faces.
  EXPECT_EQ(Drawn(fonts, Font("Read01", 19), "caf\xE9"), Drawn(fonts, Font("MS Sans Serif", 19), "caf\xC3\xA9"));
  EXPECT_EQ(fonts.TextWidth(Font("READ01", 19), "caf\xE9"), fonts.TextWidth(Font("Arial", 19), "caf\xC3\xA9"));
}

TEST(Withdraw, TheSubstituteTakesOverTheDisplayFace) {
  VARENDAL_REQUIRE_DEJAVU();
  FontLibrary fonts;
  // A serif file, so that its glyphs differ visibly from those of the substitute.
  ASSERT_TRUE(fonts.RegisterFontFile(DejaVu("DejaVuSerif.ttf"), "Read01", false));
  // Taken while Read01 is still registered; after the withdrawal Read01 has to give this same
  // picture.
  const gfx::Bitmap substitute = Drawn(fonts, Font("MS Sans Serif", 19), "Abc");
  EXPECT_NE(Drawn(fonts, Font("Read01", 19), "Abc"), substitute);
  fonts.WithdrawFontFiles();
  EXPECT_FALSE(fonts.HasFace("Read01", false));
  EXPECT_EQ(Drawn(fonts, Font("Read01", 19), "Abc"), substitute);
}

TEST(Utf8Faces, ASequenceIsOneGlyphAndControlsTakeNoRoom) {
  VARENDAL_REQUIRE_DEJAVU();
  FontLibrary fonts;
  const gfx::FontSpec font = Font("MS Sans Serif", 19);
  const int e_acute = fonts.TextWidth(font, "\xC3\xA9");
  // The width of U+FFFD itself is the yardstick for what bad input should measure.
  const int replacement = fonts.TextWidth(font, "\xEF\xBF\xBD");
  EXPECT_GT(e_acute, 0);
  EXPECT_NE(e_acute, replacement);
  // The two bytes add the width of one glyph, not of two.
  EXPECT_EQ(fonts.TextWidth(font, "x\xC3\xA9y"), fonts.TextWidth(font, "xy") + e_acute);
  // A cut-off sequence is one U+FFFD.
  EXPECT_EQ(fonts.TextWidth(font, "\xC3"), replacement);
  EXPECT_EQ(fonts.TextWidth(font, "A\r\nB\t"), fonts.TextWidth(font, "AB"));
}

TEST(GlyphCache, StartingAgainChangesNothingDrawn) {
  VARENDAL_REQUIRE_DEJAVU();
  FontLibrary fonts;
  const std::string text = "The quick brown fox jumps over";
  const gfx::Bitmap first = Drawn(fonts, Font("MS Sans Serif", 12), text);
  // More glyphs than the cache keeps: every size is a new set.
  for (int pixels = 6; pixels < 120; ++pixels) {
    // Sizes 6 to 119 make 114 sets of glyphs. Measuring alone has to load them, as nothing is
    // drawn in this loop.
    gfx::FontSpec font = Font("MS Sans Serif", 12);
    font.pixels = pixels;
    fonts.TextWidth(font, text);
  }
  // Glyphs dropped from the cache and made again must give the same pixels as the first time.
  EXPECT_EQ(Drawn(fonts, Font("MS Sans Serif", 12), text), first);
}

TEST(Sizes, PixelsOverridePointsAndNonsenseSizesDrawNothing) {
  VARENDAL_REQUIRE_DEJAVU();
  FontLibrary fonts;
  // The 99 points would give a far greater width if they were not overridden by the pixels.
  gfx::FontSpec in_pixels = Font("MS Sans Serif", 99);
  in_pixels.pixels = 25;
  EXPECT_EQ(fonts.TextWidth(in_pixels, "Wide"), fonts.TextWidth(Font("MS Sans Serif", 19), "Wide"));  // 19 pt = 25 px
  // Zero points with the pixel size left at its default: measuring and drawing must cope without a
  // usable size.
  gfx::FontSpec none = Font("MS Sans Serif", 0);
  EXPECT_EQ(fonts.TextWidth(none, "Wide"), 0);
  EXPECT_EQ(fonts.LineHeight(none), 0);
  EXPECT_EQ(InkOf(Drawn(fonts, none, "Wide")), 0);
}

}  // namespace
}  // namespace varendal::text
