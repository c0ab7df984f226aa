/*
 * Covers tables of numbers kept as text in fields of eight characters, together with their writer.
 * TableText brings line ends to CR LF; NumberTable then reads fields by position or by record,
 * both counted from 1, and TextSlice uses such records as offset and length into a longer text.
 * Positions count the line ends too.
 */
#include <gtest/gtest.h>

#include "content/number_table.h"
#include "content/text_slice.h"
#include "platform/sys/content_error.h"
#include "tools/disc/table_writer.h"

namespace varendal::content {
namespace {

using disc::TableWriter;

// Twelve (offset, length) records such as the rooms film's segment table.
std::string TwelveRecords() {
  TableWriter writer;
  // The values tell which record they came from: record 12 holds 1200 and 1299.
  for (int k = 1; k <= 12; ++k) writer.Record({k * 100, k * 100 + 99});
  return writer.Text();
}

TEST(NumberTableText, EveryLineEndsWithCrLfWhateverTheFileUsed) {
  // A last line without an end gets one, yet empty input stays empty. CR LF is one line end but LF
  // CR is two, so the latter gains an empty line.
  const struct {
    const char* bytes;
    const char* text;
  } cases[] = {
      {"00000001", "00000001\r\n"},
      {"00000001\r\n", "00000001\r\n"},
      {"00000001\n", "00000001\r\n"},
      {"00000001\r", "00000001\r\n"},
      {"a\nb\rc\r\nd", "a\r\nb\r\nc\r\nd\r\n"},
      {"a\n\nb", "a\r\n\r\nb\r\n"},
      {"a\n\r", "a\r\n\r\n"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TableText(c.bytes), c.text) << c.bytes;
}

TEST(NumberTable, SingleLineWithOrWithoutLineEndReadsTheSame) {
  std::string with = TwelveRecords();
  std::string without = with.substr(0, with.size() - 2);
  const NumberTable a("data2\\data001", with);
  const NumberTable b("data2\\data001", without);
  EXPECT_EQ(a.text(), b.text());
  // Twelve records of 16 characters and the CR LF make 194. The two extra characters do not count
  // as a thirteenth record.
  EXPECT_EQ(a.text().size(), 194u);
  EXPECT_EQ(a.RecordCount(16), 12);
  EXPECT_EQ(a.RecordField(16, 12, 2), 1299);
}

TEST(NumberTable, RecordFieldsStartWhereTheirWidthSays) {
  const NumberTable table("t", TwelveRecords());
  // Record 10 of a 16-character table reads its fields at 145 and 153.
  EXPECT_EQ(table.NumberField(145), 1000);
  EXPECT_EQ(table.NumberField(153), 1099);
  // A field starts at (record - 1) * width + (field - 1) * 8 + 1, here 9 * 16 + 1 = 145 for the
  // first and 8 more for the second.
  EXPECT_EQ(table.RecordField(16, 10, 1), 1000);
  EXPECT_EQ(table.RecordField(16, 10, 2), 1099);
  EXPECT_EQ(table.Record(16, 10).fields, (std::vector<int>{1000, 1099}));

  TableWriter nine;
  // The two records hold 1 to 9 and 11 to 19; nine fields of eight characters give the width 72.
  for (int r = 0; r < 2; ++r)
    for (int f = 1; f <= 9; ++f) nine.Field(r * 10 + f);
  const NumberTable questions("data2\\data041", nine.Text());
  EXPECT_EQ(questions.RecordCount(72), 2);
  EXPECT_EQ(questions.Record(72, 2).field(9), 19);
  // Position 97 is the fourth field of the second record.
  EXPECT_EQ(questions.NumberField(72 + 8 * 3 + 1), 14);
}

TEST(NumberTable, PositionsRunOnAcrossLineEndsOfTwoCharacters) {
  // The single LF becomes CR LF, so the second number starts at 8 + 2 + 1 = 11.
  const NumberTable table("t", "00000001\n00000002");
  EXPECT_EQ(table.NumberField(11), 2);
  EXPECT_THROW(table.NumberField(9), sys::ContentError);  // the line end is inside the field
}

TEST(NumberField, AcceptsLeadingZerosOrBlanksOnly) {
  const struct {
    const char* field;
    int value;
  } good[] = {{"00000123", 123}, {"     123", 123}, {"00000000", 0}, {"12345678", 12345678},
              {"     -12", -12}, {"  000042", 42}, {"-0000007", -7}};
  for (const auto& c : good) EXPECT_EQ(NumberTable("t", c.field).NumberField(1), c.value) << c.field;

  // Each entry has eight characters, so it is refused for its content and not its length. A minus
  // sign may follow blanks but not zeros.
  for (const char* bad : {"123     ", "0012 345", "        ", "0000012x", "00-00012", "0x000012", "\t0000012"}) {
    try {
      NumberTable("data2\\data016", bad).NumberField(1);
      ADD_FAILURE() << "read " << bad;
    } catch (const sys::ContentError& error) {
      EXPECT_EQ(error.file(), "data2\\data016");
      EXPECT_NE(error.cause().find("position 1"), std::string::npos) << error.cause();
    }
  }
}

TEST(NumberField, ABadFieldIsQuotedAsOnePrintableLine) {
  try {
    // The text's own CR LF falls inside the eight characters, so the quote has to escape it as
    // well, or the message would break over several lines.
    NumberTable("data2\\data016", std::string("0000\xFF\x01\r\n", 8)).NumberField(1);
    ADD_FAILURE() << "read a broken field";
  } catch (const sys::ContentError& error) {
    EXPECT_NE(error.cause().find("\"0000\\xff\\x01\\r\\n\""), std::string::npos) << error.cause();
  }
}

TEST(NumberField, PositionsOutsideTheTextAreErrors) {
  const NumberTable table("data2\\data016", "00000001");  // 10 characters with its CR LF
  // Positions start at 1. A field at 4 would need characters up to 11, and field 2 of record 1
  // would need them up to 16.
  EXPECT_THROW(table.NumberField(0), sys::ContentError);
  EXPECT_THROW(table.NumberField(4), sys::ContentError);
  EXPECT_THROW(table.RecordField(16, 1, 2), sys::ContentError);
  EXPECT_THROW(NumberTable("t", "").NumberField(1), sys::ContentError);
}

TEST(TextSlice, CutsRecordKOutOfThePackText) {
  TableWriter writer;
  // Offsets count from 0 while records count from 1. Record 3 starts at the g of big and gets 7 of
  // its 50 characters; record 4 starts past the end.
  writer.Record({0, 5}).Record({6, 3}).Record({8, 50}).Record({40, 2}).Record({2, 0});
  const NumberTable table("data2\\data053", writer.Text());
  const std::string text = "hello big world";
  EXPECT_EQ(TextSlice(text, table, 1), "hello");
  EXPECT_EQ(TextSlice(text, table, 2), "big");
  EXPECT_EQ(TextSlice(text, table, 3), "g world");  // runs past the end: only what is there
  EXPECT_EQ(TextSlice(text, table, 4), "");
  EXPECT_EQ(TextSlice(text, table, 5), "");
  EXPECT_THROW(TextSlice(text, table, 6), sys::ContentError);
}

TEST(TableWriter, WritesFieldsThatReadBack) {
  EXPECT_EQ(disc::FormatField(123, TableWriter::Padding::kZeros), "00000123");
  EXPECT_EQ(disc::FormatField(123, TableWriter::Padding::kBlanks), "     123");
  // Negative numbers are padded with blanks even when zeros are asked for.
  EXPECT_EQ(disc::FormatField(-12, TableWriter::Padding::kZeros), "     -12");
  EXPECT_THROW(disc::FormatField(123456789, TableWriter::Padding::kZeros), std::out_of_range);
  TableWriter writer(TableWriter::Padding::kBlanks);
  writer.Record({-5, 99999999, 0});
  const NumberTable table("t", writer.Text());
  EXPECT_EQ(table.Record(24, 1).fields, (std::vector<int>{-5, 99999999, 0}));
  EXPECT_EQ(writer.Text().find('\n'), writer.Text().size() - 1);  // one line
}

}  // namespace
}  // namespace varendal::content
