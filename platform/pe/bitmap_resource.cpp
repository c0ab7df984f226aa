/*
 * Finds a bitmap's entry in the library, loads its bytes and hands them to the DIB decoder.
 */
#include "platform/pe/bitmap_resource.h"

#include "platform/gfx/dib_decoder.h"

namespace varendal::pe {

gfx::Bitmap LoadBitmap(const ResourceLibrary& library, const ResourceId& name) {
  const ResourceEntry entry = library.RequireResource(kBitmapType, name);
  return gfx::DecodeDib(library.LoadResource(entry), library.display_name(), "bitmap " + name.ToString());
}

}  // namespace varendal::pe
