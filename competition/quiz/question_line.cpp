#include "competition/quiz/question_line.h"

namespace varendal::competition {

std::string_view ShownQuestionText(std::string_view question_text) {
  const std::size_t end = question_text.find('=');
  if (end == std::string_view::npos) return {};
  return question_text.substr(0, end);
}

// The display font has its digits at their ASCII codes, as the text converter writes them.
std::string QuestionLine(std::string_view shown_text, int question_number) {
  std::string line(shown_text);
  line += " : ";
  line += std::to_string(question_number + 1);
  line += 't';
  return line;
}

}  // namespace varendal::competition
