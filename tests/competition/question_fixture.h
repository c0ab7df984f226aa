#pragma once

#include <string>
#include <vector>

#include "competition/quiz/question_set.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/pack_writer.h"
#include "tools/disc/table_writer.h"

namespace varendal::testing {

// A disc folder with one question set of `count` questions, given before the sample disc:
// question k reads "Qk", its answers "Ak1", "Ak2", "Ak3", and its right answer is k % 3 + 1.
// `first_question` replaces question 0's text (before its "=").
class QuestionFixture {
 public:
  explicit QuestionFixture(int set, int count = 12, const std::string& first_question = "Q0") {
    std::string text;
    disc::TableWriter table;
    const auto add = [&text](const std::string& piece) {
      const int offset = static_cast<int>(text.size());
      text += piece;
      return std::vector<int>{offset, static_cast<int>(piece.size())};
    };
    for (int k = 0; k < count; ++k) {
      const std::string n = std::to_string(k);
      const auto q = add((k == 0 ? first_question : "Q" + n) + "=hidden");
      const auto a1 = add("A" + n + "1"), a2 = add("A" + n + "2"), a3 = add("A" + n + "3");
      table.Record({q[0], q[1], a1[0], a1[1], a2[0], a2[1], a3[0], a3[1], k % 3 + 1});
    }
    std::filesystem::create_directories(dir.path() / "data2");
    table.WriteTo(dir.path() / "data2" / competition::QuestionTableName(set).substr(6));
    disc::PackWriter pack;
    pack.AddResource("date", competition::QuestionTextName(set), {text.begin(), text.end()});
    std::filesystem::create_directories(dir.path() / "data1");
    pack.WriteTo(dir.path() / "data1" / "data016.dat");
  }

  const std::filesystem::path& path() const { return dir.path(); }

  TempDir dir;
};

}  // namespace varendal::testing
