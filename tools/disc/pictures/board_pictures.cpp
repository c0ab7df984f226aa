/*
 * Draws and encodes the board pictures on several threads, writes them as one pack and then writes
 * the table of square corners. The workers share an atomic counter that hands out picture numbers;
 * since no number is given twice, each writes its own slot of the vector without a lock. The first
 * exception is kept, stops the handing out and is rethrown after the joins.
 */
#include "tools/disc/pictures/board_pictures.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/jpeg.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/board_squares.h"
#include "tools/disc/pictures/board_picture.h"
#include "tools/disc/pictures/picture_families.h"
#include "tools/disc/pictures/picture_pack.h"
#include "tools/disc/table_writer.h"

namespace varendal::disc {
namespace {

constexpr int kPictureCount = pictures::kFamilies * pictures::kVariantsPerFamily;
constexpr int kSquares = 64;

// Every picture drawn and encoded, on as many threads as the machine has; each is stored
// under its number, so the result does not depend on which thread made which.
std::vector<std::vector<std::uint8_t>> EncodeAll(const std::filesystem::path& disc) {
  std::vector<std::vector<std::uint8_t>> jpegs(kPictureCount);
  std::atomic<int> next{1};
  std::exception_ptr failure;
  std::mutex failure_lock;
  const auto work = [&] {
    try {
      // Made inside the worker because a lettering must belong to the thread that draws with it.
      art::Lettering lettering(disc);
      for (int n = next++; n <= kPictureCount; n = next++) {
        jpegs[static_cast<std::size_t>(n - 1)] = gfx::EncodeJpeg(pictures::DrawBoardPicture(n, lettering), kBoardPictureQuality);
      }
    } catch (...) {
      const std::lock_guard<std::mutex> hold(failure_lock);
      if (!failure) failure = std::current_exception();
      next = kPictureCount + 1;
    }
  };
  // hardware_concurrency may return 0, which the clamp lifts to 1; the calling thread is one of
  // the workers, so the loop below starts threads - 1.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(kPictureCount));
  std::vector<std::thread> workers;
  for (unsigned i = 1; i < threads; ++i) workers.emplace_back(work);
  work();
  for (std::thread& t : workers) t.join();
  if (failure) std::rethrow_exception(failure);
  return jpegs;
}

}  // namespace

void BuildBoardPictures(const std::filesystem::path& disc) {
  WritePicturePack(disc / "data1" / "data007.dat", EncodeAll(disc));

  TableWriter squares;
  for (int n = 1; n <= kSquares; ++n) {
    const gfx::Rect square = BoardSquare(n);
    squares.Record({square.left, square.top});
  }
  std::filesystem::create_directories(disc / "data2");
  squares.WriteTo(disc / "data2" / "data016");
}

}  // namespace varendal::disc
