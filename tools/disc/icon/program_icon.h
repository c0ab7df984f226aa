#pragma once

#include <filesystem>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace varendal::disc {

// The sizes of the program's icon that a desktop looks for, in pixels.
inline const std::vector<int> kIconSizes = {16, 32, 48, 64, 128, 256};

// The program's icon, `size` pixels square, transparent round it: the menu's card in small,
// a glazed lapis tile in a gold frame, a gold eight-pointed star on it and the two players'
// pieces, red and yellow, beside each other beneath it (left out below 32 pixels, where they
// would be specks).
gfx::Bitmap DrawProgramIcon(int size);

// Writes the icon at every size as FOLDER/NxN/apps/NAME.png, the hicolor theme's layout.
void WriteProgramIcons(const std::filesystem::path& folder, const std::string& name);

}  // namespace varendal::disc
