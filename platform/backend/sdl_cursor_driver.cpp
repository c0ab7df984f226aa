/*
 * Passes the cursor cache's requests on to SDL; only Create does more, wrapping the bitmap in a
 * temporary surface.
 */
#include "platform/backend/sdl_cursor_driver.h"

#include <SDL.h>

#include <algorithm>

namespace varendal::backend {

SDL_Cursor* SdlCursorDriver::Create(const gfx::CursorImage& image) {
  const gfx::Bitmap& bitmap = image.image;
  // SDL copies the pixels into the cursor, so the surface only borrows them for the call.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<gfx::Pixel*>(bitmap.pixels().data()), bitmap.width(), bitmap.height(), 32,
      bitmap.width() * static_cast<int>(sizeof(gfx::Pixel)), SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  // SDL refuses a hot spot outside the surface: at width 32, a hot_x of 40 becomes 31. The clamp
  // needs a width and height of at least 1, which CursorCache checks before calling.
  int hot_x = std::clamp(image.hot_x, 0, bitmap.width() - 1);
  int hot_y = std::clamp(image.hot_y, 0, bitmap.height() - 1);
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hot_x, hot_y);
  SDL_FreeSurface(surface);
  return cursor;
}

void SdlCursorDriver::Free(SDL_Cursor* cursor) { SDL_FreeCursor(cursor); }

void SdlCursorDriver::Show(SDL_Cursor* cursor) { SDL_SetCursor(cursor); }

SDL_Cursor* SdlCursorDriver::Default() { return SDL_GetDefaultCursor(); }

}  // namespace varendal::backend
