#pragma once

#include <filesystem>
#include <string_view>

#include "platform/gfx/bitmap.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/pictures/naming_things.h"

namespace varendal::disc {

// The pictures of the picture naming quiz's items (from "naming_items.txt"): the question
// pictures "s" + number in "data1\data006.dat" and the answer pictures "l" + number in
// "data1\data005.dat", 400x400 JPEGs, each pack's string table giving a picture's byte count
// under its number. Needs the display fonts (the answer pictures letter the names).
// Raises std::runtime_error for an item whose painter does not exist.
void BuildNamingPictures(const std::filesystem::path& disc);

namespace pictures::naming {

inline constexpr int kPictureSize = 400;

// Where a painter's drawing lies at a trial size, found by drawing it once; the pictures
// scale and move it from there into their frames.
struct Extent {
  Box ink;      // the pixels it changed
  Place place;  // where and how large it was drawn
};
// Raises std::runtime_error when the painter draws nothing, or beyond the picture however
// small it is drawn.
Extent MeasureThing(const Thing& thing);

// The thing alone, large, on its calm ground.
gfx::Bitmap DrawQuestionPicture(const Thing& thing, const Extent& extent);
// The thing in its setting, with `name` (UTF-8) lettered on a parchment plaque under it.
gfx::Bitmap DrawAnswerPicture(const Thing& thing, const Extent& extent, std::string_view name, art::Lettering& lettering);

}  // namespace pictures::naming

}  // namespace varendal::disc
