#pragma once

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/rect.h"
#include "tests/support/temp_dir.h"

namespace varendal::disc {

// Builds a screen's artwork again into a folder of its own (with the sample disc's fonts)
// and expects the same bytes in every file as the build put on the sample disc; returns how
// many files the screen's folder holds.
inline int ExpectArtBuiltAgainTheSame(const std::function<void(const std::filesystem::path&)>& build, const char* screen_class) {
  namespace fs = std::filesystem;
  const fs::path disc = VARENDAL_SAMPLE_DISC_DIR;
  testing::TempDir again;
  fs::copy_file(disc / "read01.ttf", again / "read01.ttf");
  fs::copy_file(disc / "read01b.ttf", again / "read01b.ttf");
  build(again.path());
  int files = 0;
  for (const auto& item : fs::directory_iterator(again / "art" / screen_class)) {
    ++files;
    const fs::path built = disc / "art" / screen_class / item.path().filename();
    EXPECT_TRUE(testing::ReadFile(item.path()) == testing::ReadFile(built)) << item.path().filename();
  }
  return files;
}

// The pixels of a board's `area` in a panel picture that lie on no tile and are not the
// grout of its top-left corner: what shows between the tiles must be one seam everywhere.
inline int PixelsOffTheGrout(const gfx::Bitmap& panel, const gfx::Rect& area, const std::function<bool(int, int)>& on_a_tile) {
  const gfx::Pixel grout = panel.at(area.left, area.top);
  int others = 0;
  for (int y = area.top; y < area.bottom(); ++y) {
    for (int x = area.left; x < area.right(); ++x) {
      if (!on_a_tile(x, y)) others += panel.at(x, y) != grout;
    }
  }
  return others;
}

}  // namespace varendal::disc
