#pragma once

#include <filesystem>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace varendal::disc::art {
class Lettering;
}

namespace varendal::disc {

// The picture pairs game's 24 items (1 to 11, 13 to 25), each a theme of eight different
// things, each picture or bitmap named "kk" + item:
//  - "data1\data012.dat": the faces, 522 x 400 JPEG: the sixteen cards' faces at their
//    places, pieces 2j-1 and 2j showing thing j, each a framed card;
//  - "data1\data013.dat": the board, 522 x 400 JPEG: the sixteen card backs, one design per
//    item in the item's colours;
//  - "data1\data014.dat": the chooser's preview, a 250 x 38 bitmap: the item's name and a
//    strip of its things;
//  - "data1\data015.dat": the game screen's title, a 262 x 36 bitmap: the item's name.
// Needs the display fonts in the disc folder.
void BuildPairsItems(const std::filesystem::path& disc);

namespace pictures {

// Thing `thing` (1 to 8) of `item` as painted, opaque, at the design size of the things
// (larger than a card). The lettering belongs to the calling thread.
gfx::Bitmap PaintPairsThing(int item, int thing, art::Lettering& lettering);
// The thing that stands for `item` in its cell of the chooser.
int PairsCellThing(int item);
// A painted thing as a picture of width x height: cut to that shape around its middle and
// shrunk.
gfx::Bitmap ThingPicture(const gfx::Bitmap& painting, int width, int height);

// The pictures of an item from its eight things as painted (thing j at j - 1); the title
// and preview as the packs hold them, opaque.
gfx::Bitmap DrawPairsFaces(int item, const std::vector<gfx::Bitmap>& things);
gfx::Bitmap DrawPairsBoard(int item);
gfx::Bitmap DrawPairsPreview(int item, const std::vector<gfx::Bitmap>& things, art::Lettering& lettering);
gfx::Bitmap DrawPairsTitle(int item, art::Lettering& lettering);

// `source` shrunk to width x height, each pixel the mean of the part of `source` it covers.
gfx::Bitmap Shrink(const gfx::Bitmap& source, int width, int height);

}  // namespace pictures

}  // namespace varendal::disc
