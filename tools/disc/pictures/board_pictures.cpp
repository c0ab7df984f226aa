#include "tools/disc/pictures/board_pictures.h"

namespace varendal::disc {

void BuildBoardPictures(const std::filesystem::path&) {}

}  // namespace varendal::disc
