/*
 * Turns a font request into a loaded face and measures or draws byte strings with it. Resolve
 * picks a registered face or the substitute, sets it to the wanted size and decides how the bytes
 * name glyphs; Layout then walks the text and hands each glyph with its pen position to the
 * caller, so measuring and drawing share one walk. Rendered glyphs come from a cache keyed by a
 * serial number taken for each opened file, which keeps glyphs of a replaced face apart from those
 * of its successor.
 */
#include "platform/text/font_library.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/font_face.h"
#include "platform/text/glyph_blend.h"
#include "platform/text/glyph_cache.h"
#include "platform/text/utf8.h"

namespace varendal::text {
namespace {

// How the bytes of a text name glyphs.
enum class Coding {
  kGlyphBytes,  // a registered display face: byte b is the font's glyph for b
  kLatin1,      // a display face drawn with the substitute: byte b is U+00b
  kUtf8,        // any other face: the toolkit's own UTF-8 texts
};

// Bigger than any screen; keeps a runaway size from rendering glyphs of gigabytes.
constexpr int kMaxEm = 1000;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// Adds half a pixel before dropping the six fraction bits: 95 gives 127 >> 6 = 1, while 96 gives
// 128 >> 6 = 2.
long RoundToPixels(long value_26_6) { return (value_26_6 + 32) >> 6; }

}  // namespace

struct FontLibrary::Impl {
  struct Registered {
    std::string name;
    bool bold = false;
    std::unique_ptr<FontFace> face;
  };

  // The face a FontSpec is drawn with, already set to its size; face is null when there
  // is nothing to draw with.
  struct Resolved {
    FontFace* face = nullptr;
    bool synthetic_bold = false;
    Coding coding = Coding::kUtf8;
    int em = 0;
  };

  Impl() {
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
  }
  // The faces must go before the library, because FT_Done_FreeType also discards the faces opened
  // from it.
  ~Impl() {
    registered.clear();
    for (auto& face : substitutes) face.reset();
    if (library != nullptr) FT_Done_FreeType(library);
  }

  // The weight must match exactly, the name apart from ASCII case. The pointer is borrowed and
  // ends when the entry is replaced or withdrawn.
  FontFace* FindRegistered(std::string_view face, bool bold) {
    for (Registered& entry : registered) {
      if (entry.bold == bold && SameName(entry.name, face)) return entry.face.get();
    }
    return nullptr;
  }

  bool IsDisplayName(std::string_view face) const {
    return std::any_of(display_names.begin(), display_names.end(),
                       [&](const std::string& name) { return SameName(name, face); });
  }

  void LoadSubstitutes() {
    // One attempt is made, even if it fails, so a system without the font is not searched again
    // for each text.
    if (substitutes_tried) return;
    substitutes_tried = true;
    for (bool bold : {false, true}) {
      const std::filesystem::path file = SubstituteFontFile(bold);
      if (!file.empty()) substitutes[bold ? 1 : 0] = FontFace::Open(library, file, next_serial++);
    }
  }

  Resolved Resolve(const gfx::FontSpec& font) {
    Resolved out;
    out.em = std::clamp(font.EmPixels(), 0, kMaxEm);
    if (FontFace* exact = FindRegistered(font.face, font.bold)) {
      out.face = exact;
      out.coding = Coding::kGlyphBytes;
    } else if (FontFace* other = FindRegistered(font.face, !font.bold)) {
      out.face = other;
      // Bold is imitated when only the regular file is registered; a regular request met by a bold
      // file is drawn bold as it is.
      out.synthetic_bold = font.bold;
      out.coding = Coding::kGlyphBytes;
    } else {
      LoadSubstitutes();
      out.coding = IsDisplayName(font.face) ? Coding::kLatin1 : Coding::kUtf8;
      FontFace* regular = substitutes[0].get();
      FontFace* bold = substitutes[1].get();
      if (font.bold && bold != nullptr) {
        out.face = bold;
      } else if (regular != nullptr) {
        out.face = regular;
        out.synthetic_bold = font.bold;
      } else {
        // Only the bold substitute, or none at all, is left here, so face may stay null.
        out.face = bold;
      }
    }
    // One face serves several sizes, so the size is set on each request, before Glyph renders
    // anything.
    if (out.face != nullptr && !out.face->SetEm(out.em)) out.face = nullptr;
    return out;
  }

  const RenderedGlyph& Glyph(const Resolved& resolved, std::uint32_t glyph) {
    const GlyphKey key{resolved.face->serial(), resolved.em, resolved.synthetic_bold, glyph};
    if (const RenderedGlyph* cached = cache.Find(key)) return *cached;
    // Render works at the size the face was last set to, so key and picture agree only while this
    // request was the last one resolved for the face.
    return cache.Insert(key, resolved.face->Render(glyph, resolved.synthetic_bold));
  }

  // Calls draw(glyph, pen) for each glyph of the text, pen in 26.6 pixels from the start;
  // returns the pen position after the last glyph.
  template <typename Draw>
  long Layout(const Resolved& resolved, std::string_view text, Draw&& draw) {
    long pen = 0;
    const auto place = [&](std::uint32_t glyph) {
      // The reference lasts only until the next insertion, so it is used up before the next glyph
      // is fetched.
      const RenderedGlyph& rendered = Glyph(resolved, glyph);
      draw(rendered, pen);
      pen += rendered.advance;
    };
    switch (resolved.coding) {
      case Coding::kGlyphBytes:
        for (const char c : text) {
          const auto code = static_cast<unsigned char>(c);
          const std::uint32_t glyph = resolved.face->GlyphOfByte(code);
          if (glyph != 0 || code >= 0x20) place(glyph);  // control bytes without a glyph take no room
        }
        break;
      case Coding::kLatin1:
        for (const char c : text) {
          const auto code = static_cast<unsigned char>(c);
          if (code >= 0x20) place(resolved.face->GlyphOfCodePoint(code));
        }
        break;
      case Coding::kUtf8:
        for (std::size_t position = 0; position < text.size();) {
          const char32_t code = NextCodePoint(text, position);
          if (code >= 0x20) place(resolved.face->GlyphOfCodePoint(code));
        }
        break;
    }
    return pen;
  }

  FT_Library library = nullptr;
  std::uint32_t next_serial = 1;
  std::vector<Registered> registered;
  // Names of display faces: drawn as Latin-1 when their font is not (or no longer) there.
  std::vector<std::string> display_names{"read01"};
  bool substitutes_tried = false;
  std::array<std::unique_ptr<FontFace>, 2> substitutes;  // regular, bold
  GlyphCache cache;
};

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {}

FontLibrary::~FontLibrary() = default;

bool FontLibrary::RegisterFontFile(const std::filesystem::path& file, const std::string& face, bool bold,
                                   std::string* cause) {
  // Opening comes first, so a file that fails leaves the present registration in place.
  std::unique_ptr<FontFace> opened = FontFace::Open(impl_->library, file, impl_->next_serial++, cause);
  if (opened == nullptr) return false;
  auto& registered = impl_->registered;
  // At most one entry per name and weight remains, so a second registration replaces the first.
  registered.erase(std::remove_if(registered.begin(), registered.end(),
                                  [&](const Impl::Registered& entry) {
                                    return entry.bold == bold && SameName(entry.name, face);
                                  }),
                   registered.end());
  registered.push_back({face, bold, std::move(opened)});
  // The name outlives WithdrawFontFiles, so its texts are then read as Latin-1 and not as UTF-8.
  if (!impl_->IsDisplayName(face)) impl_->display_names.push_back(face);
  return true;
}

void FontLibrary::WithdrawFontFiles() {
  impl_->registered.clear();
  impl_->cache.Clear();
}

bool FontLibrary::HasFace(std::string_view face, bool bold) const { return impl_->FindRegistered(face, bold) != nullptr; }

int FontLibrary::TextWidth(const gfx::FontSpec& font, std::string_view text) {
  const Impl::Resolved resolved = impl_->Resolve(font);
  if (resolved.face == nullptr) return 0;
  // Only the sum is rounded: three advances of 352 (5.5 pixels) make 1056, which gives 17 and not
  // 18.
  return static_cast<int>(RoundToPixels(impl_->Layout(resolved, text, [](const RenderedGlyph&, long) {})));
}

int FontLibrary::LineHeight(const gfx::FontSpec& font) {
  const Impl::Resolved resolved = impl_->Resolve(font);
  if (resolved.face == nullptr) return 0;
  return resolved.face->Ascent() + resolved.face->Descent();
}

void FontLibrary::DrawText(gfx::Bitmap& target, const gfx::Rect& clip, int x, int y, const gfx::FontSpec& font,
                           std::string_view text) {
  const gfx::Rect area = clip.Intersect({0, 0, target.width(), target.height()});
  if (area.empty()) return;
  const Impl::Resolved resolved = impl_->Resolve(font);
  if (resolved.face == nullptr) return;
  // y is the top of the line, while glyphs are placed from the baseline.
  const int baseline = y + resolved.face->Ascent();
  impl_->Layout(resolved, text, [&](const RenderedGlyph& glyph, long pen) {
    // Each pen position is rounded by itself, so errors do not add up: pens 352 and 704 land at 6
    // and 11.
    BlendGlyph(target, area, x + static_cast<int>(RoundToPixels(pen)), baseline, glyph, font.color);
  });
}

}  // namespace varendal::text
