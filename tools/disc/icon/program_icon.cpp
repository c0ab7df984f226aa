/*
 * Draws the icon from shapes in proportion to its size, back to front, since later layers cover
 * earlier ones: card, tile, star and then the pieces. The writer draws it anew for each size
 * instead of scaling one picture, so the small ones can leave out details and keep their lines
 * thick enough.
 */
#include "tools/disc/icon/program_icon.h"

#include <algorithm>
#include <string>

#include "platform/gfx/png_file.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/style.h"

namespace varendal::disc {

using namespace art;
using namespace art::palette;

gfx::Bitmap DrawProgramIcon(int size) {
  gfx::Bitmap icon(size, size, 0x00000000u);
  const double s = size;
  // Room for the card's shadow on the lower right.
  const Box card{s * 0.04, s * 0.03, s * 0.94, s * 0.93};
  // The minimums keep thin parts visible at small sizes: at 16 pixels the band would be 0.72 wide
  // and is drawn 1 wide.
  const double radius = std::max(2.0, s * 0.16);
  const double band = std::max(1.0, s * 0.045);
  CardFrame(icon, card, radius, band, false);
  const Box tile = card.Inset(band + std::max(0.5, s * 0.02));
  GlazedTile(icon, tile, std::max(1.5, radius - band), kLapis, false);

  // Without the pieces the star moves to the tile's centre and grows from 0.3 to 0.4 of its
  // height.
  const bool pieces = size >= 32;
  const double star_cy = pieces ? tile.top + tile.height() * 0.38 : tile.cy();
  const double star_r = tile.height() * (pieces ? 0.3 : 0.4);
  const Shape star = Star(tile.cx(), star_cy, star_r, star_r * 0.62, 8, 0);
  DropShadow(icon, star, s * 0.01, s * 0.015, std::max(1, size / 64), 0.5);
  Fill(icon, star, Linear({0, star_cy - star_r}, {0, star_cy + star_r}, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}}));
  Stroke(icon, star, std::max(0.6, s * 0.008), kGoldDark, 0.8);
  Fill(icon, Circle(tile.cx(), star_cy, star_r * 0.3), kParchment);

  if (pieces) {
    const double piece_r = tile.height() * 0.13;
    const double piece_cy = tile.top + tile.height() * 0.8;
    // Centres 2.5 radii apart leave half a radius between the pieces.
    Piece(icon, tile.cx() - piece_r * 1.25, piece_cy, piece_r, kPlayerRed);
    Piece(icon, tile.cx() + piece_r * 1.25, piece_cy, piece_r, kPlayerYellow);
  }
  return icon;
}

void WriteProgramIcons(const std::filesystem::path& folder, const std::string& name) {
  for (const int size : kIconSizes) {
    std::string sizes = std::to_string(size);
    sizes += 'x';
    sizes += std::to_string(size);
    const std::filesystem::path apps = folder / sizes / "apps";
    std::filesystem::create_directories(apps);
    gfx::WritePng(apps / (name + ".png"), DrawProgramIcon(size));
  }
}

}  // namespace varendal::disc
