#pragma once

#include "content/content_store.h"
#include "games/picture_naming/quiz_items.h"

namespace varendal::games::picture_naming {

// Whether every item's question picture ("s" + number in "data1\data006.dat") and answer
// picture ("l" + number in "data1\data005.dat") is in its pack with a byte count under its
// number, so that a disc lacking one is named when the quiz screen opens and not in the
// middle of the quiz. Only the packs' directories and string tables are read, no picture.
// A missing pack, picture or byte count raises ContentError naming the pack and the
// picture.
void CheckItemPictures(const content::ContentStore& store, const NamingContent& naming);

}  // namespace varendal::games::picture_naming
