#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "games/picture_naming/quiz_items.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/jpeg.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/pack_writer.h"
#include "tools/disc/table_writer.h"

namespace varendal::testing {

// A disc folder with the picture naming quiz's content, to be given before the sample disc:
// the item table, the names in text "data020" of the text pack and both picture packs. Item
// i is named name(i), its picture number is 100 + i, its question picture is 16x12 of
// QuestionColour(i) and its answer picture 8x6 of AnswerColour(i).
// What the packs of a NamingDisc may lack: a question picture, or an answer picture's byte
// count (by item).
struct NamingGaps {
  int question_picture = 0;
  int answer_byte_count = 0;
};

class NamingDisc {
 public:
  static std::string ShortName(int item) {
    std::string name = item < 10 ? "n0" : "n";
    name += std::to_string(item);
    return name;
  }
  static int PictureOf(int item) { return 100 + item; }
  static gfx::Pixel QuestionColour(int item) {
    return gfx::MakePixel(static_cast<std::uint8_t>(2 * item), static_cast<std::uint8_t>(250 - 2 * item), 40);
  }
  static gfx::Pixel AnswerColour(int item) {
    return gfx::MakePixel(230, static_cast<std::uint8_t>(40 + 2 * item), static_cast<std::uint8_t>(220 - 2 * item));
  }
  // Whether a decoded plain picture is near `colour` (JPEG keeps a flat colour to a few steps).
  static bool Near(gfx::Pixel seen, gfx::Pixel colour) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 6; };
    return near(gfx::RedOf(seen), gfx::RedOf(colour)) && near(gfx::GreenOf(seen), gfx::GreenOf(colour)) &&
           near(gfx::BlueOf(seen), gfx::BlueOf(colour));
  }

  explicit NamingDisc(const std::function<std::string(int)>& name = ShortName, NamingGaps gaps = {}) {
    namespace pn = games::picture_naming;
    disc::TableWriter table;
    std::string names;
    disc::PackWriter questions, answers;
    for (int i = 1; i <= pn::kItemCount; ++i) {
      const std::string n = name(i);
      table.Record({static_cast<int>(names.size()), static_cast<int>(n.size()), PictureOf(i)});
      names += n;
      const auto number = static_cast<std::uint32_t>(PictureOf(i));
      std::string s_name = "s";
      s_name += std::to_string(number);
      std::string l_name = "l";
      l_name += std::to_string(number);
      if (i != gaps.question_picture) AddPicture(questions, s_name, number, gfx::Bitmap(16, 12, QuestionColour(i)), true);
      AddPicture(answers, l_name, number, gfx::Bitmap(8, 6, AnswerColour(i)), i != gaps.answer_byte_count);
    }
    table.WriteTo(dir.Write("data2/data019", ""));
    disc::PackWriter text;
    std::vector<std::uint8_t> bytes(names.begin(), names.end());
    bytes.push_back(0);
    text.AddResource("date", pn::kAnswerText, bytes);
    std::filesystem::create_directories(dir / "data1");
    text.WriteTo(dir / "data1" / "data016.dat");
    questions.WriteTo(dir / "data1" / "data006.dat");
    answers.WriteTo(dir / "data1" / "data005.dat");
  }

  const std::filesystem::path& path() const { return dir.path(); }

  TempDir dir;

 private:
  static void AddPicture(disc::PackWriter& pack, const std::string& name, std::uint32_t number,
                         const gfx::Bitmap& picture, bool with_count) {
    const std::vector<std::uint8_t> jpeg = gfx::EncodeJpeg(picture, 95);
    pack.AddResource("jpg", name, jpeg);
    if (with_count) pack.AddString(number, std::to_string(jpeg.size()));
  }
};

}  // namespace varendal::testing
