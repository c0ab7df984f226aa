#pragma once

#include "platform/gfx/bitmap.h"
#include "platform/pe/resource_id.h"
#include "platform/pe/resource_library.h"

namespace varendal::pe {

// The bitmap resource `name` (standard bitmap type) of `library` decoded into a Bitmap.
// Apart from the library's other loads because the DIB decoder stands on SDL_image, which
// the logic units that read packs do not link.
gfx::Bitmap LoadBitmap(const ResourceLibrary& library, const ResourceId& name);

}  // namespace varendal::pe
