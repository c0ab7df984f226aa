#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gfx/font_spec.h"

namespace varendal::text {

// The faces the program draws with (FreeType), and the renderer the toolkit draws text by.
//
// A face registered from a font file (the disc's "read01.ttf" as "Read01", its bold file as
// "Read01" bold) draws byte strings of glyph codes: byte b is the glyph the font maps to
// 0xF000 + b in a symbol cmap where it has one, else the glyph of its cmap at b. Every other
// face name is drawn with the substitute face (a system sans-serif font), from UTF-8 for
// the toolkit's own texts; a byte string asked of a display face that is not registered is
// drawn with the substitute face too, byte b as character b, so a missing font changes the
// look and nothing else.
class FontLibrary : public gfx::FontRenderer {
 public:
  FontLibrary();
  ~FontLibrary() override;

  // Registers a font file as face `face` (regular or bold). Returns false, and keeps
  // nothing, when the file is missing or FreeType cannot read it; then `cause`, if given,
  // says why.
  bool RegisterFontFile(const std::filesystem::path& file, const std::string& face, bool bold,
                        std::string* cause = nullptr);
  // Withdraws every registered font file.
  void WithdrawFontFiles();
  bool HasFace(std::string_view face, bool bold) const;

  int TextWidth(const gfx::FontSpec& font, std::string_view text) override;
  int LineHeight(const gfx::FontSpec& font) override;
  void DrawText(gfx::Bitmap& target, const gfx::Rect& clip, int x, int y, const gfx::FontSpec& font,
                std::string_view text) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Where the substitute face is read from (a sans-serif TrueType font of the system); empty
// when the system has none, and then the substitute faces draw nothing and measure 0.
std::filesystem::path SubstituteFontFile(bool bold);

}  // namespace varendal::text
