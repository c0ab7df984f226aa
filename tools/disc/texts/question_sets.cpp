/*
 * Parses question sets written as text blocks and stores each set as one run of glyph codes plus a
 * table of numbers that locates its texts. SetParser opens a block at a question line, adds
 * answers to it, and closes it at a blank line or the end of the file, where the block must be
 * complete. AddQuestionSets reads every set of the folder first, so a malformed source stops it
 * before it adds anything to the pack.
 */
#include "tools/disc/texts/question_sets.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "textentry/display_text.h"
#include "tools/disc/table_writer.h"

namespace varendal::disc {
namespace {

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // For "  ab " the first and last non-blank positions are 2 and 3, so 3 - 2 + 1 = 2 characters
  // are kept. Only blanks are cut, not tabs.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class SetParser {
 public:
  explicit SetParser(std::filesystem::path file) : file_(std::move(file)) {}

  std::vector<QuestionSource> Parse() {
    const std::vector<std::string> lines = LinesOf(file_);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int number = static_cast<int>(i) + 1;
      const std::string& line = lines[i];
      // Comes before the blank-line test, so a comment may stand inside a block without closing
      // it.
      if (!line.empty() && line[0] == '#') continue;
      if (Trimmed(line).empty()) {
        EndBlock(number);
        continue;
      }
      if (!open_) {
        StartBlock(line, number);
      } else {
        AddAnswer(line, number);
      }
    }
    // Closes a block that runs to the end of the file. The number is that of the line after the
    // last.
    EndBlock(static_cast<int>(lines.size()) + 1);
    return std::move(questions_);
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& cause) const {
    throw std::runtime_error(file_.string() + ":" + std::to_string(line) + ": " + cause);
  }

  void StartBlock(const std::string& line, int number) {
    if (line.rfind("? ", 0) != 0) Fail(number, "a question block must start with \"? \"");
    const std::string text = line.substr(2);
    // Splits at the first "=", so the note may contain more of them but the shown part may not: "?
    // 2 = a = b" gives "2" and "a = b". The stored text relies on the same rule.
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) Fail(number, "the question has no \" = \" before its note");
    current_ = QuestionSource{};
    current_.line = number;
    current_.shown = Trimmed(text.substr(0, equals));
    current_.note = Trimmed(text.substr(equals + 1));
    if (current_.shown.empty()) Fail(number, "the question's shown part is empty");
    if (current_.note.empty()) Fail(number, "the question's note is empty");
    answers_ = 0;
    open_ = true;
  }

  void AddAnswer(const std::string& line, int number) {
    const bool right = line.rfind("* ", 0) == 0;
    if (!right && line.rfind("- ", 0) != 0) Fail(number, "an answer must start with \"* \" or \"- \"");
    // Must come before the store below, as it keeps the index into the three-element array within
    // 0 to 2.
    if (answers_ == 3) Fail(number, "a question has exactly three answers");
    const std::string answer = Trimmed(line.substr(2));
    if (answer.empty()) Fail(number, "the answer is empty");
    if (right) {
      if (current_.right != 0) Fail(number, "a second right answer");
      // answers_ still counts only the earlier answers here. If the second answer is marked, it is
      // 1 and right becomes 2; 0 is left to mean that no right answer was seen.
      current_.right = answers_ + 1;
    }
    current_.answers[static_cast<std::size_t>(answers_++)] = answer;
  }

  void EndBlock(int number) {
    if (!open_) return;
    // Further blank lines then return at once, and the next text line has to start a new question.
    open_ = false;
    if (answers_ != 3) Fail(number, "the question of line " + std::to_string(current_.line) + " has " +
                                        std::to_string(answers_) + " answers, not three");
    if (current_.right == 0) Fail(current_.line, "the question has no right answer (\"* \")");
    questions_.push_back(current_);
  }

  std::filesystem::path file_;
  std::vector<QuestionSource> questions_;
  QuestionSource current_;
  int answers_ = 0;
  bool open_ = false;
};

std::string SetFileName(int set) { return "set" + std::to_string(set) + ".txt"; }

}  // namespace

std::filesystem::path QuestionSourceFolder() {
  return std::filesystem::path(VARENDAL_SOURCE_DIR) / "tools" / "disc" / "texts" / "questions";
}

std::vector<QuestionSource> ReadQuestionSet(const std::filesystem::path& file) { return SetParser(file).Parse(); }

std::map<int, std::vector<QuestionSource>> ReadQuestionSets(const std::filesystem::path& folder) {
  std::map<int, std::vector<QuestionSource>> sets;
  for (int set = kFirstQuestionSet; set <= kLastQuestionSet; ++set) {
    const std::filesystem::path file = folder / SetFileName(set);
    // A set without a source file is skipped and gets no entry, so no pack text or table is
    // written for it.
    if (std::filesystem::exists(file)) sets[set] = ReadQuestionSet(file);
  }
  return sets;
}

std::string StoredQuestionText(const QuestionSource& question) {
  return textentry::ToDisplayCodes(question.shown) + "=" + textentry::ToDisplayCodes(question.note);
}

void AddQuestionSets(PackWriter& pack, const std::filesystem::path& folder, const std::filesystem::path& disc) {
  for (const auto& [set, questions] : ReadQuestionSets(folder)) {
    std::string all;
    TableWriter table;
    // Writes offset and length before appending, because the current size of the text is the
    // offset of the new piece.
    const auto add = [&all, &table](const std::string& text) {
      table.Field(static_cast<int>(all.size())).Field(static_cast<int>(text.size()));
      all += text;
    };
    for (const QuestionSource& question : questions) {
      add(StoredQuestionText(question));
      for (const std::string& answer : question.answers) add(textentry::ToDisplayCodes(answer));
      // Completes the nine fields: four texts with two fields each, then this one. If the first
      // question's texts have 10, 3, 4 and 5 codes and answer 2 is right, the record is 0, 10, 10,
      // 3, 13, 4, 17, 5, 2.
      table.Field(question.right);
    }
    all.push_back('\0');
    char number[8];
    // Set numbers have two digits here, so set 31 gives "031", used for both "DATA031" in the pack
    // and "data031" in the folder.
    std::snprintf(number, sizeof number, "0%d", set);
    pack.AddResource("date", std::string("DATA") += number, std::vector<std::uint8_t>(all.begin(), all.end()));
    table.WriteTo(disc / "data2" / (std::string("data") += number));
  }
}

}  // namespace varendal::disc
