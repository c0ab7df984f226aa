#pragma once

#include <array>

#include "platform/gfx/rect.h"

// Where the controls of the picture pairs chooser lie. The screen places them from here and
// the sample disc's artwork is drawn to the same places.
namespace varendal::games::picture_pairs::chooser_layout {

// In the form's client area (640x480).
inline constexpr gfx::Rect kBackground{0, 0, 640, 480};  // Image1
inline constexpr gfx::Rect kLitGrid{153, 147, 325, 199};  // m33: the grid lit, behind Image1
inline constexpr gfx::Rect kPreview{194, 87, 250, 38};    // ma: the pointed item's preview
inline constexpr gfx::Rect kExitButtons{296, 385, 50, 50};  // out1 over out2

// The 5x5 grid's cells: their lefts by column and tops by row, 1 to 5.
inline constexpr int kCellSize = 33;
inline constexpr std::array<int, 5> kCellLefts = {165, 237, 306, 378, 442};
inline constexpr std::array<int, 5> kCellTops = {149, 188, 229, 268, 307};

constexpr gfx::Rect Cell(int column, int row) {
  return {kCellLefts.at(static_cast<std::size_t>(column - 1)), kCellTops.at(static_cast<std::size_t>(row - 1)), kCellSize,
          kCellSize};
}

}  // namespace varendal::games::picture_pairs::chooser_layout
