#include <gtest/gtest.h>

#include <string>

#include "content/content_store.h"
#include "content/pack_bitmap.h"
#include "platform/gfx/png_file.h"
#include "platform/sys/disc.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/mean_colour.h"
#include "tests/support/temp_dir.h"

// Shots of film screens through the headless driver show the picture a window would: the
// film's picture at the clock's position.
namespace varendal::competition {
namespace {

using testing::ProgramRun;
using testing::Colour;
using testing::Distance;
using testing::MeanColour;

// A piece of wall left of the room's niche, in a room picture and in the hub's film.
constexpr gfx::Rect kPictureWall{12, 40, 30, 38};

// The room `n` picture of the sample disc's room pack: the room standing still, as the
// rooms film shows it.
Colour RoomColour(int n) {
  testing::TempDir scratch_dir;
  content::ScratchLocation scratch;
  scratch.dir = (scratch_dir.path() / "").string();
  const sys::Disc disc({VARENDAL_SAMPLE_DISC_DIR});
  gfx::Bitmap picture;
  content::LoadPackBitmap(content::ContentStore(disc, scratch), "data1\\data017.dat", "ak" + std::to_string(n), picture);
  return MeanColour(picture, kPictureWall);
}

// Through the player count and a name into the hub, whose film lies above its 40-pixel bar.
constexpr const char* kToTheHub = "click 74 89\nwait 1200\nclick 390 148\ntype lpl]\nclick 415 326\nwait 600\n";
constexpr gfx::Rect kHubFilm{60, 120, 120, 180};
constexpr const char* kNextRoom = "click 30 460\nwait 5000\n";

TEST(FilmShotsDriverTest, TheHubsShotShowsTheRoomWalkedTo) {
  ProgramRun run;
  const std::filesystem::path first = run.runtime() / "room1.png";
  const std::filesystem::path third = run.runtime() / "room3.png";
  const std::string out = run.MenuDrive(std::string(kToTheHub) + "shot " + first.string() + "\n" + kNextRoom +
                                        kNextRoom + "shot " + third.string() + "\nquit\n");
  ASSERT_EQ(ProgramRun::Lines(out, "film DATA1\\GAME1.dat segment").size(), 2u) << out;
  ProgramRun unseen;
  EXPECT_EQ(unseen.MenuDrive(std::string(kToTheHub) + kNextRoom + kNextRoom + "quit\n"), out)
      << "the shots changed the event log";
  const Colour room1 = MeanColour(gfx::ReadPng(first, "room 1 shot"), kHubFilm);
  const Colour room3 = MeanColour(gfx::ReadPng(third, "room 3 shot"), kHubFilm);
  // Each shot is nearest to its own room's picture among the six.
  for (const auto& [shot, room] : {std::pair{room1, 1}, std::pair{room3, 3}}) {
    int nearest = 0;
    double least = 1e9;
    for (int n = 1; n <= 6; ++n) {
      const double d = Distance(shot, RoomColour(n));
      if (d < least) least = d, nearest = n;
    }
    EXPECT_EQ(nearest, room) << "the shot shows room " << nearest;
  }
}

TEST(FilmShotsDriverTest, AShotOfTheIntroPartWayShowsItsPicture) {
  ProgramRun run;
  const std::filesystem::path shot = run.runtime() / "intro.png";
  const std::string out = run.Drive("wait 2000\nshot " + shot.string() + "\nquit\n");
  ASSERT_EQ(ProgramRun::Lines(out, "film data1\\GAME0.dat").size(), 1u) << out;
  // The intro's film panel, 320x240 at 161,120.
  const Colour film = MeanColour(gfx::ReadPng(shot, "intro shot"), {161, 120, 320, 240});
  EXPECT_GT(film[0] + film[1] + film[2], 3 * 40.0) << "the film's panel is black";
}

}  // namespace
}  // namespace varendal::competition
