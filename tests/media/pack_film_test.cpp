/*
 * Follows one film from a pack on a made-up disc to the screen. The film's bytes go into the pack
 * as a resource, the content store copies them out to a scratch directory, and a MediaPlayer opens
 * that copy. The size of the copy, the film's length and picture size, and its position after a
 * second of playing show that it came through whole.
 */
#include <gtest/gtest.h>

#include "content/content_store.h"
#include "platform/media/media_player.h"
#include "platform/ui/panel.h"
#include "tests/media/film_files.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/ui_harness.h"
#include "tools/disc/pack_writer.h"

namespace varendal::media {
namespace {

// A reward film that our builder did not make: an MPEG-1 film from Debian's ffmpeg, put in
// a film pack, copied to the scratch file by ExtractPackFilm and played from there.
TEST(PackFilm, AFilmMadeElsewherePlaysFromItsPack) {
  testing::TempDir work;
  const std::filesystem::path made = work / "made.mpg";
  if (!testing::MakeWithFfmpeg("-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=500 -t 3 "
                               "-c:v mpeg1video -c:a mp2 -f mpeg",
                               made)) {
    GTEST_SKIP() << "Debian's ffmpeg command is needed to make the film";
  }
  const std::string bytes = testing::ReadFile(made);
  disc::PackWriter pack;
  pack.AddResource("mpg", "mpg10", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  // String 10 holds the byte count in decimal beside the resource "mpg10"; the same 10 is what
  // ExtractPackFilm is asked for below.
  pack.AddString(10, std::to_string(bytes.size()));
  std::filesystem::create_directories(work / "disc" / "data1");
  pack.WriteTo(work / "disc" / "data1" / "data003.dat");
  std::filesystem::create_directories(work / "windows");

  const sys::Disc disc({work / "disc"});
  content::ScratchLocation scratch;
  // The scratch directory is given as text with its closing slash.
  scratch.dir = (work / "windows").string() + "/";
  const content::ContentStore store(disc, scratch);
  const std::filesystem::path file = store.ExtractPackFilm("data1\\data003.dat", 10);
  EXPECT_EQ(std::filesystem::file_size(file), bytes.size());

  testing::UiHarness ui;
  ui::Form& screen = ui.app.CreateForm<ui::Form>("TFvidio");
  ui::Panel& panel = ui::Create<ui::Panel>(screen, "Panel1");
  panel.SetBounds(40, 30, 240, 180);
  MediaPlayer& player = ui::Create<MediaPlayer>(screen, "Med1");
  MediaPlayer::SetDecoding(false);
  player.file_name = file;
  player.display_name = "~~~.mpg";
  player.SetDisplay(&panel);
  player.Open();
  // The margin is wider than one picture's 40 ms, as the length depends on how the installed
  // ffmpeg wrote the stream.
  EXPECT_NEAR(static_cast<double>(player.Length()), 3000.0, 150.0);
  EXPECT_EQ(panel.PictureSize(), "320x240");
  std::uint64_t position = 0;
  ui.Run({[&] { player.Play(); }, ui.Wait(1000), [&] { position = player.Position(); }});
  EXPECT_EQ(position, 1000u);
  player.Close();
}

}  // namespace
}  // namespace varendal::media
