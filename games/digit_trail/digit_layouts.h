#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "content/content_store.h"

namespace varendal::games::digit_trail {

// The grid: 20 rows of 20 cells, numbered 1 to 400 row by row.
inline constexpr int kSide = 20;
inline constexpr int kCells = kSide * kSide;

// The digits a cell may carry.
inline constexpr int kLowestDigit = 1;
inline constexpr int kHighestDigit = 7;

// Number table "data2\data026": single 8-character fields, 45 layouts of 400 digits one after
// another; field 400 L + t is the digit of cell t in layout L (L from 0).
inline constexpr const char* kLayoutsTable = "data2\\data026";
inline constexpr int kLayoutCount = 45;

// The digits of one layout, cell t at index t - 1.
using DigitLayout = std::array<std::uint8_t, kCells>;
using DigitLayouts = std::vector<DigitLayout>;

// The 45 layouts of the table. Raises ContentError naming the table when it holds fewer
// than 45 x 400 fields, a field is not a number, or a digit lies outside 1 to 7 (a 0 would
// be a move that goes nowhere, a larger one a digit without a picture).
DigitLayouts ReadDigitLayouts(const content::NumberTable& table);
std::shared_ptr<const DigitLayouts> LoadDigitLayouts(const content::ContentStore& store);

}  // namespace varendal::games::digit_trail
