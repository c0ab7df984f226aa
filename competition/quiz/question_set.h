#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_store.h"
#include "content/number_table.h"

namespace varendal::competition {

// Where one text of a question lies in its set's pack text: `offset` is the 0-based offset of
// its first byte, `length` its byte count.
struct TextSpan {
  int offset = 0;
  int length = 0;
  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// One question of a question table: nine 8-character fields, the question text's offset and
// length, each answer's offset and length, and the number (1 to 3) of the correct answer.
struct QuestionRecord {
  TextSpan question;
  std::array<TextSpan, 3> answers;
  int correct_answer = 1;
  friend bool operator==(const QuestionRecord&, const QuestionRecord&) = default;
};

// The most records a question table may hold: the question pool has room for no more.
inline constexpr int kMaxQuestions = 900;

// The number of question set 31 (room 1, easy) to 48 (room 6, hard).
int QuestionSetNumber(int room, int difficulty);
// "data2\data0NN" and "DATA0NN" for set NN; the texts are of type "date" in kQuestionTextPack.
std::string QuestionTableName(int set_number);
std::string QuestionTextName(int set_number);
inline constexpr const char* kQuestionTextPack = "data1\\data016.dat";

// The questions of one room at one difficulty: the records of the question table and the
// pack text they point into. A table holds (text length div 8) div 9 records; record r
// (from 0) is the nine fields from character r*72+1.
class QuestionSet {
 public:
  // Reads every record of `table` over `pack_text`. Raises ContentError naming the table
  // when a field is not a number, a correct answer is not 1 to 3, or the table holds no
  // record or more than kMaxQuestions.
  QuestionSet(const content::NumberTable& table, std::string pack_text);

  // Set `set_number` from the disc. A missing table raises ContentError; a missing pack
  // text leaves every question and answer empty, and text_error() says why.
  static QuestionSet Load(const content::ContentStore& store, int set_number);

  int count() const { return static_cast<int>(records_.size()); }
  const QuestionRecord& record(int r) const { return records_.at(static_cast<std::size_t>(r)); }

  // The question text of record r as shown: up to its first "=", empty when it holds none.
  std::string QuestionText(int r) const;
  // Answer `answer` (1 to 3) of record r.
  std::string Answer(int r, int answer) const;
  int CorrectAnswer(int r) const { return record(r).correct_answer; }

  // Why the texts are empty (the pack text could not be read); empty when they were read.
  const std::string& text_error() const { return text_error_; }

 private:
  std::string Slice(TextSpan span) const;

  std::vector<QuestionRecord> records_;
  std::string pack_text_;
  std::string text_error_;
};

}  // namespace varendal::competition
