/*
 * Checks how a question set is cut out of a number table and a pack text, and how its question
 * line is worded. The fixture's tests write both to a temporary folder and load them through the
 * content store, so WriteSet has to come before QuestionSet::Load. The remaining tests build a set
 * straight from table text, or call the naming and wording functions alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "competition/quiz/question_line.h"
#include "competition/quiz/question_set.h"
#include "content/content_store.h"
#include "platform/sys/content_error.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/pack_writer.h"
#include "tools/disc/table_writer.h"

// A room's question set as the question screen reads it: its table's nine fields over its
// pack text, and the question line above the answers.
namespace varendal::competition {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Question 0 "Q0=note" with answers "a0", "bb0", "ccc0" (right: 2); question 1 with no "="
// (right: 3), its answer 3 running past the end of the text.
constexpr std::string_view kPackText = "Q0=notea0bb0ccc0Q1 nothing shownxyz";

// A record holds an offset and a length for the question, the same for its three answers, then the
// right answer's number. Question 0 has {9, 3} for answer 2: characters 9 to 11 of kPackText,
// "bb0". The offsets count from 0 and must move with any change to that text.
disc::TableWriter TwoQuestions() {
  disc::TableWriter table;
  table.Record({0, 7, 7, 2, 9, 3, 12, 4, 2});
  table.Record({16, 16, 32, 1, 33, 1, 34, 50, 3});
  return table;
}

// `make` raises ContentError naming `file`, its cause holding `cause`.
template <typename Make>
void ExpectRefused(Make make, const std::string& file, const std::string& cause) {
  try {
    make();
    ADD_FAILURE() << "not refused: " << cause;
  } catch (const sys::ContentError& error) {
    EXPECT_EQ(error.file(), file) << cause;
    EXPECT_NE(error.cause().find(cause), std::string::npos) << error.cause();
  }
}

class QuestionSetDiscTest : public ::testing::Test {
 protected:
  void WriteSet(int set, const disc::TableWriter& table, bool with_text = true) {
    std::filesystem::create_directories(disc_ / "DATA2");
    table.WriteTo(disc_ / "DATA2" / QuestionTableName(set).substr(6));
    disc::PackWriter pack;
    // The other resource keeps the pack in place when the text is left out, so what is missing
    // then is a resource and not the whole file.
    pack.AddResource("date", "DATA999", Bytes("another set"));
    if (with_text) pack.AddResource("date", QuestionTextName(set), Bytes(kPackText));
    std::filesystem::create_directories(disc_ / "DATA1");
    pack.WriteTo(disc_ / "DATA1" / "DATA016.DAT");
  }

  // The order of these members matters: the disc is built from the folder's path, and the store
  // from the disc and the scratch location.
  testing::TempDir disc_;
  sys::Disc disc{{disc_.path()}};
  content::ScratchLocation scratch;
  content::ContentStore store{disc, scratch};
};

TEST_F(QuestionSetDiscTest, RecordsNameTheQuestionItsAnswersAndTheRightOne) {
  WriteSet(37, TwoQuestions());
  const QuestionSet set = QuestionSet::Load(store, 37);
  ASSERT_EQ(set.count(), 2);
  EXPECT_EQ(set.record(1), (QuestionRecord{{16, 16}, {{{32, 1}, {33, 1}, {34, 50}}}, 3}));
  EXPECT_EQ(set.QuestionText(0), "Q0") << "the part from \"=\" on is never shown";
  EXPECT_EQ(set.QuestionText(1), "") << "a question without \"=\" shows empty";
  EXPECT_EQ(set.Answer(0, 1), "a0");
  EXPECT_EQ(set.Answer(0, 2), "bb0");
  EXPECT_EQ(set.Answer(0, 3), "ccc0");
  // Offset 34 is the last of the 35 characters, so a length of 50 leaves one.
  EXPECT_EQ(set.Answer(1, 3), "z") << "a length past the end yields what is there";
  EXPECT_EQ(set.CorrectAnswer(0), 2);
  EXPECT_EQ(set.CorrectAnswer(1), 3);
  EXPECT_TRUE(set.text_error().empty());
}

TEST_F(QuestionSetDiscTest, AMissingTextLeavesTheQuestionsEmptyAndAMissingTableIsAnError) {
  WriteSet(31, TwoQuestions(), /*with_text=*/false);
  const QuestionSet set = QuestionSet::Load(store, 31);
  ASSERT_EQ(set.count(), 2);
  EXPECT_EQ(set.Answer(0, 2), "");
  EXPECT_EQ(set.QuestionText(0), "");
  EXPECT_EQ(set.CorrectAnswer(1), 3) << "the table still counts";
  EXPECT_NE(set.text_error().find("data1\\data016.dat"), std::string::npos) << set.text_error();

  ExpectRefused([&] { QuestionSet::Load(store, 48); }, "data2\\data048", "");
}

QuestionSet FromText(const std::string& table_text) {
  return QuestionSet(content::NumberTable("data2\\data040", table_text), "text");
}

// The record count is (length div 8) div 9 of the table's whole text, its line end included.
TEST(QuestionSetTest, CountsWholeRecordsAndRefusesMoreThan900) {
  disc::TableWriter table = TwoQuestions();
  // With 26 fields of eight characters and a two-character line end the text is 210 long: 210 div
  // 8 is 26, and 26 div 9 is 2.
  for (int f = 0; f < 8; ++f) table.Field(1);  // eight fields of a third record: not a record
  EXPECT_EQ(FromText(table.Text()).count(), 2);

  disc::TableWriter full;
  for (int r = 0; r < kMaxQuestions; ++r) full.Record({0, 0, 0, 0, 0, 0, 0, 0, 1});
  EXPECT_EQ(FromText(full.Text()).count(), kMaxQuestions);
  full.Record({0, 0, 0, 0, 0, 0, 0, 0, 1});
  ExpectRefused([&] { FromText(full.Text()); }, "data2\\data040", "901");
}

TEST(QuestionSetTest, BadRecordsAreRefusedNamingTheTable) {
  disc::TableWriter wrong_answer;
  wrong_answer.Record({0, 1, 0, 1, 0, 1, 0, 1, 1});
  wrong_answer.Record({0, 1, 0, 1, 0, 1, 0, 1, 4});
  // Seventy-one zeros and an x make 72 characters, nine fields and so one whole record, whose last
  // field is the bad one. Questions are counted from 0, so the second record is question 1.
  const struct {
    std::string text;
    const char* cause;
  } cases[] = {
      {"\r\n", "no question"},
      {std::string(71, '0') + "x\r\n", "not a number"},
      {wrong_answer.Text(), "question 1: correct answer 4"},
  };
  for (const auto& c : cases) ExpectRefused([&] { FromText(c.text); }, "data2\\data040", c.cause);
}

TEST(QuestionSetTest, SetsAreNamedByRoomAndDifficulty) {
  // The three results fit 31 + 3 * (room - 1) + (difficulty - 1): room 5 at difficulty 3 gives 31
  // + 12 + 2 = 45.
  EXPECT_EQ(QuestionSetNumber(1, 1), 31);
  EXPECT_EQ(QuestionSetNumber(5, 3), 45);
  EXPECT_EQ(QuestionSetNumber(6, 3), 48);
  EXPECT_EQ(QuestionTableName(45), "data2\\data045");
  EXPECT_EQ(QuestionTextName(45), "DATA045");
}

TEST(QuestionLineTest, IsTheShownTextAColonTheNumberFromOneAndT) {
  // The line adds one to an index that counts from 0. The text ends at the first "=", and bytes
  // above 0x7F pass through unchanged.
  EXPECT_EQ(QuestionLine(ShownQuestionText("\xC7\xE1 \xD3=hidden"), 0), "\xC7\xE1 \xD3 : 1t");
  EXPECT_EQ(QuestionLine(ShownQuestionText("abc=d=e"), 346), "abc : 347t");
  EXPECT_EQ(QuestionLine(ShownQuestionText("no equals sign"), 9), " : 10t");
  EXPECT_EQ(ShownQuestionText("=starts with it"), "");
}

}  // namespace
}  // namespace varendal::competition
