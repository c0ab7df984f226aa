#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gfx/jpeg.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/pack_writer.h"
#include "tools/disc/table_writer.h"

namespace varendal {
namespace {

namespace fs = std::filesystem;

struct Result {
  int status;
  std::string out;
};

Result Check(const fs::path& disc, const std::string& options = " --no-fallback") {
  std::string command = VARENDAL_CONTENT_TOOL;
  command += " check '";
  command += disc.string();
  command += '\'';
  command += options;
  command += " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  Result result{-1, "\n"};  // every line, the first too, follows a line end
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string Bytes(const std::vector<std::uint8_t>& data) { return {data.begin(), data.end()}; }

// A pack of the 50 puzzle pictures of `side` x `side`, in which picture `bad` is no JPEG.
std::string PuzzlePack(int side, int bad) {
  disc::PackWriter writer;
  const std::vector<std::uint8_t> jpeg = gfx::EncodeJpeg(gfx::Bitmap(side, side, gfx::MakePixel(90, 60, 30)), 50);
  for (int number = 1; number <= 50; ++number) {
    std::string name = number < 10 ? "l00" : "l0";
    name += std::to_string(number);
    std::vector<std::uint8_t> data = jpeg;
    if (number == bad) data.assign(jpeg.size(), 0x55);
    writer.AddResource("jpg", name, data);
    writer.AddString(static_cast<std::uint32_t>(number), std::to_string(data.size()));
  }
  return Bytes(writer.Build());
}

// The dice boards' pack with the second board left out.
std::string BoardPackWithoutSecondBoard() {
  disc::PackWriter writer;
  writer.AddBitmap("h1", gfx::Bitmap(8, 8, gfx::MakePixel(1, 2, 3)));
  return Bytes(writer.Build());
}

// A pack of series 1's first films in which film 1 is no film and the byte count of film 2
// asks for one byte more than it holds.
std::string FilmPackWithBadFilm() {
  disc::PackWriter writer;
  const std::string junk(4000, 'x');
  for (int number = 1; number <= 9; ++number) {
    std::string name = "mpg0";
    name += std::to_string(number);
    writer.AddResource("mpg", name, {junk.begin(), junk.end()});
    writer.AddString(static_cast<std::uint32_t>(number), std::to_string(junk.size() + (number == 2 ? 1 : 0)));
  }
  return Bytes(writer.Build());
}

TEST(DiscCheckTest, TheSampleDiscIsComplete) {
  const Result result = Check(VARENDAL_SAMPLE_DISC_DIR);
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_NE(result.out.find(" files checked, 0 problems\n"), std::string::npos) << result.out;
}

TEST(DiscCheckTest, AnEmptyFolderIsCompleteOnlyWithTheSampleDiscBehindIt) {
  const testing::TempDir empty;
  const Result alone = Check(empty.path());
  EXPECT_EQ(alone.status, 1);
  EXPECT_NE(alone.out.find("data1\\data007.dat: missing\n"), std::string::npos) << alone.out;
  EXPECT_NE(alone.out.find("VARENDAL.HLP: missing\n"), std::string::npos) << alone.out;
  const Result with_fallback = Check(empty.path(), "");
  EXPECT_EQ(with_fallback.status, 0) << with_fallback.out;
}

struct BrokenFile {
  const char* file;         // in the disc folder
  std::string replacement;  // empty: taken away, unless another line of the table replaces it
  const char* line;         // the start of the line that names it
};

const std::vector<BrokenFile>& BrokenFiles() {
  static const std::vector<BrokenFile> files = {
      {"data1/data007.dat", "", "data1\\data007.dat: missing"},
      {"data1/data011.dat", BoardPackWithoutSecondBoard(), "data1\\data011.dat: resource #2/h2: "},
      {"data1/data001.dat", PuzzlePack(100, 7), "data1\\data001.dat: picture jpg/l007: "},
      {"data1/data001.dat", "", "data1\\data001.dat: picture l001 is 100x100, "},
      {"data1/data002.dat", FilmPackWithBadFilm(), "data1\\data002.dat: film mpg01: "},
      {"data1/data002.dat", "", "data1\\data002.dat: string 2 counts 4001 bytes of MPG/MPG02, which holds 4000\n"},
      {"data2/data016", disc::TableWriter().Record({10, 10}).Record({58, 10}).Text(), "data2\\data016: "},
      {"data2/data031", "", "data2\\data031: missing"},
      {"data2/data053", disc::TableWriter().Record({0, 5}).Text(),
       "data2\\data053: holds only 1 of the 38 records of 16 characters the program reads\n"},
      {"data1/game5.avi", "no film at all", "data1\\game5.avi: "},
      {"data1/data2.cur", "no cursor", "data1\\data2.cur: "},
      {"wave/wave97.wav", "RIFF but no wave", "wave\\wave97.wav: "},
      {"read01.ttf", "no font", "read01.ttf: "},
      {"VARENDAL.HLP", "NOT A HELP FILE\r\n", "VARENDAL.HLP: "},
  };
  return files;
}

// A copy of the sample disc with every file of BrokenFiles() broken at once, checked once:
// one run of the checker serves every case. Every other file is a link to the sample
// disc's own (folders linked whole where nothing in them is broken).
class BrokenCopy {
 public:
  BrokenCopy() {
    std::set<fs::path> broken_folders;
    std::set<fs::path> broken;
    for (const BrokenFile& file : BrokenFiles()) {
      broken.insert(file.file);
      broken_folders.insert(fs::path(file.file).parent_path());
    }
    for (const auto& top : fs::directory_iterator(VARENDAL_SAMPLE_DISC_DIR)) {
      const fs::path name = top.path().filename();
      if (broken.count(name)) continue;
      if (!broken_folders.count(name)) {
        fs::create_symlink(top.path(), dir_ / name.string());
        continue;
      }
      fs::create_directories(dir_ / name.string());
      for (const auto& file : fs::directory_iterator(top.path())) {
        const fs::path relative = name / file.path().filename();
        if (!broken.count(relative)) fs::create_symlink(file.path(), dir_ / relative.string());
      }
    }
    for (const BrokenFile& file : BrokenFiles()) {
      if (!file.replacement.empty()) dir_.Write(file.file, file.replacement);
    }
  }
  const fs::path& path() const { return dir_.path(); }

 private:
  testing::TempDir dir_;
};

TEST(DiscCheckTest, ABrokenFileOfEachKindGivesTheLineThatNamesIt) {
  const BrokenCopy disc;
  const Result result = Check(disc.path());
  EXPECT_EQ(result.status, 1) << result.out;
  EXPECT_NE(result.out.find(" files checked, "), std::string::npos) << result.out;
  for (const BrokenFile& broken : BrokenFiles()) {
    EXPECT_NE(result.out.find(std::string("\n") + broken.line), std::string::npos) << broken.line << result.out;
  }
}

}  // namespace
}  // namespace varendal
