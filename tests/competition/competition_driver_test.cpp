#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/shell/shell_harness.h"

// A whole competition for one player through the driver: a name typed, room 1 played at
// easy and room 2 at medium, and the score table read back against what the log says was
// answered.
namespace varendal::competition {
namespace {

using testing::ProgramRun;

// One player, a name, into the hub.
constexpr const char* kIntoTheHub = "click 74 89\nwait 1200\nclick 390 148\ntype lpl]\nclick 415 326\nwait 100\n";
// The hub's questions button, then the difficulty screen's level and start.
constexpr const char* kQuestions = "click 370 460\nwait 50\n";
constexpr const char* kEasy = "click 411 293\nwait 50\n";
constexpr const char* kMedium = "click 264 291\nwait 50\n";
constexpr const char* kStart = "click 360 358\nwait 1000\n";
// The first and second answer buttons and the skip button, each followed by the question's end.
constexpr const char* kFirstAnswer = "click 607 269\nwait 4100\n";
constexpr const char* kSecondAnswer = "click 607 323\nwait 4100\n";
constexpr const char* kSkip = "click 418 145\nwait 100\n";
constexpr const char* kNextRoom = "click 30 460\nwait 6000\n";
constexpr const char* kHighScore = "click 484 459\nwait 100\n";

struct Counts {
  int answered = 0;
  int correct = 0;
};

// What the log says of each visit to the question screen: answers right (effects 411-415),
// wrong (421-425) and skips (43), between its opening and its closing.
std::vector<Counts> Visits(const std::string& out) {
  std::vector<Counts> visits;
  bool open = false;
  const std::regex right(R"(\d+ effect 41[1-5])"), wrong(R"(\d+ effect 42[1-5])"), skip(R"(\d+ effect 43)");
  for (const std::string& line : ProgramRun::Lines(out)) {
    if (line.find("open TFRM12") != std::string::npos) {
      visits.emplace_back();
      open = true;
    } else if (line.find("close TFRM12") != std::string::npos) {
      open = false;
    } else if (open && std::regex_match(line, right)) {
      ++visits.back().answered;
      ++visits.back().correct;
    } else if (open && (std::regex_match(line, wrong) || std::regex_match(line, skip))) {
      ++visits.back().answered;
    }
  }
  return visits;
}

std::string Caption(const std::string& out, const std::string& label) {
  std::string line_start = "Label ";
  line_start += label;
  line_start += ' ';
  const std::vector<std::string> lines = ProgramRun::Lines(out, line_start);
  if (lines.size() != 1) return "(no line)";
  const std::size_t from = lines[0].find('"');
  return lines[0].substr(from + 1, lines[0].find('"', from + 1) - from - 1);
}

std::string Cell(const Counts& counts) {
  std::string cell = std::to_string(counts.answered);
  cell += '/';
  cell += std::to_string(counts.correct);
  return cell;
}

TEST(CompetitionDriverTest, TwoRoomsAtTwoLevelsAndTheScoreTableAgreesWithTheLog) {
  std::string script = kIntoTheHub;
  script += kQuestions;
  script += kEasy;
  script += kStart;
  for (int k = 0; k < 3; ++k) script += kFirstAnswer;
  script += "key Escape\nwait 300\n";
  script += kNextRoom;
  script += kQuestions;
  script += kMedium;
  script += kStart;
  script += kSecondAnswer;
  script += kSkip;
  script += kSecondAnswer;
  script += "key Escape\nwait 300\n";
  script += kHighScore;
  script += "get l11\nget l22\nget l17\nget l27\nget l12\nget l21\nget l37\nkey Escape\nwait 100\nquit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script);

  const std::vector<Counts> visits = Visits(out);
  ASSERT_EQ(visits.size(), 2u) << out;
  EXPECT_EQ(visits[0].answered, 3) << out;
  EXPECT_EQ(visits[1].answered, 3) << out;
  ASSERT_EQ(ProgramRun::Lines(out, "open TForm2").size(), 1u) << out;
  EXPECT_EQ(Caption(out, "l11"), Cell(visits[0])) << "room 1, easy";
  EXPECT_EQ(Caption(out, "l22"), Cell(visits[1])) << "room 2, medium";
  EXPECT_EQ(Caption(out, "l17"), Cell(visits[0])) << "the easy total";
  EXPECT_EQ(Caption(out, "l27"), Cell(visits[1])) << "the medium total";
  for (const char* untouched : {"l12", "l21", "l37"}) EXPECT_EQ(Caption(out, untouched), "0/0") << untouched;
  EXPECT_EQ(ProgramRun::Lines(out, "close TForm2").size(), 1u) << out;
  EXPECT_TRUE(ProgramRun::Lines(out, " error ").empty()) << out;
}

}  // namespace
}  // namespace varendal::competition
