#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/png_file.h"
#include "platform/gfx/rect.h"
#include "tests/app/reward_film_script.h"
#include "tests/support/mean_colour.h"
#include "tests/support/started_program.h"
#include "tests/support/temp_dir.h"

// The private directory on a file system with little room: the program runs in a mount
// namespace of its own with a small tmpfs as its XDG_RUNTIME_DIR (which needs root, as this
// machine and CI have).
namespace varendal::app {
namespace {

using testing::StartedProgram;
using testing::TempDir;

bool CanMountATmpfs() {
  const TempDir dir;
  std::string probe = "unshare --mount --propagation private sh -c 'mount -t tmpfs -o size=4k probe ";
  probe += dir.path().string();
  probe += "' >/dev/null 2>&1";
  return std::system(probe.c_str()) == 0;
}

#define SKIP_UNLESS_A_TMPFS_CAN_BE_MOUNTED()                                                                    \
  if (!CanMountATmpfs()) {                                                                                      \
    GTEST_SKIP() << "cannot mount a tmpfs in a private mount namespace (unshare --mount and mount need root)"; \
  }

// Starts the program through a mount namespace whose XDG_RUNTIME_DIR is a tmpfs of `size`.
std::vector<std::string> OnATmpfsOf(const std::string& size) {
  std::string mount = "mount -t tmpfs -o size=";
  mount += size;
  mount += ",mode=0700 varendal-scratch \"$XDG_RUNTIME_DIR\" && exec \"$0\" \"$@\"";
  return {"unshare", "--mount", "--propagation", "private", "sh", "-c", mount};
}

std::string LastLine(const std::string& out) { return out.substr(out.rfind('\n', out.size() - 2) + 1); }

// One page: the single-copy lock (an empty file) fits, no picture does.
TEST(FullScratch, APictureFailsNamingItsScratchFileAndNoSpaceAndNothingIsLeft) {
  SKIP_UNLESS_A_TMPFS_CAN_BE_MOUNTED();
  TempDir dir;
  StartedProgram program(dir, {"--drive"}, {}, OnATmpfsOf("4k"));
  std::string script = testing::kSkipIntro;
  script += testing::kOpenEntry1;
  program.Input(script);
  std::string error = "1200 error \"";
  error += (dir / "runtime" / "varendal" / "~~~.jpg").string();
  error += "\": cannot write the scratch file: No space left on device";
  ASSERT_TRUE(program.WaitForOutput(error)) << program.Output() << program.Errors();
  EXPECT_EQ(program.LeftFiles(), std::vector<std::string>{});

  // The error box closed, the duel (without its picture) left: the menu answers, and the run
  // ends as it should.
  program.Input("key Return\nwait 100\nkey Escape\nwait 500\nget mg1\n");
  ASSERT_TRUE(program.WaitForOutput("Image mg1 ")) << program.Output();
  program.EndInput();
  ASSERT_TRUE(program.EndedCleanly()) << program.Errors();
  const std::string out = program.Output();
  EXPECT_NE(out.find(" open TFgame1\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" close TFgame1\n"), std::string::npos) << out;
  EXPECT_EQ(LastLine(out), "2300 end\n") << out;
}

// The film screen's panel (240x180 at 40,30 of the 320x260 screen, centred on the desktop).
constexpr gfx::Rect kFilmPanel{200, 140, 240, 180};

std::size_t DifferingPixels(const gfx::Bitmap& a, const gfx::Bitmap& b, const gfx::Rect& area) {
  std::size_t differing = 0;
  for (int y = area.top; y < area.bottom(); ++y) {
    for (int x = area.left; x < area.right(); ++x) differing += a.at(x, y) != b.at(x, y);
  }
  return differing;
}

struct WatchedFilm {
  std::string out;
  std::size_t changed_from_1_to_3_s = 0;  // pixels of the panel between a shot 1 s and 3 s in
  double brightness = 0;                  // of the panel at 1 s
  std::vector<std::string> left_after_leaving;
  bool ended_cleanly = false;
};

// The first reward film (366592 bytes, 4 s) watched: shots at 1 s and 3 s, the film screen
// left, the questions going on for a while, the end.
WatchedFilm WatchTheFirstFilm(const TempDir& dir, std::vector<std::string> launcher) {
  StartedProgram program(dir, {"--drive"}, {}, launcher);
  std::string script = testing::kSkipIntro;
  script += testing::ToTheFilmPrompt();
  script += testing::kWatchTheFilm;
  script += "wait 1100\nshot ";
  script += (dir / "1s.png").string();
  script += "\nwait 2000\nshot ";
  script += (dir / "3s.png").string();
  script += '\n';
  script += testing::kLeaveTheFilm;
  script += "wait 5000\n";
  program.Input(script);
  WatchedFilm watched;
  const bool left = program.WaitForOutput("close Tfvidiob\n");
  EXPECT_TRUE(left) << program.Output() << program.Errors();
  if (left) watched.left_after_leaving = program.LeftFiles();
  program.EndInput();
  watched.ended_cleanly = program.EndedCleanly();
  watched.out = program.Output();
  const gfx::Bitmap at1 = gfx::ReadPng(dir / "1s.png", "1s.png");
  const gfx::Bitmap at3 = gfx::ReadPng(dir / "3s.png", "3s.png");
  watched.changed_from_1_to_3_s = DifferingPixels(at1, at3, kFilmPanel);
  const testing::Colour mean = testing::MeanColour(at1, kFilmPanel);
  watched.brightness = (mean[0] + mean[1] + mean[2]) / 3;
  return watched;
}

// 64 KB of room: the film is written as far as that goes (under a second of it) and plays
// cut short, its last picture standing from then on; the questions go on after it.
TEST(FullScratch, AFilmIsWrittenAsFarAsSpaceAllowsAndPlaysCutShort) {
  SKIP_UNLESS_A_TMPFS_CAN_BE_MOUNTED();
  TempDir full_dir;
  const WatchedFilm full = WatchTheFirstFilm(full_dir, {});
  TempDir cut_dir;
  const WatchedFilm cut = WatchTheFirstFilm(cut_dir, OnATmpfsOf("64k"));

  ASSERT_GT(full.changed_from_1_to_3_s, 1000u) << "the whole film does not move between 1 s and 3 s";
  for (const WatchedFilm* run : {&full, &cut}) {
    const std::string label = run == &full ? "whole film" : "cut film";
    EXPECT_NE(run->out.find(" film data1\\data020.dat mpg01\n"), std::string::npos) << label << "\n" << run->out;
    EXPECT_EQ(run->out.find("failed"), std::string::npos) << label << "\n" << run->out;
    EXPECT_GT(run->brightness, 40) << label << ": no picture in the panel";
    EXPECT_EQ(run->left_after_leaving, std::vector<std::string>{}) << label;
    EXPECT_TRUE(run->ended_cleanly) << label;
    // After the film the question screen goes on: its character's next animation starts.
    const std::size_t closed = run->out.find("close Tfvidiob\n");
    EXPECT_NE(run->out.find("animation data1\\", closed), std::string::npos) << label << "\n" << run->out;
  }
  EXPECT_EQ(cut.changed_from_1_to_3_s, 0u) << "the film written into 64 KB still moves after a second";
}

}  // namespace
}  // namespace varendal::app
