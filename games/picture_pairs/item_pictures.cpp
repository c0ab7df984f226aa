#include "games/picture_pairs/item_pictures.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "content/resource_names.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/jpeg.h"
#include "platform/pe/resource_library.h"
#include "platform/sys/content_error.h"
#include "platform/sys/scratch_file.h"

namespace varendal::games::picture_pairs {
namespace {

// The byte count strings are read into an 11-character buffer: at most 10 digits.
constexpr std::size_t kByteCountChars = 10;

}  // namespace

std::string ItemResourceName(int item) { return content::KkName(item); }

// The store's picture operation names its pictures by the three-digit rule (l007); these are
// named kk7, so the same steps are taken here under that name.
gfx::Bitmap LoadItemPicture(const content::ContentStore& store, const char* pack, int item) {
  const std::string name = ItemResourceName(item);
  const pe::ResourceLibrary library = pe::ResourceLibrary::Open(store.disc().Resolve(pack), pack);
  const std::vector<std::uint8_t> data = library.LoadResource(library.RequireResource("jpg", name));
  const auto id = static_cast<std::uint32_t>(item);
  const std::uint64_t count = content::ParseByteCount(library.LoadString(id, kByteCountChars), pack, id);
  const auto bytes = std::span<const std::uint8_t>(data).first(
      static_cast<std::size_t>(std::min<std::uint64_t>(count, data.size())));

  const std::filesystem::path file = store.scratch().File("~~~.jpg");
  const sys::ScratchFileGuard remove_afterwards(file);
  sys::WriteScratchFile(file, bytes);
  gfx::Bitmap picture;
  try {
    picture = gfx::DecodeJpegFile(file, pack);
  } catch (const sys::ContentError& error) {
    std::string cause = "picture jpg/";
    cause += name;
    cause += ": ";
    cause += error.cause();
    throw sys::ContentError(pack, cause);
  }
  if (picture.width() < kBoardWidth || picture.height() < kBoardHeight) {
    std::string cause = "picture jpg/";
    cause += name;
    cause += " is ";
    cause += std::to_string(picture.width());
    cause += "x";
    cause += std::to_string(picture.height());
    cause += ", smaller than the 522x400 board";
    throw sys::ContentError(pack, cause);
  }
  return picture;
}

ItemPictures LoadItemPictures(const content::ContentStore& store, int item) {
  return {LoadItemPicture(store, kFacesPack, item), LoadItemPicture(store, kBacksPack, item)};
}

gfx::Bitmap ArrangeFaces(const gfx::Bitmap& faces, const Placement& placement) {
  gfx::Bitmap arranged = faces;
  gfx::Canvas canvas(arranged);
  for (int position = 1; position <= kCards; ++position) {
    canvas.CopyRect(CardRect(position), faces, CardRect(placement.PieceAt(position)));
  }
  return arranged;
}

}  // namespace varendal::games::picture_pairs
