/*
 * Builds resource names by joining a prefix to a decimal number, zero-padded in some of them
 * through one shared helper. Only the picture names are checked, for sign and length.
 */
#include "content/resource_names.h"


#include "platform/sys/content_error.h"

namespace varendal::content {
namespace {

// The number with at least `digits` digits, leading zeros added.
std::string Padded(int number, std::size_t digits) {
  std::string text = std::to_string(number);
  // Padding only widens: 7 at three digits becomes 007, while 1234 stays whole. A negative number
  // is left alone, since the zeros would land before its minus sign.
  if (number >= 0 && text.size() < digits) text.insert(0, digits - text.size(), '0');
  return text;
}

}  // namespace

std::string PictureName(std::string_view prefix, int number) {
  std::string name = std::string(prefix) + Padded(number, 3);
  // Padded never cuts, so too large a number shows up here as length: "l" with 42 gives the four
  // characters l042, while "l" with 12345 gives six and throws.
  if (number < 0 || name.size() > 5) {
    throw sys::ContentError("", "no picture name for prefix \"" + std::string(prefix) + "\" and number " +
                                    std::to_string(number) + ": names have at most five characters");
  }
  return name;
}

std::string FilmName(int number) { return "mpg" + Padded(number, 2); }
std::string KkName(int number) { return "kk" + std::to_string(number); }
std::string RoomName(int room) { return "ak" + std::to_string(room); }
std::string RoomDifficultyName(int room, int difficulty) { return "ak" + std::to_string(room) + std::to_string(difficulty); }
std::string SquareName(int square) { return "hai" + Padded(square, 2); }
std::string QuestionTextName(int set) { return "DATA0" + std::to_string(set); }
std::string QuestionTableName(int set) { return "data2\\data0" + std::to_string(set); }

}  // namespace varendal::content
