// Resource packs from arbitrary bytes: the headers, the whole tree, lookups by name and by
// number, every resource's data, string-table lookups and every bitmap decoded.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/pe/bitmap_resource.h"
#include "platform/pe/resource_library.h"
#include "platform/sys/content_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varendal;
  // The tries are nested so that one refusal costs only its own step: a bad resource does not stop
  // the listing, and a bad listing does not stop the lookups. A library that cannot be opened
  // skips them all.
  try {
    const pe::ResourceLibrary library =
        pe::ResourceLibrary::FromBytes(std::vector<std::uint8_t>(data, data + size), "data1\\fuzz.dat");
    try {
      for (const pe::ResourceEntry& entry : library.ListResources()) {
        try {
          (void)library.LoadResource(entry);
          // number() is asked for only after is_number(), as a type may be a name instead.
          if (entry.type.is_number() && entry.type.number() == pe::kBitmapType) (void)pe::LoadBitmap(library, entry.name);
        } catch (const sys::ContentError&) {
        }
      }
    } catch (const sys::ContentError&) {
    }
    const pe::ResourceId types[] = {"jpg", "MPG", "date", pe::kBitmapType, pe::kStringType, 10};
    const pe::ResourceId names[] = {"l007", "B1", "#1", 1, 2, 12};
    for (const pe::ResourceId& type : types) {
      for (const pe::ResourceId& name : names) {
        try {
          if (std::optional<pe::ResourceEntry> entry = library.FindResource(type, name)) (void)library.LoadResource(*entry);
        } catch (const sys::ContentError&) {
        }
      }
    }
    // String tables hold 16 strings to a block, so 15 and 16 fall on either side of a boundary.
    for (std::uint32_t id : {0u, 1u, 7u, 15u, 16u, 20u, 354u}) {
      for (std::size_t max_chars : {std::size_t{0}, std::size_t{3}, std::size_t{4096}}) {
        try {
          (void)library.FindString(id, max_chars);
        } catch (const sys::ContentError&) {
        }
      }
    }
  } catch (const sys::ContentError&) {
  }
  return 0;
}
