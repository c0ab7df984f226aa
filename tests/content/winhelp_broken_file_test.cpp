/*
 * Starts from help files that the writer makes correctly, spoils some part and expects
 * ReadWinHelpTopic to refuse the result when asked for cs01. Damage to an internal file such as
 * |TOPIC is done on the map of named files before FileSystem packs them, so the container around
 * it stays sound. Damage to the container's directory is done on the finished bytes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "content/winhelp/help_topic.h"
#include "platform/sys/content_error.h"
#include "tests/content/winhelp_writer.h"

namespace varendal::content::winhelp {
namespace {

namespace writer = testing::winhelp;
using namespace std::string_literals;
using Files = std::map<std::string, std::string>;

// Both texts contain "the" and the second also "help", the two words that the phrase-compressed
// cases replace by numbers.
std::vector<writer::Topic> Topics() {
  return {{"cs01", "one", {"the first topic's text"}}, {"cs02", "two", {"the help of the second"}}};
}

// The callback edits the internal files in place. Packing comes afterwards and lays them out anew,
// so a file may change its length without upsetting the offsets of the others.
std::string Packed(const std::function<void(Files&)>& breaks, const writer::Options& options = {}) {
  Files files = writer::InternalFiles(Topics(), options);
  breaks(files);
  return writer::FileSystem(files);
}

// The first member of a paragraph is its record type: the cases use 0x20 for text and 0x23 for
// tables.
std::string WithParagraph(const writer::Paragraph& paragraph) {
  return writer::HelpFile({{"cs01", "one", {paragraph}}});
}

// Reads the directory's offset, low byte first. The casts keep a byte of 0x80 or more from turning
// negative where char is signed. Two bytes are enough while the directory starts below 65536.
std::size_t DirectoryAt(const std::string& file) {
  return static_cast<std::size_t>(static_cast<unsigned char>(file[4]) | static_cast<unsigned char>(file[5]) << 8);
}

// Writes the low byte first over existing bytes, so nothing behind the spot moves. Both at and at
// + 1 must lie inside the string.
void Put16At(std::string& s, std::size_t at, std::uint16_t v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>(v >> 8);
}

// Every broken file is a ContentError that names the file and says what is wrong, and the
// reader neither crashes nor loops on it.
TEST(WinHelpBrokenFile, EachGivesItsMessage) {
  writer::Options phrases;
  phrases.phrases = {"the", "help"};
  writer::Options lz77;
  lz77.lz77 = true;
  writer::Options hall = phrases;
  // Copied from phrases so that Hall compression works on the same two words; minor version 33 is
  // that of WinHelp 4.0.
  hall.hall = true;
  hall.minor = 33;
  writer::Options hall_lz77 = hall;
  hall_lz77.lz77 = true;
  const std::string good = writer::HelpFile(Topics());
  // The last member is a part of the expected message, which shows that the reader failed for the
  // intended reason. Bytes that take several statements are built by a lambda called on the spot.
  const struct {
    const char* name;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"truncated header", good.substr(0, 6), "ends after 6 bytes"},
      {"truncated", good.substr(0, good.size() / 2), "lies outside the file"},
      {"directory page number", [&] {
         std::string b = good;
         const std::size_t directory = DirectoryAt(b);
         // Nine bytes of file header come before the tree, and the root page number is 26 bytes
         // into the tree's own header. Page 5 cannot exist in a tree of one page.
         Put16At(b, directory + 9 + 26, 5);  // its root page
         return b;
       }(), "page number 5 is not one of its 1 pages"},
      {"directory magic", [&] {
         std::string b = good;
         const std::size_t directory = DirectoryAt(b);
         // The first byte after those nine belongs to the tree's magic.
         b[directory + 9] = 'x';
         return b;
       }(), "the directory: not a B+ tree"},
      {"no |TOPIC", Packed([](Files& f) { f.erase("|TOPIC"); }), "no internal file |TOPIC"},
      {"WinHelp 3.0", Packed([](Files& f) { f["|SYSTEM"] = writer::SystemFile(15, 0, "t"); }),
       "version 1.15 is not a WinHelp 3.1 or 4.0 file"},
      {"unknown flags", Packed([](Files& f) { f["|SYSTEM"] = writer::SystemFile(21, 6, "t"); }),
       "unknown compression flags 6"},
      {"first record out of its block", Packed([](Files& f) { f["|TOPIC"][4] = 2; }),
       "lies outside the data of its block"},
      {"record sizes", Packed([](Files& f) { f["|TOPIC"][12 + 3] = 0x70; }), "its sizes do not fit"},
      {"chain backwards", Packed([](Files& f) {
         std::string& t = f["|TOPIC"];
         // The block header takes 12 bytes, so the first record is at 12 and its next field at 12
         // + 12. A reader that simply followed the 12 written there would never finish.
         t.replace(12 + 12, 4, std::string("\x0C\0\0\0", 4));  // the first record's next is itself
       }), "does not run forward"},
      {"LZ77 past its block", Packed([](Files& f) {
         std::string& t = f["|TOPIC"];
         t.resize(12);
         // These groups of 17 bytes take 3400 bytes but unpack to more than the 16384 a block may
         // hold.
         for (int i = 0; i < 200; ++i) t += std::string("\xFF\x00\xF0\x00\xF0\x00\xF0\x00\xF0\x00\xF0\x00\xF0\x00\xF0\x00\xF0", 17);
         t[12 + 1] = 'a';
         // A zero flag byte marks literals, which gives the copies after them some output to reach
         // back to.
         t.insert(12, std::string("\x00" "abcd", 5));
       }, lz77), "runs past 16384 bytes"},
      {"LZ77 before its start", Packed([](Files& f) { f["|TOPIC"].replace(12, 3, std::string("\x01\x05\x00", 3)); }, lz77),
       "reaches 6 bytes back from byte 0"},
      {"phrase past the table", Packed([](Files& f) { f["|Phrases"] = writer::PhrasesFile({"the"}); }, phrases),
       "phrase 1 is past the 1 phrases"},
      {"phrases without a table", Packed([](Files& f) { f.erase("|Phrases"); }, phrases), "has no |Phrases"},
      {"Hall phrase past the table", Packed([](Files& f) {
         // Index and image are remade together for one phrase, so they agree with each other. What
         // no longer fits is the topic text, which still names phrase 1, counted from 0.
         std::tie(f["|PhrIndex"], f["|PhrImage"]) = writer::HallFiles({"the"}, 2, false);
       }, hall), "phrase 1 is past the 1 phrases of |PhrIndex"},
      {"Hall without |PhrImage", Packed([](Files& f) { f.erase("|PhrImage"); }, hall), "no internal file |PhrImage"},
      {"Hall lengths run out", Packed([](Files& f) { f["|PhrIndex"].resize(28); }, hall),
       "|PhrIndex: its stream of phrase lengths runs out"},
      {"Hall lengths past the text", Packed([](Files& f) { writer::Set32(f["|PhrIndex"], 4, 20); }, hall),
       "phrase 2 runs past the 7 bytes of |PhrImage"},
      {"Hall image of another size", Packed([](Files& f) { f["|PhrImage"] += 'x'; }, hall),
       "|PhrImage is 8 bytes, not the 7 |PhrIndex claims"},
      {"Hall image decompressing to another size", Packed([](Files& f) {
         // "the" and "help" make 7 bytes. The wrong claim of 9 shows once the image has been
         // unpacked.
         writer::Set32(f["|PhrIndex"], 12, 9);
       }, hall_lz77), "|PhrImage: its text is 7 bytes, not the 9 |PhrIndex claims"},
      {"Hall text past what its record claims", [&] {
         // The title has 26 characters once its phrases are expanded, more than the 20 claimed
         // below.
         Files f = writer::InternalFiles({{"cs01", "the help the help the help", {"x"}}}, hall);
         writer::Set32(f["|TOPIC"], 12 + 4, 20);  // the header record's decompressed size
         return writer::FileSystem(f);
       }(), "its text expands past the 20 bytes it claims"},
      {"unknown formatting command", WithParagraph({0x20, writer::ParagraphInfo() + "\x8D\xFF"s, "x\0\0"s}),
       "its layout: an unknown formatting command 0x8D"},
      {"font number past the layout", WithParagraph({0x20, writer::ParagraphInfo() + "\x80\x01"s, "x\0"s}),
       "its layout: ends after"},
      {"picture past the layout",
       WithParagraph({0x20, writer::ParagraphInfo() + "\x86\x03"s + writer::CompressedULong(1000) + "\xFF", "x\0\0"s}),
       "its layout: ends after"},
      {"negative tab stops",
       WithParagraph({0x20, writer::ParagraphInfo(0x0200, writer::CompressedShort(-5)) + "\xFF", "x\0"s}),
       "a negative count of tab stops"},
      {"macro shorter than its header", WithParagraph({0x20, writer::ParagraphInfo() + "\xC8\x02\x00\xFF"s, "x\0\0"s}),
       "a macro's length 2 is shorter"},
      {"cell past the columns", WithParagraph({0x23, writer::TableLayout(1, {{3, "\x82\xFF"}}), "a\0\0"s}),
       "a cell in column 3 of a table of 1 columns"},
      {"table without its end", [&] {
         std::string layout = writer::TableLayout(1, {{0, "\x82\xFF"}});
         // Takes off the last two bytes, so the layout runs out before the table is closed.
         layout.resize(layout.size() - 2);
         return WithParagraph({0x23, layout, "a\0\0"s});
       }(), "its layout: ends after"},
      {"phrase offsets", Packed([](Files& f) { Put16At(f["|Phrases"], 10, 0x7000); }, phrases),
       "lies outside the phrase text"},
      {"context string not in the file", Packed([](Files& f) {
         // The topics stay as they were; the table that leads from a context string to an offset
         // now knows cs07 alone.
         f["|CONTEXT"] = writer::ContextFile({{"cs07", 0}});
       }), "no topic cs01: the file has no such context string"},
      {"context before the first topic", Packed([](Files& f) {
         f["|TOPIC"] = writer::TopicFile(writer::TopicRecords({{"x", "", {}}}, {}), {});
         f["|CONTEXT"] = writer::ContextFile({{"cs01", 0}});
         // Byte 20 of a record is its type. With the sole header turned into a paragraph, no topic
         // starts at or before offset 0.
         f["|TOPIC"][12 + 20] = 0x20;  // the one header now a paragraph
       }), "its offset lies before the first topic"},
  };
  for (const auto& c : cases) {
    try {
      const HelpTopic topic = ReadWinHelpTopic(c.bytes, "VARENDAL.HLP", "cs01");
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.name << ": read \"" << topic.title << "\"";
    } catch (const sys::ContentError& error) {
      EXPECT_EQ(error.file(), "VARENDAL.HLP") << c.name;
      EXPECT_NE(error.cause().find(c.says), std::string::npos) << c.name << ": " << error.cause();
    }
  }
}

TEST(WinHelpBrokenFile, AChainOfLeavesThatLoopsEnds) {
  Files files = writer::InternalFiles(Topics());
  // The extra names, with the 2 given to FileSystem, spread the directory over at least three
  // leaves.
  for (int i = 0; i < 4; ++i) files["|x" + std::to_string(i)] = "x";
  std::string file = writer::FileSystem(files, 2);
  const std::size_t directory = DirectoryAt(file);
  // The third leaf's next leaf is the first again.
  Put16At(file, directory + 9 + 38 + 2 * 1024 + 6, 0);
  try {
    ReadWinHelpTopic(file, "VARENDAL.HLP", "cs01");
    ADD_FAILURE() << "read a looping directory";
  } catch (const sys::ContentError& error) {
    EXPECT_NE(error.cause().find("loops"), std::string::npos) << error.cause();
  }
}

}  // namespace
}  // namespace varendal::content::winhelp
