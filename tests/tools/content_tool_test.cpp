/*
 * Runs the content tool as a separate process and checks its exit status and what it prints. The
 * fixture writes a small pack and a table into a scratch folder for each test, Tool passes a
 * command line to the shell and collects the output, and files the tool writes are read back and
 * compared.
 */
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/gfx/jpeg.h"
#include "platform/gfx/png_file.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/pack_writer.h"
#include "tools/disc/table_writer.h"

namespace varendal {
namespace {

using testing::ReadFile;
using testing::TempDir;

struct Result {
  int status;
  std::string out;
};

// Runs the tool with the arguments (already quoted), standard error folded into the output.
Result Tool(const std::string& args) {
  // The path of the tool goes in unquoted, so it must hold nothing the shell would split.
  const std::string command = std::string(VARENDAL_CONTENT_TOOL) + " " + args + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  Result result{-1, {}};
  char buffer[4096];
  // Reads to the end before pclose, which waits for the tool: a tool blocked on a full pipe would
  // never finish.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
  const int status = ::pclose(pipe);
  // pclose returns a wait status, not the exit code; a tool ended by a signal gives -1.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string Quote(const std::filesystem::path& path) {
  // Single quotes keep blanks in the path together; the path itself must hold no single quote.
  std::string quoted = "'";
  quoted += path.string();
  quoted += '\'';
  return quoted;
}

class ContentToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx::Bitmap picture(20, 10, gfx::MakePixel(10, 200, 10));
    const std::vector<std::uint8_t> jpeg = gfx::EncodeJpeg(picture, 90);
    disc::PackWriter writer;
    writer.AddResource("jpg", "l007", jpeg);
    jpeg_size_ = jpeg.size();
    // String 7 holds the byte count of picture l007, so the two numbers belong together.
    writer.AddString(7, std::to_string(jpeg_size_));
    // Two literals, because a and the letters after it are hex digits and would be read as part of
    // \xD3.
    const std::string text = std::string("\xC7\xE1\xD3") + "abc";
    writer.AddResource("date", "data053", {text.begin(), text.end()});
    writer.AddBitmap("ak4", gfx::Bitmap(3, 2, gfx::MakePixel(1, 2, 3)));
    pack_ = dir_ / "data016.dat";
    writer.WriteTo(pack_);
    // Each record is a start and a length: bytes 0 to 2, then bytes 3 to 5 of the six in data053.
    table_ = dir_.Write("data053", disc::TableWriter().Record({0, 3}).Record({3, 3}).Text());
  }
  TempDir dir_;
  std::filesystem::path pack_;
  std::filesystem::path table_;
  std::size_t jpeg_size_ = 0;
};

TEST_F(ContentToolTest, ListsAndExtractsResources) {
  const Result list = Tool("list " + Quote(pack_));
  EXPECT_EQ(list.status, 0) << list.out;
  EXPECT_NE(list.out.find("DATA053"), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("L007"), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("#2"), std::string::npos) << list.out;

  EXPECT_EQ(Tool("extract " + Quote(pack_) + " date data053 " + Quote(dir_ / "out")).status, 0);
  EXPECT_EQ(ReadFile(dir_ / "out"), "\xC7\xE1\xD3" "abc");
  EXPECT_EQ(Tool("string " + Quote(pack_) + " 7").out, std::to_string(jpeg_size_) + "\n");
}

TEST_F(ContentToolTest, LoadsPicturesBitmapsFieldsAndSlices) {
  const Result picture = Tool("picture " + Quote(pack_) + " l 7 " + Quote(dir_ / "p.png"));
  EXPECT_EQ(picture.status, 0) << picture.out;
  EXPECT_EQ(picture.out, "20x10\n");
  EXPECT_EQ(gfx::ReadPng(dir_ / "p.png", "p").width(), 20);

  const Result bitmap = Tool("bitmap " + Quote(pack_) + " ak4 " + Quote(dir_ / "b.png"));
  EXPECT_EQ(bitmap.out, "3x2\n");
  EXPECT_EQ(gfx::ReadPng(dir_ / "b.png", "b").at(2, 1), gfx::MakePixel(1, 2, 3));

  // Position 9 is where the second 8-character field begins, the length 3 of the first record.
  EXPECT_EQ(Tool("field " + Quote(table_) + " 9").out, "3\n");
  EXPECT_EQ(Tool("slice " + Quote(table_) + " " + Quote(pack_) + " data053 1").out, "\\xc7\\xe1\\xd3\n");
  EXPECT_EQ(Tool("slice " + Quote(table_) + " " + Quote(pack_) + " data053 2").out, "abc\n");
}

TEST_F(ContentToolTest, ErrorsGoToStandardErrorWithAStatus) {
  const Result missing = Tool("picture " + Quote(pack_) + " l 8 " + Quote(dir_ / "p.png"));
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("l008"), std::string::npos) << missing.out;
  // Two records of 16 characters end at position 32, so 40 lies outside.
  const Result field = Tool("field " + Quote(table_) + " 40");
  EXPECT_EQ(field.status, 1);
  EXPECT_NE(field.out.find("position 40"), std::string::npos) << field.out;
  EXPECT_EQ(Tool("string " + Quote(dir_ / "nope.dat") + " 1").status, 1);
  // Status 2 is for a command line the tool cannot use, here an unknown command and a missing
  // argument; status 1 is for content that cannot be read.
  EXPECT_EQ(Tool("frobnicate").status, 2);
  EXPECT_EQ(Tool("field " + Quote(table_)).status, 2);
}

}  // namespace
}  // namespace varendal
