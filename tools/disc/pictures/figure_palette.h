/*
 * Holds a shared set of fixed colours as compile-time Rgb values, so that painting code can ask
 * for a glaze, a wood or a stone by name instead of repeating its hex number. Nothing here changes
 * at run time or needs setting up before use.
 */
#pragma once

#include "tools/disc/pictures/figure_canvas.h"

// The named colours of the ornament pictures: glazes, woods, stones, metals and wools.
namespace varendal::disc::pictures::figures::colours {

// Being inline constexpr, these can sit in a header that several sources include without clashing
// definitions, and Hex has to stay constexpr for them to build. Changing one recolours whatever
// uses that name.
inline constexpr Rgb kNavy = Hex(0x1B2A6B), kLapis = Hex(0x2F559C), kTurquoise = Hex(0x2A9D9B), kGold = Hex(0xD9A441),
              kCream = Hex(0xF3E6C4), kIvory = Hex(0xF5EBD0), kWhite = Hex(0xF2EFE6), kBlack = Hex(0x1C1A1A),
              kGreen = Hex(0x1F6B45), kOchre = Hex(0xD49A2A), kCobalt = Hex(0x1D3F9E), kRust = Hex(0xA8432A),
              kBrick = Hex(0xB4553A), kOxblood = Hex(0x6E2218), kOlive = Hex(0x6F7F34), kEmerald = Hex(0x2F7550),
              kPine = Hex(0x1E4D3A), kAubergine = Hex(0x4A2340), kSky = Hex(0x30B0B8), kSaffron = Hex(0xE5B84A),
              kWoodLight = Hex(0xD9A86A), kWoodMid = Hex(0xA8683A), kWoodDark = Hex(0x5A3420), kBone = Hex(0xF2E6CC),
              kMarble = Hex(0xEDE8E0), kSlate = Hex(0x2B2B30), kPorphyry = Hex(0x9E2F2A), kVerde = Hex(0x2F6B50),
              kNight = Hex(0x1D1B4B), kViolet = Hex(0x4A2F72), kRose = Hex(0xA8487A), kSandLight = Hex(0xEBCB94),
              kSand = Hex(0xC9955A), kSandDeep = Hex(0x8C5A35), kBrass = Hex(0xC9A04A), kBronze = Hex(0x8A6A2A),
              kSilver = Hex(0xC8CCD0), kCopper = Hex(0xB86A3A), kCoral = Hex(0xE0664A), kMint = Hex(0x9ED8C0),
              kBlush = Hex(0xF0B8B0), kTomato = Hex(0xC8372D);


}  // namespace varendal::disc::pictures::figures::colours
