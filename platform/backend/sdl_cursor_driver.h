#pragma once

#include "platform/backend/sdl_cursor_cache.h"

namespace varendal::backend {

// Colour cursors of SDL: the image with its alpha and hot spot.
class SdlCursorDriver final : public CursorDriver {
 public:
  SDL_Cursor* Create(const gfx::CursorImage& image) override;
  void Free(SDL_Cursor* cursor) override;
  void Show(SDL_Cursor* cursor) override;
  SDL_Cursor* Default() override;
};

}  // namespace varendal::backend
