/*
 * Turns a question table into records that point into one pack text, and cuts questions and
 * answers out of that text on request. The constructor checks the record count and each correct
 * answer, so a finished set holds at least one question. Load supplies both parts and treats them
 * differently: a table error propagates, while a text error is kept as a message and the set is
 * still built.
 */
#include "competition/quiz/question_set.h"

#include <algorithm>
#include <cstdio>

#include "competition/quiz/question_line.h"
#include "platform/sys/content_error.h"

namespace varendal::competition {
namespace {

// Nine fields of 8 characters.
constexpr int kRecordWidth = 72;

std::string SetName(const char* prefix, int set_number) {
  char name[16];
  std::snprintf(name, sizeof name, "%s%03d", prefix, set_number);
  return name;
}

// Fields count from 1, and a span takes two neighbours: 1 and 2 for the question, 3 to 8 for the
// three answers; field 9 is the correct answer.
TextSpan SpanAt(const content::TableRecord& record, int first_field) {
  return TextSpan{record.field(first_field), record.field(first_field + 1)};
}

}  // namespace

// Room 1 at difficulty 1 gives 3 + 1 + 27 = 31, and room 6 at difficulty 3 gives 18 + 3 + 27 = 48.
int QuestionSetNumber(int room, int difficulty) { return 3 * room + difficulty + 27; }

std::string QuestionTableName(int set_number) { return SetName("data2\\data", set_number); }

std::string QuestionTextName(int set_number) { return SetName("DATA", set_number); }

QuestionSet::QuestionSet(const content::NumberTable& table, std::string pack_text) : pack_text_(std::move(pack_text)) {
  const int count = table.RecordCount(kRecordWidth);
  if (count > kMaxQuestions) {
    throw sys::ContentError(table.name(), "holds " + std::to_string(count) + " questions, more than " +
                                              std::to_string(kMaxQuestions));
  }
  if (count == 0) throw sys::ContentError(table.name(), "holds no question");
  records_.reserve(static_cast<std::size_t>(count));
  for (int k = 1; k <= count; ++k) {
    const content::TableRecord fields = table.Record(kRecordWidth, k);
    QuestionRecord record{SpanAt(fields, 1), {SpanAt(fields, 3), SpanAt(fields, 5), SpanAt(fields, 7)}, fields.field(9)};
    if (record.correct_answer < 1 || record.correct_answer > 3) {
      // Table records count from 1, but the message uses the 0-based number that record() takes.
      throw sys::ContentError(table.name(), "question " + std::to_string(k - 1) + ": correct answer " +
                                                std::to_string(record.correct_answer) + " is not 1, 2 or 3");
    }
    records_.push_back(record);
  }
}

QuestionSet QuestionSet::Load(const content::ContentStore& store, int set_number) {
  const content::NumberTable table = store.LoadNumberTable(QuestionTableName(set_number));
  std::string text;
  std::string text_error;
  try {
    text = store.LoadPackText(kQuestionTextPack, QuestionTextName(set_number));
  } catch (const sys::ContentError& error) {
    text_error = error.what();
  }
  QuestionSet set(table, std::move(text));
  set.text_error_ = std::move(text_error);
  return set;
}

std::string QuestionSet::QuestionText(int r) const { return std::string(ShownQuestionText(Slice(record(r).question))); }

std::string QuestionSet::Answer(int r, int answer) const {
  return Slice(record(r).answers.at(static_cast<std::size_t>(answer - 1)));
}

// The bytes offset+1 .. offset+length of the pack text, 1-based: a length past the end
// yields what is there, a negative offset counts from the start.
std::string QuestionSet::Slice(TextSpan span) const {
  // A negative length must stop here, since as size_t it would become huge and take the whole rest
  // of the text.
  if (span.length <= 0) return {};
  const std::size_t start = static_cast<std::size_t>(std::max(span.offset, 0));
  // substr throws for a start past the end. This test also makes each text empty when the pack
  // text is empty.
  if (start >= pack_text_.size()) return {};
  return pack_text_.substr(start, static_cast<std::size_t>(span.length));
}

}  // namespace varendal::competition
