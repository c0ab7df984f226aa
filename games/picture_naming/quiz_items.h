#pragma once

#include <array>
#include <string>

#include "content/content_store.h"
#include "content/number_table.h"

// The picture naming quiz's content: 96 items, each a picture with its Arabic name.
namespace varendal::games::picture_naming {

inline constexpr int kItemCount = 96;

// Record i (from 1) of "data2\data019", three 8-character fields: the 0-based offset of the
// item's name in the pack text, the name's length and the item's picture number.
inline constexpr const char* kItemTable = "data2\\data019";
inline constexpr int kItemRecordWidth = 24;
// The names, one after the other: text "data020" of "data1\data016.dat", in display-font
// glyph codes.
inline constexpr const char* kTextPack = "data1\\data016.dat";
inline constexpr const char* kAnswerText = "data020";
// The question picture "s" + picture number, and the answer picture "l" + the same number
// shown after an answer.
inline constexpr const char* kQuestionPicturePack = "data1\\data006.dat";
inline constexpr const char* kQuestionPicturePrefix = "s";
inline constexpr const char* kAnswerPicturePack = "data1\\data005.dat";
inline constexpr const char* kAnswerPicturePrefix = "l";
// A picture's resource name has at most five characters: the prefix and four digits.
inline constexpr int kHighestPicture = 9999;

struct QuizItem {
  int offset = 0;
  int length = 0;
  int picture = 0;
};

// Item i at index i - 1.
using QuizItems = std::array<QuizItem, kItemCount>;

// The 96 records of the item table. A table of fewer records, a field that is not a number,
// a length below 1 or a picture number outside 1 to 9999 raises ContentError naming the
// table (and the item).
QuizItems ReadQuizItems(const content::NumberTable& table);

// The items and their names, read once when the quiz screen is created and kept with it.
class NamingContent {
 public:
  // Raises ContentError naming the item table when an item's name lies outside the text
  // (so a short text shows when the screen opens, not in the middle of the quiz).
  NamingContent(QuizItems items, std::string answer_text);

  const QuizItem& item(int number) const { return items_.at(static_cast<std::size_t>(number - 1)); }
  // The name of item 1 to 96: `length` bytes after `offset` of the text; a length running
  // past the end of the text gives what is there.
  std::string AnswerText(int number) const;
  int Picture(int number) const { return item(number).picture; }

 private:
  QuizItems items_;
  std::string answer_text_;
};

// Reads "data2\data019" and text "data020" through the store; a missing file or text, or a
// short or bad table, raises ContentError naming it.
NamingContent LoadNamingContent(const content::ContentStore& store);

}  // namespace varendal::games::picture_naming
