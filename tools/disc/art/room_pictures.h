#pragma once

#include <filesystem>

#include "platform/gfx/rect.h"

namespace varendal::disc {

// The pictures of the six rooms in pack "data1\data017.dat": "AK1".."AK6", each room as
// the rooms film shows it standing still, at the size of the difficulty screen's frame
// (145 x 107), and "AK11".."AK63" ("AK" + room + difficulty), the same room at 137 x 105
// with a badge of one, two or three stars for easy, medium or hard on its floor. Needs the
// display fonts in the disc folder. Every picture carries the room's name on a plaque
// across its top, large enough to read at the pictures' small size.
void BuildRoomPictures(const std::filesystem::path& disc);

// The parchment of that plaque in a room picture `picture_width` wide, where the name's
// ink lies.
gfx::Rect RoomNameParchment(int picture_width);

}  // namespace varendal::disc
