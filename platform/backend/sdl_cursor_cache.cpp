/*
 * Show gets a system cursor from CursorFor, which reuses the entry under the image's address while
 * its fingerprint matches, and otherwise settles for the driver's default.
 */
#include "platform/backend/sdl_cursor_cache.h"

#include <cstddef>

namespace varendal::backend {

CursorCache::CursorCache(CursorDriver& driver) : driver_(driver), shown_(driver.Default()) {}

CursorCache::~CursorCache() {
  for (auto& [image, entry] : entries_) {
    if (entry.cursor) driver_.Free(entry.cursor);
  }
}

void CursorCache::Show(const gfx::CursorImage* image) {
  SDL_Cursor* wanted = image ? CursorFor(*image) : nullptr;
  if (!wanted) wanted = driver_.Default();
  if (!wanted || wanted == shown_) return;
  driver_.Show(wanted);
  shown_ = wanted;
}

CursorCache::Fingerprint CursorCache::FingerprintOf(const gfx::CursorImage& image) {
  Fingerprint print;
  const auto& pixels = image.image.pixels();
  print.pixels = pixels.data();
  print.width = image.image.width();
  print.height = image.image.height();
  print.hot_x = image.hot_x;
  print.hot_y = image.hot_y;
  if (!pixels.empty()) {
    for (std::size_t i = 0; i < print.samples.size(); ++i) {
      // Spread evenly from the first pixel to the last: 1024 pixels give indexes 0, 68, 136 and so
      // on to 1023.
      print.samples[i] = pixels[i * (pixels.size() - 1) / (print.samples.size() - 1)];
    }
  }
  return print;
}

SDL_Cursor* CursorCache::CursorFor(const gfx::CursorImage& image) {
  Fingerprint print = FingerprintOf(image);
  auto [it, added] = entries_.try_emplace(&image);
  Entry& entry = it->second;
  // A nullptr from a failed Create is kept too, so it is not tried again until the fingerprint
  // changes.
  if (!added && entry.fingerprint == print) return entry.cursor;

  SDL_Cursor* old = entry.cursor;
  entry.fingerprint = print;
  entry.cursor = print.width > 0 && print.height > 0 ? driver_.Create(image) : nullptr;
  if (old) {
    driver_.Free(old);  // the system falls back to its arrow if this one was showing
    // Forgotten, so that Show does not take the freed cursor for the current one and tells the
    // driver again.
    if (old == shown_) shown_ = nullptr;
  }
  return entry.cursor;
}

}  // namespace varendal::backend
