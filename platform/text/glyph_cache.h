#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace varendal::text {

// One glyph as drawn: 8-bit coverage, placed relative to the pen position on the baseline.
struct RenderedGlyph {
  long advance = 0;  // 26.6 pixels
  int left = 0;      // from the pen position to the first column
  int top = 0;       // from the baseline up to the first row
  int width = 0;
  int rows = 0;
  std::vector<std::uint8_t> coverage;  // rows x width, top row first
};

struct GlyphKey {
  std::uint32_t face = 0;  // the face's serial number in its library
  int em = 0;
  bool synthetic_bold = false;
  std::uint32_t glyph = 0;
  friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

// Rendered glyphs by face, size, boldness and glyph index. Bounded: when it holds too many
// glyphs or too many coverage bytes it starts again empty, which keeps it simple and costs
// one redraw of what a screen shows.
class GlyphCache {
 public:
  static constexpr std::size_t kMaxGlyphs = 2000;
  static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;

  const RenderedGlyph* Find(const GlyphKey& key) const;
  // The stored copy; valid until the next Insert or Clear.
  const RenderedGlyph& Insert(const GlyphKey& key, RenderedGlyph glyph);
  void Clear();
  std::size_t size() const { return glyphs_.size(); }

 private:
  struct KeyHash {
    std::size_t operator()(const GlyphKey& key) const;
  };

  std::unordered_map<GlyphKey, RenderedGlyph, KeyHash> glyphs_;
  std::size_t bytes_ = 0;
};

}  // namespace varendal::text
