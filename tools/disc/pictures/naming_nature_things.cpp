/*
 * Supplies the sky and land family of quiz things as one constant table, which FindThing searches
 * by key through NatureThings.
 */
#include <array>

#include "tools/disc/pictures/figure_sky_things.h"
#include "tools/disc/pictures/naming_things.h"

namespace varendal::disc::pictures::naming {
namespace {

using figures::Hex;

// Each lambda captures nothing, so it converts to the plain function pointer in Thing; it only
// unpacks the Place for its painter. The array's length is deduced from the entries, so a new
// thing needs just a line here.
const std::array kThings = {
    Thing{"sun", Setting::kSky, Hex(0xDDEBF3), [](gfx::Bitmap& p, const Place& at) { figures::DrawSun(p, at.at, at.size, at.look); }},
    Thing{"crescent", Setting::kNight, Hex(0xE4E4F0),
          [](gfx::Bitmap& p, const Place& at) { figures::DrawCrescent(p, at.at, at.size, at.look); }},
    Thing{"star", Setting::kNight, Hex(0xE4E4F0), [](gfx::Bitmap& p, const Place& at) { figures::DrawStar(p, at.at, at.size, at.look); }},
    Thing{"mountain", Setting::kMountains, Hex(0xE2ECF2),
          [](gfx::Bitmap& p, const Place& at) { figures::DrawMountain(p, at.at, at.size, at.look); }},
    Thing{"cloud", Setting::kSky, Hex(0xD6E6F2), [](gfx::Bitmap& p, const Place& at) { figures::DrawCloud(p, at.at, at.size, at.look); }},
    Thing{"rainbow", Setting::kSky, Hex(0xDDEBF3),
          [](gfx::Bitmap& p, const Place& at) { figures::DrawRainbow(p, at.at, at.size, at.look); }},
};

}  // namespace

std::span<const Thing> NatureThings() { return kThings; }

}  // namespace varendal::disc::pictures::naming
