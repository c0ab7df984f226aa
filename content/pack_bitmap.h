#pragma once

#include <string_view>

#include "content/content_store.h"
#include "platform/gfx/bitmap.h"

namespace varendal::content {

// The bitmap resource `name` of `pack` into `target` (the room pictures). Apart from the
// store because the DIB decoder stands on SDL_image, which logic units do not link.
void LoadPackBitmap(const ContentStore& store, std::string_view pack, std::string_view name, gfx::Bitmap& target);

}  // namespace varendal::content
