/*
 * Makes the film of walking between six rooms, and the times at which each walk starts and stops
 * in it. DrawRoom paints a room from its entry in kRooms and its Emblem, and RoomsFilm slides from
 * one such picture to the next. RoomSegments sets the order of the walks, and both the pictures
 * and the published times come from it. FootstepSound is laid out with the same segment constants,
 * so changing these moves picture, sound and times together.
 */
#include <array>
#include <cmath>
#include <cstring>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/style.h"
#include "tools/disc/films/film_paint.h"
#include "tools/disc/films/film_scenes.h"
#include "tools/disc/films/film_writer.h"
#include "tools/disc/sounds/phrases.h"

namespace varendal::disc::films {
namespace {

namespace pal = art::palette;

// Each piece: still pictures of the room it leaves, the slide, still pictures of the next.
constexpr int kStillFrames = 10;
constexpr int kSlideFrames = 30;
constexpr int kSegmentFrames = 2 * kStillFrames + kSlideFrames;
// The division is exact at 25 pictures a second, giving 40 ms. A rate that does not divide 1000
// would be truncated, and the times of RoomSegments would slip further from the pictures with each
// segment.
constexpr int kFrameMs = 1000 / kFilmFps;

struct Room {
  const char* name;
  gfx::Pixel wall;
};
// The position is the room number less one. Emblem picks its drawing by the same number, so
// reordering the rooms here means reordering its cases too.
constexpr std::array<Room, 6> kRooms = {{{"العلوم", pal::kTeal},
                                         {"التاريخ", pal::kTerracotta},
                                         {"الجغرافيا", pal::kLapis},
                                         {"الرياضة", pal::kEmerald},
                                         {"الفنون", pal::kPlum},
                                         {"معلومات عامة", pal::kOlive}}};

// The order matters: the shadow lies lowest, then the shape grown by 1.5 in the outline colour,
// then the shape itself, which leaves just the outline's rim showing.
void Figure(gfx::Bitmap& b, const art::Shape& s, const art::Paint& paint) {
  art::DropShadow(b, s, 2, 3, 3, 0.45);
  art::Fill(b, art::Grow(s, 1.5), pal::kOutline, 0.8);
  art::Fill(b, s, paint);
}
void Figure(gfx::Bitmap& b, const art::Shape& s, gfx::Pixel color) { Figure(b, s, art::Solid(color)); }

// The subject's emblem, centred on cx, cy, about 90 pixels across.
void Emblem(gfx::Bitmap& b, int room, double cx, double cy) {
  // Room 6 has no case of its own and gets the book through the default, as would a number outside
  // 1 to 6.
  switch (room) {
    case 1: {  // an atom
      for (int k = 0; k < 3; ++k) {
        // An ellipse looks the same after half a turn, so three steps of 60 degrees spread the
        // orbits evenly.
        const art::Shape orbit = art::Rotate(art::Outline(art::Ellipse(cx, cy, 44, 15), 3.5), cx, cy, k * M_PI / 3);
        Figure(b, orbit, pal::kGoldLight);
      }
      Figure(b, art::Circle(cx, cy, 9), art::Radial({cx - 3, cy - 3}, 10, {{0, 0xFFFF8A7Au}, {1, pal::kPlayerRed}}));
      break;
    }
    case 2: {  // an hourglass
      Figure(b, art::Polygon({{cx - 26, cy - 34}, {cx + 26, cy - 34}, {cx + 3, cy}, {cx + 26, cy + 34},
                              {cx - 26, cy + 34}, {cx - 3, cy}}),
             0xFFEAF3F2u);
      art::Fill(b, art::Polygon({{cx - 12, cy - 14}, {cx + 12, cy - 14}, {cx, cy - 2}}), pal::kSand);
      art::Fill(b, art::Polygon({{cx - 22, cy + 31}, {cx + 22, cy + 31}, {cx, cy + 14}}), pal::kSand);
      Figure(b, art::RoundRect({cx - 34, cy - 44, cx + 34, cy - 34}, 3), art::Vertical({0, cy - 44, 0, cy - 34}, pal::kWoodLight, pal::kWoodDark));
      Figure(b, art::RoundRect({cx - 34, cy + 34, cx + 34, cy + 44}, 3), art::Vertical({0, cy + 34, 0, cy + 44}, pal::kWoodLight, pal::kWoodDark));
      break;
    }
    case 3: {  // a globe
      Figure(b, art::Circle(cx, cy, 40), art::Radial({cx - 14, cy - 14}, 56, {{0, 0xFF8FC8F0u}, {1, 0xFF1E4C8Cu}}));
      art::Fill(b, art::Ellipse(cx - 12, cy - 8, 14, 18), pal::kEmerald);
      art::Fill(b, art::Ellipse(cx + 16, cy + 12, 12, 9), pal::kOlive);
      for (const double rx : {14.0, 28.0}) art::Fill(b, art::Outline(art::Ellipse(cx, cy, rx, 40), 1.2), pal::kWhite, 0.7);
      art::Fill(b, art::Segment({cx - 40, cy}, {cx + 40, cy}, 1.2), pal::kWhite, 0.7);
      art::Fill(b, art::Outline(art::Ellipse(cx, cy - 20, 34, 6), 1.2), pal::kWhite, 0.5);
      art::Fill(b, art::Outline(art::Ellipse(cx, cy + 20, 34, 6), 1.2), pal::kWhite, 0.5);
      break;
    }
    case 4: {  // a ball
      Figure(b, art::Circle(cx, cy, 38), art::Radial({cx - 12, cy - 12}, 52, {{0, pal::kWhite}, {1, 0xFFB8B8C0u}}));
      art::Fill(b, art::RegularPolygon(cx, cy, 13, 5, 0), pal::kOutline);
      for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        art::Fill(b, art::Segment({cx + 13 * std::cos(a), cy + 13 * std::sin(a)},
                                  {cx + 30 * std::cos(a), cy + 30 * std::sin(a)}, 2.5), pal::kOutline);
        // The outer patches are centred 40 from the middle, beyond the ball's radius of 38, and
        // cut off by a circle of 37. Parts of them show at the edge, as if they went on round the
        // back.
        art::Fill(b, art::Intersect(art::RegularPolygon(cx + 40 * std::cos(a), cy + 40 * std::sin(a), 12, 5, a + M_PI / 2),
                                    art::Circle(cx, cy, 37)), pal::kOutline);
      }
      break;
    }
    case 5: {  // a painter's palette and brush
      Figure(b, art::Subtract(art::Ellipse(cx, cy, 46, 32), art::Circle(cx + 22, cy + 12, 7)),
             art::Vertical({0, cy - 32, 0, cy + 32}, pal::kWoodLight, pal::kWood));
      const gfx::Pixel paints[] = {pal::kPlayerRed, pal::kPlayerYellow, pal::kLapis, pal::kEmerald, pal::kWhite};
      for (int k = 0; k < 5; ++k) {
        // The five dabs run from 0.75 pi to 2.03 pi: from the lower left, over the top, to the
        // right-hand side.
        const double a = M_PI * (0.75 + 0.32 * k);
        art::Fill(b, art::Circle(cx + 30 * std::cos(a), cy + 19 * std::sin(a), 7), paints[k]);
      }
      Figure(b, art::Segment({cx - 6, cy + 36}, {cx + 40, cy - 34}, 4.5), pal::kWoodDark);
      Figure(b, art::Leaf({cx + 38, cy - 31}, {cx + 46, cy - 40}, {cx + 50, cy - 50}, 7), pal::kPlayerRed);
      break;
    }
    default: {  // an open book under a star
      Figure(b, art::Polygon({{cx, cy - 8}, {cx - 44, cy - 20}, {cx - 44, cy + 28}, {cx, cy + 40}}), pal::kParchment);
      Figure(b, art::Polygon({{cx, cy - 8}, {cx + 44, cy - 20}, {cx + 44, cy + 28}, {cx, cy + 40}}), pal::kParchmentShade);
      for (int k = 0; k < 4; ++k) {
        const double y = cy + 2 + 8 * k;
        art::Fill(b, art::Segment({cx - 36, y - 8}, {cx - 8, y}, 1.2), pal::kInk, 0.6);
        art::Fill(b, art::Segment({cx + 8, y}, {cx + 36, y - 8}, 1.2), pal::kInk, 0.6);
      }
      Figure(b, art::Star(cx, cy - 34, 13, 5.5, 8, 0), pal::kGoldLight);
      break;
    }
  }
}

}  // namespace

// The number has to be 1 to 6, as it is not checked. The text is a string literal, so the pointer
// stays valid and the caller must not free it.
const char* RoomName(int number) { return kRooms[static_cast<std::size_t>(number - 1)].name; }

// Paints from back to front: wall, floor, pillars, niche with emblem, then the name plaque. The
// number must be 1 to 6; 0 would turn into a huge index in the cast.
gfx::Bitmap DrawRoom(art::Lettering& lettering, int number) {
  const Room& room = kRooms[static_cast<std::size_t>(number - 1)];
  gfx::Bitmap b(kFilmWidth, kFilmHeight);
  FillVertical(b, {{0, art::Lighter(room.wall, 0.18)}, {0.75, art::Darker(room.wall, 0.28)}, {1, art::Darker(room.wall, 0.4)}});
  art::StarLattice(b, art::RoundRect({0, 0, 320, 186}, 0), 26, pal::kWhite, 0.1);
  // The floor: wooden boards in perspective.
  const art::Box floor{0, 186, 320, 240};
  art::Fill(b, art::RoundRect(floor, 0), art::Vertical(floor, pal::kWood, pal::kWoodDark));
  // The joints are 22 pixels apart at the wall and 60 at the lower edge, which gives the depth.
  // The outermost run off the picture: for k = 6 from x = 292 to 520.
  for (int k = -6; k <= 6; ++k)
    art::Fill(b, art::Segment({160 + k * 22.0, 186}, {160 + k * 60.0, 240}, 1), pal::kWoodDark, 0.6);
  art::Fill(b, art::Segment({0, 186}, {320, 186}, 2), pal::kGoldDark);
  // Pillars at both sides.
  for (const double x : {0.0, 298.0}) {
    const art::Box pillar{x, 0, x + 22, 186};
    art::Fill(b, art::RoundRect(pillar, 0), art::Vertical(pillar, art::Darker(room.wall, 0.35), art::Darker(room.wall, 0.6)));
    art::Fill(b, art::Segment({x + 11, 0}, {x + 11, 186}, 1.5), pal::kGold, 0.8);
  }
  // An arched niche holding the emblem.
  const art::Shape niche = art::Union(art::RoundRect({104, 98, 216, 180}, 2), art::Circle(160, 100, 56));
  const art::Shape niche_cut = art::Intersect(niche, art::RoundRect({104, 40, 216, 180}, 0));
  // The gold shape is 4 pixels larger all round and goes under the dark one, so it is left as a
  // border.
  art::Fill(b, art::Grow(niche_cut, 4), art::Vertical({0, 40, 0, 180}, pal::kGoldLight, pal::kGoldDark));
  art::Fill(b, niche_cut, art::Vertical({0, 44, 0, 180}, art::Darker(room.wall, 0.55), art::Darker(room.wall, 0.2)));
  Emblem(b, number, 160, 118);
  // The room's name on a parchment plaque.
  const art::Box plaque{78, 6, 242, 40};
  art::DropShadow(b, art::RoundRect(plaque, 7), 1.2, 2, 2, 0.6);
  art::GoldFrame(b, plaque, 7, 2, false);
  const art::Box parchment = plaque.Inset(3);
  art::Fill(b, art::RoundRect(parchment, 5), art::Vertical(parchment, pal::kParchment, pal::kParchmentShade));
  // The names differ in length, so the letter size is fitted to the plaque's width of 164 less 20
  // for the margins.
  const int em = lettering.FittingEm(room.name, 24, 12, true, plaque.width() - 20);
  art::FillMask(b, lettering.Ink(room.name, em, true, plaque.cx(), plaque.cy()), pal::kInk);
  return b;
}

namespace {

std::vector<std::int16_t> FootstepSound(int segments) {
  using namespace synth;
  Sound sound(segments * kSegmentFrames / static_cast<double>(kFilmFps));
  for (int s = 0; s < segments; ++s) {
    // The sound waits for the still pictures to pass. In segment 0 the slide starts at 10 / 25 =
    // 0.4 seconds and lasts 1.2; each later segment adds 2 seconds.
    const double start = (s * kSegmentFrames + kStillFrames) / static_cast<double>(kFilmFps);
    const double slide = kSlideFrames / static_cast<double>(kFilmFps);
    sound.Add(Noise{.start = start, .length = slide, .gain = 0.35, .lowpass = 500, .end_lowpass = 1800,
                    .attack = slide * 0.45, .decay = slide * 0.3, .seed = static_cast<std::uint32_t>(s + 1)});
    for (int k = 0; k < 3; ++k) {
      // Three steps fall within the slide: in segment 0 at 0.5, 0.88 and 1.26, the last over by
      // 1.38, before the slide ends at 1.6. The seeds differ for each step, so the noise is not
      // the same one repeated.
      sound.Add(Noise{.start = start + 0.1 + k * 0.38, .length = 0.12, .gain = 0.5, .lowpass = 380,
                      .decay = 0.03, .seed = static_cast<std::uint32_t>(100 + s * 3 + k)});
    }
  }
  return sound.Render(-12.0);
}

}  // namespace

// Covers each neighbouring pair in both directions, 12 segments in all: 1 to 2 and on to 6 to 1,
// then 1 to 6 and back down to 2 to 1. Each segment starts in the room where the one before ended,
// so the film has no cuts.
std::vector<RoomSegment> RoomSegments() {
  std::vector<RoomSegment> segments;
  for (int k = 1; k <= 6; ++k) segments.push_back({k, k % 6 + 1, 0, 0});
  segments.push_back({1, 6, 0, 0});
  for (int k = 6; k >= 2; --k) segments.push_back({k, k - 1, 0, 0});
  for (std::size_t s = 0; s < segments.size(); ++s) {
    const int first = static_cast<int>(s) * kSegmentFrames;
    // On the second still of the piece's start, and on the last but one of its end.
    segments[s].from_ms = (first + 1) * kFrameMs;
    // Segment 0 gets 40 to 1920 ms and segment 1 gets 2040 to 3920. Both times fall on still
    // pictures, so neither shows a room in motion.
    segments[s].to_ms = (first + kSegmentFrames - 2) * kFrameMs;
  }
  return segments;
}

std::vector<std::uint8_t> RoomsFilm(art::Lettering& lettering) {
  std::vector<gfx::Bitmap> rooms;
  for (int k = 1; k <= 6; ++k) rooms.push_back(DrawRoom(lettering, k));
  const std::vector<RoomSegment> segments = RoomSegments();
  const auto draw = [&](int i, gfx::Bitmap& frame) {
    // The index stays in range because RoomsFilm asks for exactly segments.size() * kSegmentFrames
    // pictures.
    const RoomSegment& s = segments[static_cast<std::size_t>(i / kSegmentFrames)];
    const gfx::Bitmap& from = rooms[static_cast<std::size_t>(s.from_room - 1)];
    const gfx::Bitmap& to = rooms[static_cast<std::size_t>(s.to_room - 1)];
    const int at = i % kSegmentFrames - kStillFrames;
    // at runs from -10 to 39, so the quotient is below 0 on the first stills and above 1 on the
    // last. Ease has to hold at 0 and 1 there, or the stills would move. Dividing by 29 brings the
    // last picture of the slide fully to the new room.
    const double t = Ease(static_cast<double>(at) / (kSlideFrames - 1));
    // Walking on round the ring the next room comes in from the right, walking back from the left.
    const bool forward = s.to_room == s.from_room % 6 + 1;
    const int shift = static_cast<int>(std::lround(t * kFilmWidth));
    for (int y = 0; y < kFilmHeight; ++y) {
      gfx::Pixel* out = frame.row(y);
      for (int x = 0; x < kFilmWidth; ++x) {
        // The two rooms lie side by side, and a column outside the old one is taken from the new.
        // With a shift of 100 going forward, x = 219 shows the old room's column 319 and x = 220
        // the new one's column 0. Going back, x = 99 shows the new room's column 319 and x = 100
        // the old one's column 0.
        const int sx = forward ? x + shift : x - shift;
        if (sx >= 0 && sx < kFilmWidth) out[x] = from.row(y)[sx];
        else out[x] = to.row(y)[forward ? sx - kFilmWidth : sx + kFilmWidth];
      }
    }
  };
  return EncodeMpegFilm(static_cast<int>(segments.size()) * kSegmentFrames, draw,
                        FootstepSound(static_cast<int>(segments.size())));
}

}  // namespace varendal::disc::films
