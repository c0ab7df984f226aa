/*
 * Opens each of the two picture packs and looks up all 96 items by picture number, stopping with a
 * ContentError at the first one that lacks its picture or byte count. The question pack is checked
 * before the answer pack, so a disc with faults in both reports the question pack.
 */
#include "games/picture_naming/picture_check.h"

#include <cstdint>
#include <string>

#include "content/resource_names.h"
#include "platform/pe/resource_library.h"
#include "platform/sys/content_error.h"

namespace varendal::games::picture_naming {
namespace {

void CheckPack(const content::ContentStore& store, const char* pack, const char* prefix, const NamingContent& naming) {
  const pe::ResourceLibrary library = pe::ResourceLibrary::Open(store.disc().Resolve(pack), pack);
  for (int i = 1; i <= kItemCount; ++i) {
    const int number = naming.Picture(i);
    // The item table keeps picture numbers to 1 to 9999, whose names are never too long.
    const std::string name = content::PictureName(prefix, number);
    // Built before the lookups so that both errors can name the picture and the item by adding
    // just their own ending.
    std::string cause = "picture jpg/";
    cause += name;
    cause += " of item ";
    cause += std::to_string(i);
    if (!library.FindResource("jpg", name)) {
      cause += " is missing";
      throw sys::ContentError(pack, cause);
    }
    const auto count = library.FindString(static_cast<std::uint32_t>(number), 10);
    if (!count) {
      cause += " has no byte count (string ";
      cause += std::to_string(number);
      cause += ")";
      throw sys::ContentError(pack, cause);
    }
    // The parsed count is not kept; the call is here for the parsing alone.
    content::ParseByteCount(*count, pack, static_cast<std::uint32_t>(number));
  }
}

}  // namespace

void CheckItemPictures(const content::ContentStore& store, const NamingContent& naming) {
  CheckPack(store, kQuestionPicturePack, kQuestionPicturePrefix, naming);
  CheckPack(store, kAnswerPicturePack, kAnswerPicturePrefix, naming);
}

}  // namespace varendal::games::picture_naming
