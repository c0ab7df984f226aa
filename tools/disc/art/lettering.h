#pragma once

#include <filesystem>
#include <string_view>

#include "platform/text/font_library.h"
#include "tools/disc/art/raster.h"

namespace varendal::disc::art {

// Arabic lettering with the disc's own display face ("read01.ttf", "read01b.ttf"): texts
// are written in UTF-8 in reading order and converted to the face's glyph codes as the
// screens will show them.
class Lettering {
 public:
  // Raises std::runtime_error when the disc folder lacks either font file.
  explicit Lettering(const std::filesystem::path& disc);

  // The coverage of the text at `em` pixels, its ink centred on cx, cy.
  Mask Ink(std::string_view utf8, int em, bool bold, double cx, double cy);
  int InkWidth(std::string_view utf8, int em, bool bold);
  // The largest size from `largest` down to `smallest` whose ink is at most `width` wide.
  int FittingEm(std::string_view utf8, int largest, int smallest, bool bold, double width);

 private:
  // The ink at `em`, at the top-left corner of the mask area, which is just the ink's box.
  Mask Render(std::string_view utf8, int em, bool bold);

  text::FontLibrary fonts_;
};

}  // namespace varendal::disc::art
