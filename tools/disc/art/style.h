#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/art/paint.h"
#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"

// The sample disc's one visual style (STYLE.md beside this file tells it in words): a warm
// evening palette, parchment cards in gold frames on glazed tiles, soft shadows, and a
// golden glow for everything lit.
namespace varendal::disc::art {

namespace palette {
// The evening sky, from the zenith down to the horizon.
inline constexpr gfx::Pixel kSkyNight = 0xFF1D1B4Bu;
inline constexpr gfx::Pixel kSkyViolet = 0xFF4A2F72u;
inline constexpr gfx::Pixel kSkyRose = 0xFFA8487Au;
inline constexpr gfx::Pixel kSkyEmber = 0xFFE8804Au;
inline constexpr gfx::Pixel kSkyGold = 0xFFFFCB7Du;
inline constexpr gfx::Pixel kSun = 0xFFFFF1C4u;
inline constexpr gfx::Pixel kSunRim = 0xFFFFB75Eu;
// Silhouettes against the sky: far, near.
inline constexpr gfx::Pixel kHazeFar = 0xFF7A3B66u;
inline constexpr gfx::Pixel kHazeNear = 0xFF3A1F45u;
// Dunes in the last light.
inline constexpr gfx::Pixel kSandLight = 0xFFF2C27Fu;
inline constexpr gfx::Pixel kSand = 0xFFD9975Au;
inline constexpr gfx::Pixel kSandShade = 0xFFA8633Fu;
inline constexpr gfx::Pixel kSandDeep = 0xFF6E3A33u;
// Frames and lettering.
inline constexpr gfx::Pixel kGold = 0xFFD9A441u;
inline constexpr gfx::Pixel kGoldLight = 0xFFFFE6A0u;
inline constexpr gfx::Pixel kGoldDark = 0xFF8A5A1Cu;
inline constexpr gfx::Pixel kParchment = 0xFFF6E8C6u;
inline constexpr gfx::Pixel kParchmentShade = 0xFFE4CB97u;
inline constexpr gfx::Pixel kInk = 0xFF3B2312u;
inline constexpr gfx::Pixel kInkLit = 0xFF8C1D12u;
inline constexpr gfx::Pixel kGlow = 0xFFFFE7A3u;
inline constexpr gfx::Pixel kShadow = 0xFF1A0F24u;
inline constexpr gfx::Pixel kWhite = 0xFFFFFFFFu;
inline constexpr gfx::Pixel kOutline = 0xFF201510u;
// The glazed tiles behind the emblems.
inline constexpr gfx::Pixel kTeal = 0xFF2A7F7Eu;
inline constexpr gfx::Pixel kLapis = 0xFF2F559Cu;
inline constexpr gfx::Pixel kPlum = 0xFF74407Fu;
inline constexpr gfx::Pixel kTerracotta = 0xFFB4553Au;
inline constexpr gfx::Pixel kOlive = 0xFF6F7F34u;
inline constexpr gfx::Pixel kEmerald = 0xFF2F7550u;
inline constexpr gfx::Pixel kIndigo = 0xFF3C3F8Fu;
// The two players and the game pieces.
inline constexpr gfx::Pixel kPlayerRed = 0xFFD63A3Au;
inline constexpr gfx::Pixel kPlayerYellow = 0xFFF5C431u;
inline constexpr gfx::Pixel kWood = 0xFFB97A45u;
inline constexpr gfx::Pixel kWoodLight = 0xFFE2B07Au;
inline constexpr gfx::Pixel kWoodDark = 0xFF6B3F22u;
}  // namespace palette

// A soft shadow of the shape, offset by dx, dy and blurred over `blur` pixels.
void DropShadow(gfx::Bitmap& target, const Shape& shape, double dx, double dy, int blur, double opacity);
// A halo of `color` around the shape, fading over `radius` pixels.
void Glow(gfx::Bitmap& target, const Shape& shape, gfx::Pixel color, int radius, double strength);
// The same around whatever a layer (placed at x, y) has drawn.
void LayerGlow(gfx::Bitmap& target, const gfx::Bitmap& layer, int x, int y, gfx::Pixel color, int radius,
               double strength);
// The frame of every card and button: a dark edge, a gold band of `width` pixels shaded
// from light at the top to dark at the bottom, and a thin light line inside; lit, the band
// is brighter and warmer.
void GoldFrame(gfx::Bitmap& target, const Box& box, double radius, double width, bool lit);
// A round glossy game piece of colour `base`: shaded body, darker rim, a highlight at the
// upper left, a contact shadow under it.
void Piece(gfx::Bitmap& target, double cx, double cy, double r, gfx::Pixel base);
// A faint lattice of eight-pointed stars every `cell` pixels over the shape.
void StarLattice(gfx::Bitmap& target, const Shape& region, double cell, gfx::Pixel color, double opacity);
// Lettering (a mask from Lettering) in `color`, with a soft halo of `halo` behind it.
void Letters(gfx::Bitmap& target, const Mask& ink, gfx::Pixel color, gfx::Pixel halo, int halo_radius,
             double halo_strength);

}  // namespace varendal::disc::art
