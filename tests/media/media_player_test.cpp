/*
 * Plays short films made by the ffmpeg command through a MediaPlayer and checks what the panel,
 * the position and the SDL mixer report. The films are made once for the suite, while the fixture
 * gives each test a new form, panel and player pointed at the film but not yet opened. A test
 * opens it with decoding on or off, then plays, seeks or stops it, often from steps that ui.Run
 * takes in turn with waits between them. Tests that compare pictures decode the same file again
 * with a separate FilmDecoder and expect equal bitmaps.
 */
#include "platform/media/media_player.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/media/effect_player.h"
#include "platform/media/film_decoder.h"
#include "platform/media/media_error.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"
#include "tests/media/film_files.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/ui_harness.h"

namespace varendal::media {
namespace {

using varendal::testing::MakeWithFfmpeg;
using varendal::testing::TempDir;

// One set of files for the whole suite: a 3-second MPEG-1 program stream with an MP2 tone,
// named ".dat" as the films are, a sound-only stream and a wave file for the effects.
class Films {
 public:
  // The static is built on the first call, so ffmpeg runs once however many tests ask, and a
  // failure is kept in `ok` instead of being tried again.
  static Films& Get() {
    static Films films;
    return films;
  }
  bool ok = false;
  // Declared before the paths because members are initialised in order and each path is made from
  // it.
  TempDir dir;
  std::filesystem::path film = dir / "GAME0.dat";
  std::filesystem::path sound_only = dir / "tone.dat";
  std::filesystem::path wave = dir / "beep.wav";

 private:
  Films() {
    ok = MakeWithFfmpeg("-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440 -t 3 "
                        "-c:v mpeg1video -c:a mp2 -f mpeg",
                        film) &&
         MakeWithFfmpeg("-f lavfi -i sine=frequency=440 -t 2 -c:a mp2 -f mpeg", sound_only) &&
         MakeWithFfmpeg("-f lavfi -i sine=frequency=880 -t 2 -c:a pcm_s16le", wave);
  }
};

class MediaPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip returns from here with `panel` and `player` still null; the test body is then not
    // run, but TearDown is.
    if (!Films::Get().ok) GTEST_SKIP() << "no ffmpeg command to make the test films";
    MediaPlayer::SetDecoding(false);
    MediaPlayer::SetSilent(true);
    ui::Form& form = ui.app.CreateForm<ui::Form>("TFilm");
    panel = &ui::Create<ui::Panel>(form, "p1");
    panel->SetBounds(0, 0, 640, 480);
    player = &ui::Create<MediaPlayer>(form, "MediaPlayer1");
    player->file_name = Films::Get().film;
    player->display_name = "data1\\GAME0.dat";
    player->SetDisplay(panel);
  }
  // Decoding is set for the class, not for one player, so a test that turned it off would leave it
  // off for later suites in this process.
  void TearDown() override { MediaPlayer::SetDecoding(true); }

  void Open(bool decode) {
    MediaPlayer::SetDecoding(decode);
    player->Open();
  }

  varendal::testing::UiHarness ui;
  ui::Panel* panel = nullptr;
  MediaPlayer* player = nullptr;
};

// --- Opening ---------------------------------------------------------------------------

TEST_F(MediaPlayerTest, OpenReadsTheLengthAndShowsTheFirstPicture) {
  Open(false);
  EXPECT_TRUE(player->is_open());
  // A picture lasts 40 ms at 25 a second, so 50 leaves room for one picture more or less.
  EXPECT_NEAR(static_cast<double>(player->Length()), 3000, 50);
  // The size is the film's own, not the panel's 640 by 480, and it is known even with decoding
  // off.
  EXPECT_EQ(panel->PictureSize(), "320x240");
  EXPECT_EQ(player->Position(), 0u);
  EXPECT_FALSE(player->playing());
}

TEST_F(MediaPlayerTest, CloseKeepsTheLastPictureInThePanel) {
  Open(false);
  player->Close();
  EXPECT_FALSE(player->is_open());
  EXPECT_EQ(panel->PictureSize(), "320x240");
}

struct BadFile {
  const char* name;
  const char* content;  // nullptr: the file does not exist
  const char* cause;    // the cause expected, or "" for any FFmpeg message
};

TEST_F(MediaPlayerTest, AFileThatIsNoFilmRaisesMediaErrorNamingIt) {
  TempDir dir;
  const BadFile cases[] = {
      {"missing.dat", nullptr, "not found"},
      {"text.dat", "this is a plain text file, not a film\r\n", ""},
      {"tone.dat", nullptr, "no picture"},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::path file = dir / c.name;
    if (c.content) file = dir.Write(c.name, c.content);
    // This row has no content either, but its file exists: a stream with sound alone, refused for
    // want of a picture and not for being missing.
    if (std::string(c.name) == "tone.dat") file = Films::Get().sound_only;
    player->file_name = file;
    player->display_name = std::string("data1\\") + c.name;
    try {
      Open(false);
      // Reached only when Open did not throw; the failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "no error";
    } catch (const MediaError& error) {
      EXPECT_EQ(error.file(), player->display_name);
      if (*c.cause) {
        EXPECT_EQ(error.cause(), c.cause);
      }
      EXPECT_FALSE(error.cause().empty());
    }
    // The same player serves every case, so a failed Open must leave it closed for the next one.
    EXPECT_FALSE(player->is_open());
  }
}

// --- Playing on the clock ----------------------------------------------------------------

TEST_F(MediaPlayerTest, PositionMovesWithTheClockAndStopsAtTheEnd) {
  Open(false);
  const std::uint64_t length = player->Length();
  std::uint64_t at_one_second = 0;
  bool playing_then = false;
  bool playing_just_before_the_end = false;
  // With a length of 3000 the waits are 1000, 1999 and 1 ms: at 2999 the film must still be
  // playing and at 3000 it must be over.
  ui.Run({[&] { player->Play(); }, ui.Wait(1000),
          [&] {
            at_one_second = player->Position();
            playing_then = player->playing();
          },
          ui.Wait(length - 1000 - 1), [&] { playing_just_before_the_end = player->playing(); }, ui.Wait(1)});
  EXPECT_EQ(at_one_second, 1000u);
  EXPECT_TRUE(playing_then);
  EXPECT_TRUE(playing_just_before_the_end);
  // Over exactly at its length, and stopped it runs no timer.
  EXPECT_EQ(player->Position(), length);
  EXPECT_FALSE(player->playing());
  const auto* clock = player->FindAs<ui::Timer>("MediaPlayer1Clock");
  ASSERT_NE(clock, nullptr);
  EXPECT_FALSE(clock->enabled());
}

TEST_F(MediaPlayerTest, PlayToStopsThereAndStopHoldsThePosition) {
  Open(false);
  std::uint64_t held = 0;
  // From 500 to 1200 takes 700 ms, so after 1000 ms the position is held at 1200. Playing on for
  // 300 ms gives 1500, and the last 500 ms after Stop must add nothing.
  ui.Run({[&] { player->Play(500, 1200); }, ui.Wait(1000), [&] {
            held = player->Position();
            player->Play();  // from where it stopped to the end
          },
          ui.Wait(300), [&] { player->Stop(); }, ui.Wait(500)});
  EXPECT_EQ(held, 1200u);
  EXPECT_EQ(player->Position(), 1500u);
  EXPECT_FALSE(player->playing());
}

TEST_F(MediaPlayerTest, SetPositionToTheLengthEndsTheFilm) {
  Open(false);
  ui.Run({[&] { player->Play(); }, ui.Wait(200), [&] { player->SetPosition(player->Length()); }, ui.Wait(100)});
  EXPECT_EQ(player->Position(), player->Length());
  EXPECT_FALSE(player->playing());
}

// --- Decoding ------------------------------------------------------------------------------

gfx::Bitmap PictureAt(std::uint64_t time) {
  // A decoder of its own, so the expected picture does not depend on where the player has been
  // before.
  FilmDecoder decoder(Films::Get().film, "film");
  gfx::Bitmap picture;
  EXPECT_TRUE(decoder.ShowAt(time, picture));
  return picture;
}

TEST_F(MediaPlayerTest, PlayFromAToTheSameShowsThatPictureAndStays) {
  Open(true);
  const gfx::Bitmap first = panel->picture();
  // No ui.Run here: the picture must be in the panel by the time Play returns, without the clock
  // moving.
  player->Play(1500, 1500);
  const gfx::Bitmap at_1500 = panel->picture();
  EXPECT_FALSE(player->playing());
  EXPECT_EQ(player->Position(), 1500u);
  EXPECT_NE(at_1500, first);
  EXPECT_EQ(at_1500, PictureAt(1500));
  // Back (a seek to the first key picture) and forward again give the same pictures.
  player->Play(0, 0);
  EXPECT_EQ(panel->picture(), first);
  player->Play(1500, 1500);
  EXPECT_EQ(panel->picture(), at_1500);
}

TEST_F(MediaPlayerTest, DecodedPicturesKeepUpWithTheClock) {
  Open(true);
  const gfx::Bitmap first = panel->picture();
  gfx::Bitmap at_one_second;
  // The waits add up to 3500 ms, past the end of the 3-second film, so the panel is left with its
  // last picture.
  ui.Run({[&] { player->Play(); }, ui.Wait(1000), [&] { at_one_second = panel->picture(); }, ui.Wait(2500)});
  EXPECT_NE(at_one_second, first);
  EXPECT_EQ(at_one_second, PictureAt(1000));
  // The last picture stays in the panel.
  EXPECT_EQ(panel->picture(), PictureAt(player->Length()));
}

// --- Sound --------------------------------------------------------------------------------

TEST_F(MediaPlayerTest, TheSoundOfARangeIsAsLongAsTheRange) {
  FilmDecoder decoder(Films::Get().film, "film");
  ASSERT_TRUE(decoder.has_sound());
  const std::vector<std::uint8_t> sound = decoder.Sound(1000, 2500, 44100, 2, false);
  // 1500 ms at 44.1 frames a millisecond are 66150 frames, and at 4 bytes for a stereo frame
  // 264600 bytes. The product comes before the division, since 441 / 10 alone would be cut to 44.
  EXPECT_EQ(sound.size(), 1500u * 441 / 10 * 4);
  const auto loud = std::count_if(sound.begin(), sound.end(), [](std::uint8_t b) { return b != 0; });
  EXPECT_GT(loud, static_cast<std::ptrdiff_t>(sound.size() / 2)) << "the tone, not silence";
}

TEST_F(MediaPlayerTest, FilmSoundAndEffectsShareTheDeviceWithoutCuttingEachOtherOff) {
  EffectPlayer effects(true);
  effects.Open();
  Open(true);
  player->Play();
  // Given -1, Mix_Playing counts all the channels that are playing, so the film and the effect
  // show up as one each.
  EXPECT_EQ(Mix_Playing(-1), 1) << "the film's sound";
  ASSERT_EQ(effects.Play(Films::Get().wave), "");
  EXPECT_EQ(Mix_Playing(-1), 2) << "the effect did not take the film's channel";
  effects.Stop();
  EXPECT_EQ(Mix_Playing(-1), 1) << "stopping the effect left the film sounding";
  ASSERT_EQ(effects.Play(Films::Get().wave), "");
  player->Stop();
  EXPECT_TRUE(effects.playing()) << "stopping the film left the effect sounding";
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MediaPlayerTest, AFilmOpensTheSoundDeviceItselfWhenNoEffectHasYet) {
  // No EffectPlayer is made in this test, so the channel found playing below needs a device that
  // the film itself opened.
  Open(true);
  player->Play(1000);
  EXPECT_EQ(Mix_Playing(-1), 1);
  player->Close();
}

}  // namespace
}  // namespace varendal::media
