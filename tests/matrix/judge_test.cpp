/*
 * Checks the verdicts on matrix runs with hand-written output in place of a real process. Clean
 * puts a test's event lines before kMenuAnswers, giving a run that ended at a working menu. The
 * Judge tests then spoil one part of it, or write the whole output themselves where the menu check
 * is at issue. The last two tests cover Garbled on a constant buffer and SampleCases on a small
 * disc listing.
 */
#include "tests/matrix/checker/judge.h"

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/matrix/checker/matrix_cases.h"

namespace varendal::matrix {
namespace {

// The end of a run that came back to the menu, which answered.
const std::string kMenuAnswers =
    "? matrix menu check\n"
    "900 open TFgame1\n"
    "1400 close TFgame1\n"
    "Image mg1 426 41 56 45 visible \"\" 2 56x45\n"
    "2000 end\n";

// Events go before the menu check, as in a real run; a test changes the other fields afterwards.
CaseOutput Clean(const std::string& events) {
  CaseOutput output;
  output.out = events + kMenuAnswers;
  return output;
}

TEST(Judge, ACleanRunPasses) {
  // The flag beside the file tells whether the run needed it. With false, a run that never names
  // the file can still pass.
  const Verdict v = Judge(Clean("0 open TFfirst\n100 effect 26\n"), {"wave/wave26.wav", false});
  EXPECT_TRUE(v.passed()) << v.detail;
}

TEST(Judge, ASignalOrASanitizerReportIsACrash) {
  CaseOutput killed = Clean("");
  // The low seven bits of a wait status hold the killing signal, so the bare signal number reads
  // as a death by SIGSEGV.
  killed.wait_status = SIGSEGV;  // as waitpid gives a death by signal
  EXPECT_TRUE(Judge(killed, {"wave/wave26.wav", false}).crash);

  CaseOutput reported = Clean("");
  // The wait status stays as Clean left it, so the crash has to be found in the error text.
  reported.err = "==12==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x6020\n";
  const Verdict v = Judge(reported, {"wave/wave26.wav", false});
  EXPECT_TRUE(v.crash);
  EXPECT_NE(v.detail.find("heap-buffer-overflow"), std::string::npos) << v.detail;

  CaseOutput undefined = Clean("");
  undefined.err = "content/pe.cpp:12:5: runtime error: shift exponent 40 is too large\n";
  EXPECT_TRUE(Judge(undefined, {"wave/wave26.wav", false}).crash);
}

TEST(Judge, AKilledRunIsAHang) {
  CaseOutput output;
  output.timed_out = true;
  // The status alone would read as a death by signal, and the output lacks the menu check too. The
  // timeout must win over both.
  output.wait_status = SIGKILL;
  const Verdict v = Judge(output, {"data1/GAME0.dat", false});
  EXPECT_TRUE(v.hang);
  EXPECT_FALSE(v.crash);
  EXPECT_FALSE(v.menu_unusable) << "a hang is told as a hang only";
}

// The program writes names with either separator and in any case.
TEST(Judge, ANeededFileMustBeNamedByAFailure) {
  const struct {
    const char* what;
    std::string events;
    bool passes;
  } cases[] = {
      {"an effect that failed", "100 effect 26 failed: \"wave\\wave26.wav\" not found\n", true},
      {"an error box", "100 error \"WAVE\\Wave26.wav\": cannot decode\n", true},
      {"a plain play line is no naming", "100 effect 26\n", false},
      {"a failure naming nothing", "100 effect 26 failed: cannot decode\n", false},
      {"nothing at all", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clean supplies the menu check, so only the naming of the needed file decides whether a case
    // passes.
    const Verdict v = Judge(Clean(c.events), {"wave/wave26.wav", true});
    EXPECT_EQ(v.passed(), c.passes) << v.detail;
  }
}

TEST(Judge, AnyFailureMustNameTheBrokenFile) {
  const Verdict v = Judge(Clean("100 effect 83 failed: cannot decode: Missing fmt chunk\n"
                                "200 art art\\TFgame1\\out1.png missing\n"
                                "300 art art\\TFgame2\\out1.png failed: bad PNG\n"),
                          {"art/TFgame2/out1.png", false});
  EXPECT_FALSE(v.passed());
  // The leading time is dropped: "100 effect 83 failed: ..." is listed from "effect" on. The third
  // event is absent because art\TFgame2\out1.png is the broken file, only with the other
  // separator.
  EXPECT_EQ(v.wrongly_named, (std::vector<std::string>{"effect 83 failed: cannot decode: Missing fmt chunk",
                                                       "art art\\TFgame1\\out1.png missing"}));
}

TEST(Judge, TheMenuMustOpenEntry1AgainOrNameTheFileThatKeepsItShut) {
  const std::string file = "art/TFgame1/Image1.png";
  CaseOutput stuck;
  // The check starts, but no open line follows it and mg1 is gone. Naming the file before the
  // check does not excuse that.
  stuck.out = "100 error \"art\\TFgame1\\Image1.png\": bad PNG\n? matrix menu check\nnone mg1\n2000 end\n";
  EXPECT_TRUE(Judge(stuck, {file, false}).menu_unusable);

  CaseOutput never_back;
  // Here the run ends without ever reaching the check.
  never_back.out = "100 open TFgame3\n2000 end\n";
  EXPECT_TRUE(Judge(never_back, {file, false}).menu_unusable);

  CaseOutput refused;
  // Entry 1 does not open, but the failure after the check's start names the broken file and mg1
  // is still visible, so this counts as a pass.
  refused.out = "? matrix menu check\n900 art art\\TFgame1\\Image1.png missing\nImage mg1 426 41 56 45 visible \"\" 2 56x45\n";
  EXPECT_TRUE(Judge(refused, {file, true}).passed()) << Judge(refused, {file, true}).detail;
}

TEST(Judge, AScratchFileLeftBehindFails) {
  CaseOutput output = Clean("");
  output.left_files = {"~~~.mpg"};
  const Verdict v = Judge(output, {"data1/GAME0.dat", false});
  EXPECT_TRUE(v.scratch_left);
  EXPECT_EQ(v.detail, "left ~~~.mpg");
}

// The garbling reaches the header and changes about one byte in 64, the same way each time.
TEST(Garbled, FlipsHeaderBytesAndAboutOneIn64Reproducibly) {
  const std::string bytes(64 * 1024, '\x11');
  const std::string garbled = Garbled(bytes, 19);
  EXPECT_EQ(garbled, Garbled(bytes, 19));
  int flipped = 0;
  int in_header = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (garbled[i] == bytes[i]) continue;
    // The cast matters: 0x11 ^ 0xFF is the int 238, while a signed char holding the same bits
    // compares as -18.
    EXPECT_EQ(garbled[i], static_cast<char>(0x11 ^ 0xFF));
    ++flipped;
    if (i < 512) ++in_header;
  }
  EXPECT_GT(in_header, 0);
  // 65536 bytes at one in 64 give 1024 flips; the margin leaves room for the generator's scatter.
  EXPECT_NEAR(flipped, 1024, 150);
}

// Every kind of file of the sample disc appears in the sample in each of the three ways.
TEST(SampleCases, CoverEveryKindInEachWay) {
  const std::vector<std::string> files = {"VARENDAL.HLP",     "read01.ttf",      "read01b.ttf",     "art/TFgame1/out1.png",
                                          "art/TFgame1/out2.png", "art/TFgame2/out1.png", "art/TFgame3/m1.png",
                                          "data1/GAME0.dat",  "data1/data001.dat", "data1/data002.dat", "data1/data003.dat",
                                          "data1/data2.cur",  "data1/data3.cur", "data1/data5.cur", "data1/game5.avi",
                                          "data1/game6.avi",  "data1/game7.avi", "data2/data001",   "data2/data004",
                                          "data2/3.txt",      "wave/wave1.wav",  "wave/wave2.wav",  "wave/wave3.wav"};
  std::set<std::pair<std::string, Breakage>> covered;
  std::set<std::string> art_folders;
  for (const MatrixCase& c : SampleCases(files)) {
    if (c.breakage == Breakage::kNone) continue;
    covered.insert({KindOf(c.file), c.breakage});
    // Cuts the file name off: "art/TFgame1/out2.png" counts for "art/TFgame1".
    if (KindOf(c.file) == "art") art_folders.insert(c.file.substr(0, c.file.rfind('/')));
  }
  for (const char* kind : {"help", "font", "film", "pack", "cursor", "animation", "table", "wave", "art"}) {
    for (Breakage b : {Breakage::kRemoved, Breakage::kTruncated, Breakage::kGarbled}) {
      // Nine kinds in three ways make 27 pairs that must all be present.
      EXPECT_TRUE(covered.count({kind, b})) << kind << " " << BreakageName(b);
    }
  }
  EXPECT_EQ(art_folders, (std::set<std::string>{"art/TFgame1", "art/TFgame2", "art/TFgame3"}));
}

}  // namespace
}  // namespace varendal::matrix
