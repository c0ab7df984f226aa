#pragma once

#include <string>
#include <string_view>

namespace varendal::competition {

// The text before the first "=" of a question text; empty when it holds none (the part from
// "=" on is never shown).
std::string_view ShownQuestionText(std::string_view question_text);

// The question line: the shown question text (ShownQuestionText, QuestionSet::QuestionText),
// " : ", question_number + 1 in the display font's digits, and the glyph "t".
std::string QuestionLine(std::string_view shown_text, int question_number);

}  // namespace varendal::competition
