#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "tools/disc/art/lettering.h"

// The sample disc's films, each as the bytes of its file.
namespace varendal::disc::films {

// The intro: the title rising over the evening scene, with a tune.
std::vector<std::uint8_t> IntroFilm(art::Lettering& lettering);

// One piece of the rooms film: from the still of one room to the still of the next, and
// where it starts and ends, in milliseconds from the film's start.
struct RoomSegment {
  int from_room = 0;  // 1..6
  int to_room = 0;
  int from_ms = 0;
  int to_ms = 0;
};
// The twelve pieces in order: 1->2 .. 6->1, then 1->6, 6->5 .. 2->1.
std::vector<RoomSegment> RoomSegments();
// Room `number` (1..6) as the rooms film shows it standing still, kFilmWidth x kFilmHeight:
// walls of its colour, the emblem of its subject in an arched niche, its name on a plaque.
gfx::Bitmap DrawRoom(art::Lettering& lettering, int number);
// The name of room `number` (1..6), UTF-8 in reading order, as its plaque shows it.
const char* RoomName(int number);
// The walk through the six rooms, laid out as RoomSegments() says.
std::vector<std::uint8_t> RoomsFilm(art::Lettering& lettering);

// Reward film `number` of `series` (1 or 2): a short animated scene with its number.
std::vector<std::uint8_t> RewardFilm(int series, int number);

enum class Mood { kHappy, kSad, kIdle };
// A looping character animation, silent, as an AVI.
std::vector<std::uint8_t> FaceAnimation(Mood mood);

}  // namespace varendal::disc::films
