/*
 * Animals are drawn here one at a time, each in a fixed pose, and offered as a constant table of
 * name, setting, ground colour and drawing function. Larger land animals go through one template
 * and most birds through another, each choosing the pose from its template argument. The remaining
 * rows call a figure function directly and supply colours or pose numbers where it asks for them.
 * Nothing is remembered between calls here: position, size and look come in with the Place.
 */
#include <array>

#include "tools/disc/pictures/figure_birds.h"
#include "tools/disc/pictures/figure_creatures.h"
#include "tools/disc/pictures/figure_quadrupeds.h"
#include "tools/disc/pictures/figure_sea_life.h"
#include "tools/disc/pictures/figure_small_animals.h"
#include "tools/disc/pictures/naming_things.h"

namespace varendal::disc::pictures::naming {
namespace {

using figures::Beast;
using figures::Fowl;
using figures::Hex;

// A beast walking slowly, seen from its side, its head up.
template <Beast kBeast>
void Walking(gfx::Bitmap& p, const Place& at) {
  // Only phase and stride are chosen here; the rest of the pose stays as BeastPose sets it up.
  // Both are constants, so every beast in the table is caught at the same moment of its step.
  figures::BeastPose pose;
  pose.phase = 0.12;
  pose.stride = 0.35;
  // The coat is looked up from the same template argument as the body, so the two can't get out of
  // step when a row is added.
  figures::DrawBeast(p, kBeast, {at.at, at.size, false}, pose, figures::CoatOf(kBeast), at.look);
}

// Draws a bird in the pose its kind calls for: swan and duck afloat, the peacock fanned, the
// others with both flags off.
template <Fowl kFowl>
void Standing(gfx::Bitmap& p, const Place& at) {
  figures::BirdPose pose;
  // This goes by the kind of bird and not by the row's setting: the flamingo is also placed at the
  // lake, yet it isn't floating. Another swimming bird has to be named here as well as in the
  // table.
  pose.floating = kFowl == Fowl::kSwan || kFowl == Fowl::kDuck;
  pose.fanned = kFowl == Fowl::kPeacock;
  figures::DrawBird(p, kFowl, {at.at, at.size, false}, pose, at.look);
}

constexpr Rgb kMeadowGround = Hex(0xE4EED8);
// Serves both the desert and the savanna rows.
constexpr Rgb kSandGround = Hex(0xF3E6CF);
constexpr Rgb kSkyGround = Hex(0xDDEBF3);
// Serves the lake rows as well as the underwater ones, so a change made for the fish also reaches
// flamingo, swan and duck.
constexpr Rgb kSeaGround = Hex(0xD6ECEE);
constexpr Rgb kLeafGround = Hex(0xE9F0DC);

// Setting and ground colour are separate values that nothing here checks against each other, so a
// row moved to another setting needs its colour looked at too. Cat and owl, alone in their
// settings, write their colours in place.
const std::array kThings = {
    Thing{"camel", Setting::kDesert, kSandGround, Walking<Beast::kCamel>},
    Thing{"horse", Setting::kPasture, kMeadowGround, Walking<Beast::kHorse>},
    Thing{"gazelle", Setting::kDesert, kSandGround, Walking<Beast::kGazelle>},
    Thing{"fox", Setting::kPasture, kMeadowGround, Walking<Beast::kFox>},
    Thing{"lion", Setting::kSavanna, kSandGround, Walking<Beast::kLion>},
    Thing{"elephant", Setting::kSavanna, kSandGround, Walking<Beast::kElephant>},
    Thing{"giraffe", Setting::kSavanna, kSandGround, Walking<Beast::kGiraffe>},
    Thing{"goat", Setting::kPasture, kMeadowGround, Walking<Beast::kGoat>},
    Thing{"cat", Setting::kRoom, Hex(0xF1E7DA),
          [](gfx::Bitmap& p, const Place& at) {
            // The cat isn't one of the Walking beasts: it has its own function, which takes its
            // two browns from here instead of from CoatOf.
            figures::DrawCat(p, {at.at, at.size, false}, Hex(0xD89A50), Hex(0x9A5A2A), at.look);
          }},
    Thing{"rabbit", Setting::kPasture, kMeadowGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawRabbit(p, at.at, at.size, Hex(0xB8A490), at.look); }},
    Thing{"turtle", Setting::kUnderwater, kSeaGround,
          [](gfx::Bitmap& p, const Place& at) {
            figures::DrawTurtle(p, {at.at, at.size, false}, Hex(0x8A6A3A), Hex(0x9A9A6A), at.look);
          }},
    Thing{"butterfly", Setting::kGarden, kLeafGround,
          [](gfx::Bitmap& p, const Place& at) {
            // The four colours are matched by position, so their order matters: orange,
            // near-black, cream, dark brown.
            figures::DrawButterfly(p, at.at, at.size, 0.0, {Hex(0xF08A20), Hex(0x1A1210), Hex(0xF8F4E8), Hex(0x2A1A10)}, 1.0, at.look);
          }},
    Thing{"bee", Setting::kGarden, kLeafGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawBee(p, at.at, at.size, at.look); }},
    Thing{"snail", Setting::kGarden, kLeafGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawSnail(p, at.at, at.size, at.look); }},
    Thing{"falcon", Setting::kDesert, kSandGround, Standing<Fowl::kFalcon>},
    Thing{"peacock", Setting::kGarden, kLeafGround, Standing<Fowl::kPeacock>},
    Thing{"flamingo", Setting::kLake, kSeaGround, Standing<Fowl::kFlamingo>},
    Thing{"hoopoe", Setting::kPasture, kMeadowGround, Standing<Fowl::kHoopoe>},
    Thing{"parrot", Setting::kGarden, kLeafGround, Standing<Fowl::kParrot>},
    Thing{"sparrow", Setting::kPasture, kMeadowGround, Standing<Fowl::kSparrow>},
    Thing{"dove", Setting::kSky, kSkyGround, Standing<Fowl::kDove>},
    Thing{"swan", Setting::kLake, kSeaGround, Standing<Fowl::kSwan>},
    Thing{"duck", Setting::kLake, kSeaGround, Standing<Fowl::kDuck>},
    Thing{"owl", Setting::kNight, Hex(0xE6E2EE),
          [](gfx::Bitmap& p, const Place& at) { figures::DrawOwl(p, at.at, at.size, Hex(0x8A6A4A), at.look); }},
    Thing{"fish", Setting::kUnderwater, kSeaGround,
          [](gfx::Bitmap& p, const Place& at) {
            // The first and third colours are the same orange; change both to keep them matched.
            figures::DrawFish(p, {at.at, at.size, false}, {Hex(0xF07820), Hex(0xF8A040), Hex(0xF07820), Hex(0xF8F8F0), 3}, 0.2, at.look);
          }},
    Thing{"dolphin", Setting::kUnderwater, kSeaGround,
          [](gfx::Bitmap& p, const Place& at) {
            figures::DrawDolphin(p, {at.at, at.size, false}, 0.5, Hex(0x6A7A90), at.look);
          }},
    Thing{"octopus", Setting::kUnderwater, kSeaGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawOctopus(p, at.at, at.size, at.look); }},
    Thing{"crab", Setting::kUnderwater, kSeaGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawCrab(p, at.at, at.size, at.look); }},
    Thing{"seashell", Setting::kUnderwater, kSeaGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawSeashell(p, at.at, at.size, at.look); }},
    Thing{"jellyfish", Setting::kUnderwater, kSeaGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawJellyfish(p, at.at, at.size, at.look); }},
};

}  // namespace

// Rows are seen in table order, and the caller must not try to free or alter them.
std::span<const Thing> LivingThings() { return kThings; }

}  // namespace varendal::disc::pictures::naming
