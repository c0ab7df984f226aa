#include "content/resource_names.h"

#include <cstdio>

#include "platform/sys/content_error.h"

namespace varendal::content {
namespace {

std::string Format(const char* format, int a, int b = 0) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, a, b);
  return buffer;
}

}  // namespace

std::string PictureName(std::string_view prefix, int number) {
  std::string name = std::string(prefix) + Format("%03d", number);
  if (number < 0 || name.size() > 5) {
    throw sys::ContentError("", "no picture name for prefix \"" + std::string(prefix) + "\" and number " +
                                    std::to_string(number) + ": names have at most five characters");
  }
  return name;
}

std::string FilmName(int number) { return Format("mpg%02d", number); }
std::string KkName(int number) { return Format("kk%d", number); }
std::string RoomName(int room) { return Format("ak%d", room); }
std::string RoomDifficultyName(int room, int difficulty) { return Format("ak%d%d", room, difficulty); }
std::string SquareName(int square) { return Format("hai%02d", square); }
std::string QuestionTextName(int set) { return Format("DATA0%d", set); }
std::string QuestionTableName(int set) { return Format("data2\\data0%d", set); }

}  // namespace varendal::content
