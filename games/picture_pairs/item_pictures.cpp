/*
 * Loads an item's faces and backs from their packs, refusing pictures too small to cut cards from,
 * and rearranges the faces to match a game's placement.
 */
#include "games/picture_pairs/item_pictures.h"

#include <vector>

#include "content/resource_names.h"
#include "platform/gfx/canvas.h"
#include "platform/sys/content_error.h"

namespace varendal::games::picture_pairs {

std::string ItemResourceName(int item) { return content::KkName(item); }

gfx::Bitmap LoadItemPicture(const content::ContentStore& store, const char* pack, int item) {
  const std::string name = ItemResourceName(item);
  gfx::Bitmap picture;
  store.LoadNamedPackPicture(pack, name, item, picture);
  // The cards are cut at fixed places, the last ending at 515,394, so a smaller picture could not
  // fill them; a larger one is accepted.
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
    // Reads from `faces`, not from the copy, where earlier turns of the loop have overwritten
    // pieces. If first[2] is 7, position 7 shows piece 5.
    canvas.CopyRect(CardRect(position), faces, CardRect(placement.PieceAt(position)));
  }
  return arranged;
}

}  // namespace varendal::games::picture_pairs
