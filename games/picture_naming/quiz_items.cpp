/*
 * Turns the item table and the name text into checked quiz content. ReadQuizItems validates what
 * the table can show by itself, lengths and picture numbers, and NamingContent then checks each
 * offset against the text. AnswerText cuts a name out on request, so the names are not stored
 * separately.
 */
#include "games/picture_naming/quiz_items.h"

#include <algorithm>
#include <utility>

#include "platform/sys/content_error.h"

namespace varendal::games::picture_naming {
namespace {

[[noreturn]] void BadItem(const std::string& table, int number, const std::string& what) {
  std::string cause = "item ";
  cause += std::to_string(number);
  cause += ": ";
  cause += what;
  throw sys::ContentError(table, cause);
}

// The bytes of the text that (offset, length) names: a negative offset counts from the
// start and a length past the end gives what is there, as every text slice of the disc.
std::string Slice(const std::string& text, const QuizItem& item) {
  // The offset is raised to 0 before the cast, since a negative value would become a huge unsigned
  // one. The start test also keeps substr from throwing. With 10 bytes of text, offset 8 and
  // length 5 give the last 2 bytes.
  const std::size_t start = static_cast<std::size_t>(std::max(item.offset, 0));
  if (item.length <= 0 || start >= text.size()) return {};
  return text.substr(start, static_cast<std::size_t>(item.length));
}

}  // namespace

QuizItems ReadQuizItems(const content::NumberTable& table) {
  const int records = table.RecordCount(kItemRecordWidth);
  // A longer table is accepted, and the records after the 96th are not read.
  if (records < kItemCount) {
    std::string cause = "holds ";
    cause += std::to_string(records);
    cause += " of the 96 items the picture naming quiz needs";
    throw sys::ContentError(table.name(), cause);
  }
  QuizItems items{};
  for (int i = 1; i <= kItemCount; ++i) {
    QuizItem& item = items[static_cast<std::size_t>(i - 1)];
    item.offset = table.RecordField(kItemRecordWidth, i, 1);
    item.length = table.RecordField(kItemRecordWidth, i, 2);
    item.picture = table.RecordField(kItemRecordWidth, i, 3);
    // The offset is not checked here because its limit is the size of the text, which this
    // function does not have.
    if (item.length < 1) {
      std::string what = "the name's length is ";
      what += std::to_string(item.length);
      BadItem(table.name(), i, what);
    }
    if (item.picture < 1 || item.picture > kHighestPicture) {
      std::string what = "picture number ";
      what += std::to_string(item.picture);
      what += " is not 1 to 9999";
      BadItem(table.name(), i, what);
    }
  }
  return items;
}

NamingContent::NamingContent(QuizItems items, std::string answer_text)
    : items_(items), answer_text_(std::move(answer_text)) {
  for (int i = 1; i <= kItemCount; ++i) {
    // With lengths of at least 1, a name is empty only when its offset is at or past the end of
    // the text. A name that starts inside and runs over the end passes, cut short.
    if (!AnswerText(i).empty()) continue;
    std::string what = "no name at offset ";
    what += std::to_string(item(i).offset);
    what += " of text \"";
    what += kAnswerText;
    what += "\" in ";
    what += kTextPack;
    what += " (";
    what += std::to_string(answer_text_.size());
    what += " bytes)";
    BadItem(kItemTable, i, what);
  }
}

std::string NamingContent::AnswerText(int number) const { return Slice(answer_text_, item(number)); }

NamingContent LoadNamingContent(const content::ContentStore& store) {
  QuizItems items = ReadQuizItems(store.LoadNumberTable(kItemTable));
  return NamingContent(items, store.LoadPackText(kTextPack, kAnswerText));
}

}  // namespace varendal::games::picture_naming
