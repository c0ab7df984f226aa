/*
 * Draws every jigsaw picture by number, encodes each as a JPEG and writes them as one pack,
 * followed by the table of places. Each picture has a task and a bitmap of its own, so the
 * painters run at the same time and must not change any shared state.
 */
#include "tools/disc/pictures/jigsaw_pictures.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gfx/jpeg.h"
#include "tools/disc/jigsaw_places.h"
#include "tools/disc/pictures/board_pictures.h"
#include "tools/disc/pictures/jigsaw_scenes.h"
#include "tools/disc/pictures/picture_pack.h"
#include "tools/disc/table_writer.h"

namespace varendal::disc {

namespace pictures {

gfx::Bitmap DrawJigsawPicture(int number) {
  if (number < 1 || number > kJigsawPictureCount) {
    std::string what = "jigsaw picture ";
    what += std::to_string(number);
    what += " does not exist";
    throw std::out_of_range(what);
  }
  constexpr int kSize = 400;
  gfx::Bitmap picture(kSize, kSize);
  // Three numbers in a row share one scene index, one for each kind: 1, 2 and 3 give scene 0 of
  // each, 48 gives house scene 15 and 50 gives garden scene 16.
  const int scene = (number - 1) / 3;
  switch ((number - 1) % 3) {
    case 0: jigsaw::PaintWildScene(picture, scene); break;
    case 1: jigsaw::PaintGardenScene(picture, scene); break;
    default: jigsaw::PaintHouseScene(picture, scene); break;
  }
  for (gfx::Pixel& p : picture.pixels()) p |= 0xFF000000u;
  return picture;
}

}  // namespace pictures

namespace {

// Each picture drawn and encoded on a task of its own; the results are taken in number
// order, so the pack is the same whichever task finished first.
std::vector<std::vector<std::uint8_t>> EncodeJigsawPictures() {
  std::vector<std::future<std::vector<std::uint8_t>>> tasks;
  tasks.reserve(kJigsawPictureCount);
  for (int n = 1; n <= kJigsawPictureCount; ++n) {
    tasks.push_back(std::async(std::launch::async,
                               [n] { return gfx::EncodeJpeg(pictures::DrawJigsawPicture(n), kBoardPictureQuality); }));
  }
  std::vector<std::vector<std::uint8_t>> jpegs;
  jpegs.reserve(tasks.size());
  // A task's exception comes out again here, so a picture that fails ends the build before the
  // pack is written.
  for (auto& task : tasks) jpegs.push_back(task.get());
  return jpegs;
}

}  // namespace

void BuildJigsawPictures(const std::filesystem::path& disc) {
  WritePicturePack(disc / "data1" / "data001.dat", EncodeJigsawPictures());

  TableWriter places;
  for (int j = 1; j <= 25; ++j) {
    const gfx::Rect place = JigsawPlace(j);
    places.Record({place.left, place.top});
  }
  std::filesystem::create_directories(disc / "data2");
  places.WriteTo(disc / "data2" / "data023");
}

}  // namespace varendal::disc
