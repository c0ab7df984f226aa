/*
 * Stores rendered glyphs in a hash map and counts their coverage bytes, so that Insert can tell
 * when to start again empty.
 */
#include "platform/text/glyph_cache.h"

#include <utility>

namespace varendal::text {

std::size_t GlyphCache::KeyHash::operator()(const GlyphKey& key) const {
  std::uint64_t h = key.face;
  h = h * 0x9E3779B97F4A7C15ull + static_cast<std::uint32_t>(key.em);
  h = h * 0x9E3779B97F4A7C15ull + (key.synthetic_bold ? 1u : 0u);
  h = h * 0x9E3779B97F4A7C15ull + key.glyph;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

const RenderedGlyph* GlyphCache::Find(const GlyphKey& key) const {
  const auto found = glyphs_.find(key);
  return found == glyphs_.end() ? nullptr : &found->second;
}

// The key must be one that Find has missed, as emplace keeps an existing entry.
const RenderedGlyph& GlyphCache::Insert(const GlyphKey& key, RenderedGlyph glyph) {
  // A glyph that alone exceeds kMaxBytes is still stored, in the emptied map.
  if (glyphs_.size() >= kMaxGlyphs || bytes_ + glyph.coverage.size() > kMaxBytes) Clear();
  bytes_ += glyph.coverage.size();
  return glyphs_.emplace(key, std::move(glyph)).first->second;
}

void GlyphCache::Clear() {
  glyphs_.clear();
  bytes_ = 0;
}

}  // namespace varendal::text
