#pragma once

#include <array>
#include <unordered_map>

#include "platform/gfx/cursor_image.h"

struct SDL_Cursor;

namespace varendal::backend {

// What the cursor cache needs of the window system; SdlCursorDriver is the real one.
class CursorDriver {
 public:
  virtual ~CursorDriver() = default;
  // A cursor of the image, or nullptr when the system cannot make one.
  virtual SDL_Cursor* Create(const gfx::CursorImage& image) = 0;
  virtual void Free(SDL_Cursor* cursor) = 0;
  virtual void Show(SDL_Cursor* cursor) = 0;
  // The system's arrow; nullptr when the system has no cursors.
  virtual SDL_Cursor* Default() = 0;
};

// Shows cursors, making each system cursor once. A cursor is known by its CursorImage's
// address and a cheap look at its content, so an image changed or replaced at the same
// address is made again. The system is only told when the cursor really changes.
class CursorCache {
 public:
  explicit CursorCache(CursorDriver& driver);
  ~CursorCache();
  CursorCache(const CursorCache&) = delete;
  CursorCache& operator=(const CursorCache&) = delete;

  // nullptr: the default arrow.
  void Show(const gfx::CursorImage* image);

 private:
  struct Fingerprint {
    const void* pixels = nullptr;
    int width = 0;
    int height = 0;
    int hot_x = 0;
    int hot_y = 0;
    std::array<gfx::Pixel, 16> samples{};
    friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
  };
  struct Entry {
    Fingerprint fingerprint;
    SDL_Cursor* cursor = nullptr;  // nullptr: the system could not make it
  };

  static Fingerprint FingerprintOf(const gfx::CursorImage& image);
  SDL_Cursor* CursorFor(const gfx::CursorImage& image);

  CursorDriver& driver_;
  std::unordered_map<const gfx::CursorImage*, Entry> entries_;
  SDL_Cursor* shown_ = nullptr;
};

}  // namespace varendal::backend
