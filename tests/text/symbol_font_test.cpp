/*
 * Checks the byte-to-glyph lookup in a font that has only a symbol character map. Such a font is
 * made once for the suite, by a Python script that trims DejaVu Sans and swaps its mapping, so
 * that a wrong lookup shows as a wrong letter. The tests register the result next to the untouched
 * font and compare the drawings. Where the tools are missing or the script fails, each test is
 * skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/text/font_library.h"
#include "tests/support/temp_dir.h"
#include "tests/text/text_fixture.h"

namespace varendal::text {
namespace {

using testing::DejaVu;
using testing::Drawn;
using testing::Font;
using testing::InkOf;

// A symbol font made from DejaVu Sans: only a (3, 0) cmap, with 0xF041 ('A' in the
// private use area) on the glyph of 'B', and the plain code 0x43 ('C') on the glyph of 'A'.
constexpr const char* kMakeSymbolFont = R"(
import logging, sys
from fontTools import subset
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4
logging.getLogger('fontTools').setLevel(logging.ERROR)
font = TTFont(sys.argv[1])
options = subset.Options()
options.notdef_outline = True
options.layout_features = []
subsetter = subset.Subsetter(options)
subsetter.populate(unicodes=[0x41, 0x42])
subsetter.subset(font)
best = font.getBestCmap()
table = cmap_format_4(4)
table.platformID, table.platEncID, table.language = 3, 0, 0
table.cmap = {0xF041: best[0x42], 0x43: best[0x41]}
font['cmap'].tables = [table]
font.save(sys.argv[2])
)";

class SymbolFont : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // An early return leaves both pointers null, which SetUp reads as a reason to skip.
    if (!std::filesystem::exists(DejaVu("DejaVuSans.ttf"))) return;
    // Importing the module is tried beforehand with its output discarded, so a machine without
    // fontTools skips quietly.
    if (!std::filesystem::exists("/usr/bin/python3") ||
        std::system("/usr/bin/python3 -c 'import fontTools.subset' >/dev/null 2>&1") != 0) {
      return;
    }
    dir_ = new varendal::testing::TempDir;
    const std::filesystem::path script = dir_->Write("make_symbol_font.py", kMakeSymbolFont);
    const std::filesystem::path font = *dir_ / "symbol.ttf";
    // The paths are in single quotes for the shell, so blanks in them do no harm.
    const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + DejaVu("DejaVuSans.ttf").string() +
                                "' '" + font.string() + "'";
    // Set only when the script ends with status 0, so a non-null pointer means that the font was
    // written.
    if (std::system(command.c_str()) == 0) font_ = new std::filesystem::path(font);
  }
  // Deleting a null pointer does nothing, so this also serves a suite that was skipped. Deleting
  // the TempDir object comes last, after the path into it.
  static void TearDownTestSuite() {
    delete font_;
    font_ = nullptr;
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    if (font_ == nullptr) GTEST_SKIP() << "no DejaVu Sans, /usr/bin/python3 or fontTools to make the font with";
  }

  static varendal::testing::TempDir* dir_;
  static std::filesystem::path* font_;
};

varendal::testing::TempDir* SymbolFont::dir_ = nullptr;
std::filesystem::path* SymbolFont::font_ = nullptr;

// Byte 0x41 is looked up at 0xF000 + 0x41 = 0xF041, which the script put on the glyph of 'B'.
TEST_F(SymbolFont, ByteBIsTheGlyphAt0xF000PlusB) {
  FontLibrary fonts;
  ASSERT_TRUE(fonts.RegisterFontFile(*font_, "Read01", false));
  ASSERT_TRUE(fonts.RegisterFontFile(DejaVu("DejaVuSans.ttf"), "Plain", false));
  const gfx::Bitmap symbol_a = Drawn(fonts, Font("Read01", 19), "A");
  EXPECT_GT(InkOf(symbol_a), 0);
  EXPECT_EQ(symbol_a, Drawn(fonts, Font("Plain", 19), "B"));
  // Guards against a lookup that ignores the symbol map and simply finds 'A'.
  EXPECT_NE(symbol_a, Drawn(fonts, Font("Plain", 19), "A"));
  EXPECT_EQ(fonts.TextWidth(Font("Read01", 19), "AA"), fonts.TextWidth(Font("Plain", 19), "BB"));
}

// Byte 0x43 has no entry at 0xF043, so the lookup falls back to 0x43, where the script put the
// glyph of 'A'.
TEST_F(SymbolFont, AByteMissingAt0xF000PlusBIsLookedUpAtB) {
  FontLibrary fonts;
  ASSERT_TRUE(fonts.RegisterFontFile(*font_, "Read01", false));
  ASSERT_TRUE(fonts.RegisterFontFile(DejaVu("DejaVuSans.ttf"), "Plain", false));
  EXPECT_EQ(Drawn(fonts, Font("Read01", 19), "C"), Drawn(fonts, Font("Plain", 19), "A"));
}

}  // namespace
}  // namespace varendal::text
