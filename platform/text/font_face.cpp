#include "platform/text/font_face.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include FT_OUTLINE_H

#include "platform/sys/content_error.h"
#include "platform/sys/whole_file.h"

namespace varendal::text {
namespace {

constexpr sys::FileLimit kFontFileLimit{"a font of its kind", 32u << 20};

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(FT_Library library, const std::filesystem::path& file,
                                         std::uint32_t serial, std::string* cause) {
  const auto fail = [cause](std::string why) -> std::unique_ptr<FontFace> {
    if (cause) *cause = std::move(why);
    return nullptr;
  };
  if (library == nullptr) return fail("FreeType did not start");
  // Read whole, not mapped as FreeType would map a file: a font file cut short or a medium
  // taken out while the program runs cannot then end it with SIGBUS at the next glyph. A
  // display font is tens or hundreds of kilobytes; a file far larger is not read into memory.
  try {
    sys::CheckFileSize(file, file.string(), kFontFileLimit);
  } catch (const sys::ContentError& refused) {
    return fail(refused.cause());
  }
  std::vector<FT_Byte> bytes;
  {
    std::ifstream in(file, std::ios::binary);
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) return fail(std::string("cannot be opened: ") + std::strerror(errno));
  }
  FT_Face face = nullptr;
  if (FT_Error error = FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face);
      error != 0) {
    // From memory a few bytes of anything fail as a read past their end, where FreeType
    // reports the same bytes read from their file as of no known format.
    if (error == FT_Err_Invalid_Stream_Operation) error = FT_Err_Unknown_File_Format;
    std::string why = error == FT_Err_Cannot_Open_Resource  ? "cannot be opened"
                      : error == FT_Err_Unknown_File_Format ? "not a font file"
                      : error == FT_Err_Invalid_File_Format ? "a damaged font file"
                                                            : "not a font FreeType can read";
    why += " (FreeType error ";
    why += std::to_string(error);
    why += ')';
    return fail(why);
  }
  if (!FT_IS_SCALABLE(face)) {
    FT_Done_Face(face);
    return fail("not a scalable font");
  }
  FT_CharMap symbol = nullptr;
  for (FT_Int i = 0; i < face->num_charmaps; ++i) {
    if (face->charmaps[i]->encoding == FT_ENCODING_MS_SYMBOL) symbol = face->charmaps[i];
  }
  if (symbol != nullptr) {
    FT_Set_Charmap(face, symbol);
  } else if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0 && face->charmap == nullptr && face->num_charmaps > 0) {
    FT_Set_Charmap(face, face->charmaps[0]);
  }
  return std::unique_ptr<FontFace>(new FontFace(std::move(bytes), face, serial, symbol != nullptr));
}

FontFace::FontFace(std::vector<FT_Byte> bytes, FT_Face face, std::uint32_t serial, bool symbol)
    : bytes_(std::move(bytes)), face_(face), serial_(serial), symbol_(symbol) {}

FontFace::~FontFace() { FT_Done_Face(face_); }

std::uint32_t FontFace::GlyphOfByte(unsigned char code) const {
  if (symbol_) {
    // Symbol fonts put their glyphs in the private use area at 0xF000 + code; a few use
    // the plain codes.
    const FT_UInt glyph = FT_Get_Char_Index(face_, 0xF000u + code);
    if (glyph != 0) return glyph;
  }
  return FT_Get_Char_Index(face_, code);
}

std::uint32_t FontFace::GlyphOfCodePoint(char32_t code) const { return FT_Get_Char_Index(face_, code); }

bool FontFace::SetEm(int em) {
  if (em > 0 && em == em_) return true;
  if (em <= 0 || FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(em)) != 0) {
    em_ = 0;
    return false;
  }
  em_ = em;
  return true;
}

int FontFace::Ascent() const { return static_cast<int>((face_->size->metrics.ascender + 63) >> 6); }

int FontFace::Descent() const { return static_cast<int>(-(face_->size->metrics.descender >> 6)); }

RenderedGlyph FontFace::Render(std::uint32_t glyph, bool synthetic_bold) const {
  RenderedGlyph rendered;
  if (em_ == 0 || FT_Load_Glyph(face_, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return rendered;
  FT_GlyphSlot slot = face_->glyph;
  rendered.advance = slot->advance.x;
  if (synthetic_bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    // Whole pixels, so that a bold text is as wide as the sum of its glyphs.
    const FT_Pos strength = std::max(1, (em_ + 12) / 24) * 64;
    if (FT_Outline_EmboldenXY(&slot->outline, strength, 0) == 0) rendered.advance += strength;
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return rendered;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return rendered;
  rendered.left = slot->bitmap_left;
  rendered.top = slot->bitmap_top;
  rendered.width = static_cast<int>(bitmap.width);
  rendered.rows = static_cast<int>(bitmap.rows);
  const std::size_t width = bitmap.width;
  rendered.coverage.resize(width * bitmap.rows);
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    // A negative pitch means the rows are stored bottom first.
    const unsigned stored = bitmap.pitch >= 0 ? row : bitmap.rows - 1 - row;
    const unsigned char* from = bitmap.buffer + static_cast<std::size_t>(stored) * static_cast<std::size_t>(std::abs(bitmap.pitch));
    std::uint8_t* to = rendered.coverage.data() + row * width;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
      std::memcpy(to, from, width);
    } else {
      for (std::size_t x = 0; x < width; ++x) to[x] = (from[x / 8] & (0x80 >> (x % 8))) != 0 ? 0xFF : 0;
    }
  }
  return rendered;
}

}  // namespace varendal::text
