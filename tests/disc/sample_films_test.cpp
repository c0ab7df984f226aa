/*
 * Reads back the films, the animations and the rooms table that the build put on the sample disc,
 * and checks their formats, lengths, packing and pictures. FFmpeg does the reading through two
 * helpers: one reports a file's streams, the other decodes its pictures to grey levels. The
 * table's positions are milliseconds, and dividing by 40 turns them into picture numbers, which
 * ties the table to the rooms film. Films inside packs are written to a temporary folder first,
 * because the probe opens files. The tests share no state and only read the disc.
 */
#include "tools/disc/films/sample_films.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/pe/resource_library.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/films/film_scenes.h"
#include "tools/disc/fonts/display_fonts.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;

// Stays at its empty defaults when a file cannot be opened, so the test's comparison of the format
// reports that file.
struct StreamInfo {
  std::string format;
  std::vector<std::string> codecs;  // per stream, in order
  int width = 0, height = 0;
  double seconds = 0;
};

StreamInfo Probe(const fs::path& file) {
  StreamInfo info;
  AVFormatContext* context = nullptr;
  // On failure avformat_open_input frees the context itself, so there is nothing to close here.
  if (avformat_open_input(&context, file.c_str(), nullptr, nullptr) < 0) return info;
  if (avformat_find_stream_info(context, nullptr) >= 0) {
    info.format = context->iformat->name;
    for (unsigned i = 0; i < context->nb_streams; ++i) {
      const AVCodecParameters* p = context->streams[i]->codecpar;
      info.codecs.push_back(avcodec_get_name(p->codec_id));
      if (p->codec_type == AVMEDIA_TYPE_VIDEO) info.width = p->width, info.height = p->height;
    }
    // The container's duration counts in units of 1 / AV_TIME_BASE second, that is microseconds:
    // 6500000 becomes 6.5.
    info.seconds = static_cast<double>(context->duration) / AV_TIME_BASE;
  }
  avformat_close_input(&context);
  return info;
}

// Every picture of the film as its grey levels, in showing order (no B pictures here).
std::vector<std::vector<std::uint8_t>> DecodeLuma(const fs::path& file) {
  std::vector<std::vector<std::uint8_t>> pictures;
  AVFormatContext* context = nullptr;
  // The caller gets an empty list and looks pictures up with at(), which throws instead of reading
  // past the end.
  if (avformat_open_input(&context, file.c_str(), nullptr, nullptr) < 0) return pictures;
  avformat_find_stream_info(context, nullptr);
  const int stream = av_find_best_stream(context, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  const AVCodec* codec = avcodec_find_decoder(context->streams[stream]->codecpar->codec_id);
  AVCodecContext* decoder = avcodec_alloc_context3(codec);
  avcodec_parameters_to_context(decoder, context->streams[stream]->codecpar);
  avcodec_open2(decoder, codec, nullptr);
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  // Takes every picture the decoder has ready. A packet may yield none, one or several, and a
  // result other than 0 means that it wants more input or is at its end.
  const auto drain = [&] {
    while (avcodec_receive_frame(decoder, frame) == 0) {
      std::vector<std::uint8_t> y;
      // Copied row by row because linesize may be larger than the width; the padding after each
      // row must not get into the picture.
      for (int row = 0; row < frame->height; ++row)
        y.insert(y.end(), frame->data[0] + row * frame->linesize[0], frame->data[0] + row * frame->linesize[0] + frame->width);
      pictures.push_back(std::move(y));
    }
  };
  while (av_read_frame(context, packet) >= 0) {
    if (packet->stream_index == stream) {
      avcodec_send_packet(decoder, packet);
      drain();
    }
    // Outside the condition, so that the sound packets passed over are released as well.
    av_packet_unref(packet);
  }
  // An empty packet tells the decoder that the input is over. It then hands out the pictures it
  // still holds, without which the film's end would be missing.
  avcodec_send_packet(decoder, nullptr);
  drain();
  av_frame_free(&frame);
  av_packet_free(&packet);
  avcodec_free_context(&decoder);
  avformat_close_input(&context);
  return pictures;
}

// The mean step per pixel in levels of 255. Runs over the length of a, so b must be at least as
// long; an empty a gives NaN, which fails any limit.
double MeanDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(int{a[i]} - int{b[i]});
  return sum / static_cast<double>(a.size());
}

std::string Upper(std::string s) {
  // Goes through unsigned char because toupper is undefined for negative values other than EOF.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return s;
}

// A pack file and the numbers of the first and last film in it, both included.
struct FilmPack {
  const char* file;
  int first, last;
};
// Two series that each count from 1: films 1 to 26 in the first three packs, 1 to 27 in the other
// five.
constexpr FilmPack kPacks[] = {{"data1/data002.dat", 1, 9},   {"data1/data003.dat", 10, 18},
                               {"data1/data004.dat", 19, 26}, {"data1/data020.dat", 1, 5},
                               {"data1/data021.dat", 6, 10},  {"data1/data022.dat", 11, 15},
                               {"data1/data023.dat", 16, 21}, {"data1/data024.dat", 22, 27}};

// The films as the build made them on the sample disc (building them takes seconds, and
// every test runs in a process of its own).
class SampleFilmsTest : public ::testing::Test {
 protected:
  static fs::path disc() { return VARENDAL_SAMPLE_DISC_DIR; }

  // The fields of the rooms table, two a record.
  static std::vector<int> RoomTable() {
    const std::string text = testing::ReadFile(disc() / "data2/data001");
    std::vector<int> fields;
    // Each field is eight characters wide. Reading stops at the first carriage return on a field
    // boundary, or when fewer than eight characters are left.
    for (std::size_t at = 0; at + 8 <= text.size() && text[at] != '\r'; at += 8)
      fields.push_back(std::stoi(text.substr(at, 8)));
    return fields;
  }

};

TEST_F(SampleFilmsTest, WritesEveryFilmFile) {
  for (const char* file : {"data1/GAME0.dat", "data1/GAME1.dat", "data2/data001", "data1/game5.avi", "data1/game6.avi",
                           "data1/game7.avi"})
    EXPECT_GT(fs::file_size(disc() / file), 0u) << file;
  // Only the existence of the packs is checked here; their contents have a test of their own.
  for (const FilmPack& pack : kPacks) EXPECT_TRUE(fs::exists(disc() / pack.file)) << pack.file;
}

TEST_F(SampleFilmsTest, FilmsAreMpegSystemStreamsWithPictureAndSound) {
  struct Case {
    fs::path file;
    double min_seconds, max_seconds;
  };
  std::vector<Case> cases = {{disc() / "data1/GAME0.dat", 6, 8.3}, {disc() / "data1/GAME1.dat", 23, 25.5}};
  // Lives until the end of the test, since the cases below hold paths into it.
  testing::TempDir scratch;
  for (const FilmPack& pack : kPacks) {
    const pe::ResourceLibrary library = pe::ResourceLibrary::Open(disc() / pack.file, pack.file);
    for (const pe::ResourceEntry& entry : library.ListResources()) {
      if (entry.type.is_number()) continue;  // the string table
      const std::vector<std::uint8_t> bytes = library.LoadResource(entry);
      // The pack's name goes into the file name because both series have an MPG01; without it one
      // film would overwrite the other.
      const fs::path film = scratch.Write(fs::path(pack.file).stem().string() + entry.name.ToString() + ".mpg",
                                          std::string(bytes.begin(), bytes.end()));
      cases.push_back({film, 2.9, 5.3});
    }
  }
  for (const Case& c : cases) {
    const StreamInfo info = Probe(c.file);
    EXPECT_EQ(info.format, "mpeg") << c.file;
    // The order counts: the picture stream comes first, then the sound.
    EXPECT_EQ(info.codecs, (std::vector<std::string>{"mpeg1video", "mp2"})) << c.file;
    EXPECT_EQ(info.width, 320) << c.file;
    EXPECT_EQ(info.height, 240) << c.file;
    EXPECT_GE(info.seconds, c.min_seconds) << c.file;
    EXPECT_LE(info.seconds, c.max_seconds) << c.file;
  }
}

TEST_F(SampleFilmsTest, EachPackHoldsItsFilmsWithTheirByteCounts) {
  for (const FilmPack& pack : kPacks) {
    const pe::ResourceLibrary library = pe::ResourceLibrary::Open(disc() / pack.file, pack.file);
    std::set<std::string> names;
    for (const pe::ResourceEntry& entry : library.ListResources()) {
      // Passes over type 6 alone, so a resource of any other type fails the check for "MPG" below.
      if (entry.type.is_number() && entry.type.number() == 6) continue;  // the string table
      EXPECT_EQ(Upper(entry.type.ToString()), "MPG") << pack.file;
      names.insert(entry.name.ToString());
      // MPG07 gives 7, and string 7 of the same pack must hold that film's size in bytes as
      // decimal text.
      const int number = std::stoi(entry.name.ToString().substr(3));
      EXPECT_EQ(library.LoadString(static_cast<std::uint32_t>(number)), std::to_string(entry.size))
          << pack.file << " " << entry.name.ToString();
    }
    std::set<std::string> expected;
    for (int n = pack.first; n <= pack.last; ++n) {
      char name[8];
      std::snprintf(name, sizeof name, "MPG%02d", n);
      expected.insert(name);
    }
    std::set<std::string> upper;
    for (const std::string& n : names) upper.insert(Upper(n));
    // Comparing whole sets shows a missing film as well as one too many. Both sides are in
    // capitals, so the case of the names does not matter.
    EXPECT_EQ(upper, expected) << pack.file;
  }
}

TEST_F(SampleFilmsTest, RoomTableListsTwelveSegmentsOneAfterAnother) {
  const std::vector<int> fields = RoomTable();
  // Twelve records of a from-position and a to-position.
  ASSERT_EQ(fields.size(), 24u);
  for (std::size_t k = 0; k < 12; ++k) {
    EXPECT_LT(fields[2 * k], fields[2 * k + 1]) << "record " << k + 1;
    // A from-position falls exactly on the start of a picture, as 40 ms is one picture at 25 a
    // second.
    EXPECT_EQ(fields[2 * k] % 40, 0) << "record " << k + 1;
    if (k > 0) {
      // Field 2 * k - 1 is the to-position of the record before, so the segments neither overlap
      // nor touch.
      EXPECT_LT(fields[2 * k - 1], fields[2 * k]) << "record " << k + 1;
    }
  }
  EXPECT_LT(fields.back(), static_cast<int>(Probe(disc() / "data1/GAME1.dat").seconds * 1000));
}

TEST_F(SampleFilmsTest, SegmentsStartOnTheirRoomAndEndOnTheNext) {
  const std::vector<int> fields = RoomTable();
  ASSERT_EQ(fields.size(), 24u);
  const auto pictures = DecodeLuma(disc() / "data1/GAME1.dat");
  // Rounds down to the picture showing at that time: 1000 to 1039 ms all give picture 25.
  const auto at = [&](int ms) -> const std::vector<std::uint8_t>& {
    return pictures.at(static_cast<std::size_t>(ms / 40));
  };
  // The from-room of each record: forward round the ring, then backward.
  const int from_room[12] = {1, 2, 3, 4, 5, 6, 1, 6, 5, 4, 3, 2};
  // Each record ends in the room where the next one starts, and the last ends in room 1, where the
  // first began.
  const int to_room[12] = {2, 3, 4, 5, 6, 1, 6, 5, 4, 3, 2, 1};
  std::map<int, std::vector<std::uint8_t>> still;  // each room's picture where a record starts
  for (std::size_t k = 0; k < 12; ++k) {
    // The picture before this one is looked up too, so a from-position must be at least 40; 0
    // would ask for picture -1, and at() would throw.
    const auto& start = at(fields[2 * k]);
    // A still: the first picture of the piece and the one at its from-position agree.
    EXPECT_LT(MeanDifference(start, pictures.at(static_cast<std::size_t>(fields[2 * k] / 40 - 1))), 2.0) << k + 1;
    // Every room starts two records, room 1 for example the first and the seventh. The earlier one
    // sets the room's still, and the later one must match it.
    if (!still.count(from_room[k])) still[from_room[k]] = start;
    EXPECT_LT(MeanDifference(start, still[from_room[k]]), 2.0) << "record " << k + 1;
  }
  // Guards the lookups below, where operator[] would quietly add an empty picture for a room
  // without a still.
  ASSERT_EQ(still.size(), 6u);
  for (int a = 1; a <= 6; ++a)
    for (int b = a + 1; b <= 6; ++b) EXPECT_GT(MeanDifference(still[a], still[b]), 4.0) << a << " " << b;
  // A second pass, because the still of a to-room may come from a later record: record 1 ends in
  // room 2, which record 2 is the first to show.
  for (std::size_t k = 0; k < 12; ++k)
    EXPECT_LT(MeanDifference(at(fields[2 * k + 1]), still[to_room[k]]), 2.0) << "record " << k + 1;
}

TEST_F(SampleFilmsTest, AnimationsAreUncompressedAvi) {
  for (const char* file : {"data1/game5.avi", "data1/game6.avi", "data1/game7.avi"}) {
    const StreamInfo info = Probe(disc() / file);
    EXPECT_EQ(info.format, "avi") << file;
    // One stream only, so the animations carry no sound.
    EXPECT_EQ(info.codecs, std::vector<std::string>{"rawvideo"}) << file;
    EXPECT_EQ(info.width, 160) << file;
    EXPECT_EQ(info.height, 120) << file;
    EXPECT_GE(info.seconds, 1.0) << file;
    EXPECT_LE(info.seconds, 2.0) << file;
  }
}

// Made again, a film of every kind comes out byte for byte as the disc holds it.
TEST_F(SampleFilmsTest, MakingAgainGivesTheSameBytes) {
  const auto bytes = [](const std::vector<std::uint8_t>& v) { return std::string(v.begin(), v.end()); };
  art::Lettering lettering(disc());
  // EXPECT_TRUE on the comparison keeps a failure short; EXPECT_EQ would print the contents of
  // both films.
  EXPECT_TRUE(bytes(films::IntroFilm(lettering)) == testing::ReadFile(disc() / "data1/GAME0.dat"));
  EXPECT_TRUE(bytes(films::RoomsFilm(lettering)) == testing::ReadFile(disc() / "data1/GAME1.dat"));
  EXPECT_TRUE(bytes(films::FaceAnimation(films::Mood::kSad)) == testing::ReadFile(disc() / "data1/game6.avi"));
  // This pack holds films 16 to 21 of the second series, and so film 17.
  const pe::ResourceLibrary pack = pe::ResourceLibrary::Open(disc() / "data1/data023.dat", "data023.dat");
  EXPECT_TRUE(films::RewardFilm(2, 17) == pack.LoadResource(pack.RequireResource("mpg", "mpg17")));
}

}  // namespace
}  // namespace varendal::disc
