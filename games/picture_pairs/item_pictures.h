#pragma once

#include <string>

#include "content/content_store.h"
#include "games/picture_pairs/rules.h"
#include "platform/gfx/bitmap.h"

namespace varendal::games::picture_pairs {

// The packs of an item's four pictures, each resource named "kk" + item (kk7).
inline constexpr const char* kFacesPack = "data1\\data012.dat";    // jpg: the sixteen faces
inline constexpr const char* kBacksPack = "data1\\data013.dat";    // jpg: the board with the backs
inline constexpr const char* kPreviewPack = "data1\\data014.dat";  // bitmap: the chooser's preview
inline constexpr const char* kTitlePack = "data1\\data015.dat";    // bitmap: the game screen's title

// The resource name of an item's pictures and bitmaps.
std::string ItemResourceName(int item);

// The two pictures of a game: the faces (cut into the sixteen pieces) and the board with the
// card backs. The bitmaps (preview and title) are loaded by the screens with
// content::LoadPackBitmap under ItemResourceName.
struct ItemPictures {
  gfx::Bitmap faces;
  gfx::Bitmap backs;
};

// The "jpg" picture kk + item of `pack`, its byte count the pack's string `item`, through the
// scratch file "~~~.jpg". Raises ContentError naming the pack when it is missing, the picture
// or its count is missing or bad, or the picture is smaller than the 522x400 board.
gfx::Bitmap LoadItemPicture(const content::ContentStore& store, const char* pack, int item);
ItemPictures LoadItemPictures(const content::ContentStore& store, int item);

// The faces as the cards of one game show them (m2): the faces picture with piece 2j-1 moved
// to card 1 of pair j and piece 2j to card 2; what lies outside the cards stays as it was.
gfx::Bitmap ArrangeFaces(const gfx::Bitmap& faces, const Placement& placement);

}  // namespace varendal::games::picture_pairs
