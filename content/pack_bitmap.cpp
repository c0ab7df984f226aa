/*
 * Resolves a pack through the store's disc, opens it as a resource library for this one call and
 * decodes the named bitmap into the caller's object.
 */
#include "content/pack_bitmap.h"

#include <string>

#include "platform/pe/bitmap_resource.h"
#include "platform/pe/resource_library.h"

namespace varendal::content {

void LoadPackBitmap(const ContentStore& store, std::string_view pack, std::string_view name, gfx::Bitmap& target) {
  const pe::ResourceLibrary library = pe::ResourceLibrary::Open(store.disc().Resolve(pack), std::string(pack));
  target = pe::LoadBitmap(library, name);
}

}  // namespace varendal::content
