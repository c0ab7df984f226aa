#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "games/cipher_phrase/cipher_tables.h"
#include "games/cipher_phrase/game3_layout.h"
#include "games/cipher_phrase/game3b_layout.h"
#include "games/cipher_phrase/phrase.h"
#include "games/frame/picture_pool.h"
#include "platform/sys/disc.h"
#include "platform/sys/escaped_bytes.h"
#include "platform/sys/random_source.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/driver_commands.h"
#include "tests/support/refused_entry.h"

// The cipher phrase puzzle played from the menu through the headless driver, with the
// phrases, the key map and the layout read from the sample disc.
namespace varendal::games::cipher_phrase {
namespace {

using testing::ProgramRun;

constexpr gfx::Point kMenuEntry{331, 261};  // entry 3's picture on the menu
// The keyboard window is centred; a dialog's frame is 3 pixels and its title bar 19.
constexpr int kWindowWidth = keyboard_layout::kClientWidth + 6;
constexpr int kWindowHeight = keyboard_layout::kClientHeight + 6 + 19;
constexpr gfx::Point kWindow{(640 - kWindowWidth) / 2, (480 - kWindowHeight) / 2};
// The window is dragged down by its title bar so that four lines of cells stay free.
constexpr int kWindowDrop = 118;

// A driver script, line by line.
class Script {
 public:
  Script& Line(std::string_view command) {
    text_ += command;
    text_ += '\n';
    return *this;
  }
  Script& At(std::string_view command, gfx::Point p) {
    text_ += command;
    text_ += ' ';
    text_ += std::to_string(p.x);
    text_ += ' ';
    text_ += std::to_string(p.y);
    text_ += '\n';
    return *this;
  }
  Script& Click(gfx::Point p) { return At("click", p); }
  Script& Wait(int ms) {
    text_ += "wait ";
    text_ += std::to_string(ms);
    text_ += '\n';
    return *this;
  }
  Script& Get(std::string_view control) {
    text_ += "get ";
    text_ += control;
    text_ += '\n';
    return *this;
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

// The first line after the time, from the first that starts with `start`.
std::vector<std::string> EventsFrom(const std::string& out, const std::string& start) {
  std::vector<std::string> events;
  for (const std::string& line : ProgramRun::Lines(out)) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    const std::string event = line.substr(blank + 1);
    if (events.empty() && event.rfind(start, 0) != 0) continue;
    events.push_back(event);
  }
  return events;
}

// What the test knows of the phrase the program will draw: read from the sample disc.
struct Plan {
  std::uint64_t seed = 0;
  int k = 0;
  Phrase phrase;
  std::vector<int> firsts;  // the first position of each distinct letter
};

class Game3DriverTest : public ::testing::Test {
 protected:
  // A seed whose first draw is a phrase of the disc with at least `letters` different
  // letters on at most `lines` lines (the disc may hold fewer phrases than the pool).
  Plan PlanFor(int letters, int lines) {
    const int count = store_.LoadNumberTable(kPhraseTable).RecordCount(16);
    for (std::uint64_t seed = 1; seed < 100000; ++seed) {
      sys::RandomSource random(seed);
      PicturePool pool(kPhraseCount);
      Plan plan{seed, pool.Draw(random), {}, {}};
      if (plan.k > count) continue;
      plan.phrase = ParsePhrase(texts_.Phrase(plan.k));
      std::set<char> seen;
      for (int i = 0; i < plan.phrase.length(); ++i) {
        const char c = plan.phrase.letters[static_cast<std::size_t>(i)];
        if (!ShownAsIs(static_cast<Code>(c)) && seen.insert(c).second) plan.firsts.push_back(i);
      }
      if (static_cast<int>(plan.firsts.size()) >= letters && LayOut(plan.phrase.word_lengths).back().line < lines) return plan;
    }
    throw std::runtime_error("no phrase of the disc fits the test");
  }
  Code LetterAt(const Plan& plan, int position) const {
    return static_cast<Code>(plan.phrase.letters[static_cast<std::size_t>(position)]);
  }
  gfx::Point SymbolCell(const Plan& plan, int position) const {
    const CellPlace place = LayOut(plan.phrase.word_lengths)[static_cast<std::size_t>(position)];
    return {place.left + 12, place.symbol_top() + 12};
  }
  // The key of the keyboard window that types a letter, where it lies after the drag.
  gfx::Point WindowKey(Code letter) const {
    for (const keyboard_layout::Key& key : keyboard_layout::kKeys) {
      if (keys_[static_cast<std::size_t>(key.code)] != letter) continue;
      return {kWindow.x + 3 + key.at.x + 10, kWindow.y + kWindowDrop + 3 + 19 + key.at.y + 9};
    }
    throw std::runtime_error("no key of the window types the letter");
  }
  // The character typed on the keyboard for a letter, lower case for a letter key.
  char Typed(Code letter) const {
    for (int c = 1; c <= kKeyMapSize; ++c) {
      if (keys_[static_cast<std::size_t>(c)] == letter) return static_cast<char>(c);
    }
    throw std::runtime_error("no key types the letter");
  }
  // Seeds the random source so that entry 3 of the menu draws the plan's phrase, and opens it.
  static Script Start(const Plan& plan) {
    Script script;
    std::string seed = "seed ";
    seed += std::to_string(plan.seed);
    script.Line(seed).Click(kMenuEntry).Wait(1200);
    return script;
  }

  sys::Disc disc_{{VARENDAL_SAMPLE_DISC_DIR}};
  content::ScratchLocation scratch_;
  content::ContentStore store_{disc_, scratch_};
  PhraseTexts texts_ = LoadPhraseTexts(store_);
  KeyMap keys_ = LoadKeyMap(store_);
};

TEST_F(Game3DriverTest, AWholePhraseTypedOnTheKeyboardWindowFromTheMenuAndBack) {
  const Plan plan = PlanFor(2, 4);
  Script script = Start(plan);
  script.Click(Middle(layout::kKeyboardButton)).Wait(50);
  const gfx::Point title{kWindow.x + 60, kWindow.y + 10};
  script.At("down", title).At("move", {title.x, title.y + kWindowDrop}).At("up", {title.x, title.y + kWindowDrop});
  for (const int position : plan.firsts) {
    script.Click(SymbolCell(plan, position)).Wait(20);
    script.Click(WindowKey(LetterAt(plan, position))).Wait(20);
  }
  // The result box closed, then the keyboard window, which lies on top, for the puzzle's
  // cells; the window opened again to be closed with the screen.
  script.Line("key Escape").Wait(50).Line("key Escape").Wait(50);
  for (int i = 0; i < plan.phrase.length(); ++i) {
    std::string cell = "a";
    cell += std::to_string(i + 1);
    script.Get(cell);
  }
  script.Click(Middle(layout::kKeyboardButton)).Wait(50);
  script.Click(Middle(layout::kExitButtons)).Wait(100).Get("mg1").Line("quit");
  ProgramRun run;
  const std::string out = run.MenuDrive(script.text());

  ASSERT_EQ(ProgramRun::Count(out, "open TFgame3"), 1u) << out;
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
  EXPECT_EQ(ProgramRun::Count(out, "effect 3"), 2u) << "the keyboard button twice; the first puzzle is silent";
  EXPECT_EQ(ProgramRun::Count(out, "open Tfgame3b"), 2u);
  EXPECT_EQ(ProgramRun::Count(out, "effect 61"), plan.firsts.size());
  EXPECT_EQ(ProgramRun::Count(out, "effect 62"), plan.firsts.size());
  EXPECT_EQ(ProgramRun::Count(out, "effect 55"), 0u);
  std::string message = "message3 ";
  message += std::to_string(plan.k);
  message += " 13";
  const std::vector<std::string> end = EventsFrom(out, "beep");
  ASSERT_GE(end.size(), 3u) << out;
  EXPECT_GE(std::stoi(end[1].substr(7)), 6) << "a success effect after the beep: " << end[1];
  EXPECT_LE(std::stoi(end[1].substr(7)), 15) << end[1];
  EXPECT_EQ(end[2], message);
  // Every answer cell shows its letter.
  const auto cells = ProgramRun::Lines(out, "Label a");
  ASSERT_EQ(cells.size(), static_cast<std::size_t>(plan.phrase.length()));
  for (int i = 0; i < plan.phrase.length(); ++i) {
    std::string shown = " visible \"";
    shown += sys::EscapeBytes(std::string(1, static_cast<char>(LetterAt(plan, i))));
    shown += "\"";
    EXPECT_NE(cells[static_cast<std::size_t>(i)].find(shown), std::string::npos) << cells[static_cast<std::size_t>(i)];
  }
  // Leaving closes the keyboard window first.
  const std::vector<std::string> all = EventsFrom(out, "");
  const auto exit = std::find(all.begin(), all.end(), "effect 1");
  ASSERT_TRUE(exit != all.end() && exit != all.begin() && exit + 1 != all.end()) << out;
  EXPECT_EQ(*(exit - 1), "close Tfgame3b");
  EXPECT_EQ(*(exit + 1), "close TFgame3");
  EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top again";
}

// Ten hints spend the points, then the rest typed on the keyboard ends in the lowest band.
TEST_F(Game3DriverTest, HintsSpendThePointsAndTypingFinishesThePhrase) {
  const Plan plan = PlanFor(11, 5);
  Script script = Start(plan);
  const gfx::Point hint = Middle(layout::kHintButton);
  script.Click(hint).Wait(10).Get("Label7").Click(hint).Wait(10).Get("Label7");
  for (int i = 2; i < 11; ++i) script.Click(hint).Wait(10);
  script.Get("Label7");
  // The hints gave the first ten letters in phrase order.
  for (std::size_t i = 10; i < plan.firsts.size(); ++i) {
    const int position = plan.firsts[i];
    script.Click(SymbolCell(plan, position)).Wait(20);
    const char c = Typed(LetterAt(plan, position));
    std::string type = "type ";
    type += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    script.Line(type).Wait(20);
  }
  script.Line("key Escape").Wait(50).Line("quit");
  ProgramRun run;
  const std::string out = run.MenuDrive(script.text());

  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
  const auto scores = ProgramRun::Lines(out, "Label Label7 ");
  ASSERT_EQ(scores.size(), 3u) << out;
  EXPECT_NE(scores[0].find("\"90\""), std::string::npos) << scores[0];
  EXPECT_NE(scores[1].find("\"80\""), std::string::npos) << "two hints cost 20 points: " << scores[1];
  EXPECT_NE(scores[2].find("\"0\""), std::string::npos) << scores[2];
  EXPECT_EQ(ProgramRun::Count(out, "effect 90"), 10u) << "the eleventh hint, at 0 points, plays nothing";
  EXPECT_EQ(ProgramRun::Count(out, "effect 62"), plan.firsts.size() - 10);
  std::string message = "message3 ";
  message += std::to_string(plan.k);
  message += " 15";
  EXPECT_EQ(ProgramRun::Count(out, message), 1u) << out;
  EXPECT_EQ(ProgramRun::Count(out, "beep"), 1u);
}

TEST_F(Game3DriverTest, TheClockWarnsAtTenAndAtOneAndEndsWithMessageSeven) {
  const Plan plan = PlanFor(2, 5);
  ProgramRun run;
  const std::string out = run.MenuDrive(Start(plan).Wait(302000).Line("key Escape").Wait(50).Line("quit").text());
  const auto opened = ProgramRun::TimesOf(out, "open TFgame3");
  const auto four = ProgramRun::TimesOf(out, "effect 4");
  const auto five = ProgramRun::TimesOf(out, "effect 5");
  std::string message = "message3 ";
  message += std::to_string(plan.k);
  message += " 7";
  const auto shown = ProgramRun::TimesOf(out, message);
  ASSERT_EQ(opened.size(), 1u) << out;
  ASSERT_EQ(four.size(), 1u) << out;
  ASSERT_EQ(five.size(), 1u) << out;
  ASSERT_EQ(shown.size(), 1u) << out;
  // The clock starts at the first tick, 10 ms after the screen opens: 291 s to 10 left.
  EXPECT_EQ(four[0] - opened[0], 10 + 291000);
  EXPECT_EQ(five[0] - four[0], 9000);
  EXPECT_EQ(shown[0] - five[0], 1000);
  const std::vector<std::string> end = EventsFrom(out, "effect 5");
  ASSERT_GE(end.size(), 3u);
  EXPECT_GE(std::stoi(end[1].substr(7)), 16) << "a failure effect before the message: " << end[1];
  EXPECT_LE(std::stoi(end[1].substr(7)), 25) << end[1];
  EXPECT_EQ(end[2], message);
}

// The key map is read when the screen is made: the screen does not open and the menu goes
// on. The symbols are read at every new puzzle: the screen stays and can be left.
TEST_F(Game3DriverTest, ABrokenTableIsReportedByNameAndTheProgramGoesOn) {
  {
    testing::TempDir broken;
    broken.Write("data2/data018", "00000001\r\n");
    ProgramRun run;
    const std::string out = run.MenuDrive(testing::EntryTwiceThroughErrorBoxes(kMenuEntry), {"--disc", broken.path().string()});
    testing::ExpectEntryRefused(out, "data2\\data018", "TFgame3");
  }
  {
    testing::TempDir broken;
    broken.Write("data2/data017", "00000001000000020000000300000004\r\n");
    ProgramRun run;
    Script script;
    script.Click(kMenuEntry).Wait(1200).Line("key Return").Wait(100).Click(Middle(layout::kExitButtons)).Wait(100);
    script.Get("mg1").Line("quit");
    const std::string out = run.MenuDrive(script.text(), {"--disc", broken.path().string()});
    const auto errors = ProgramRun::Lines(out, "error ");
    ASSERT_EQ(errors.size(), 1u) << out;
    EXPECT_NE(errors[0].find("data2\\data017"), std::string::npos) << errors[0];
    EXPECT_EQ(ProgramRun::Count(out, "close TFgame3"), 1u) << "the screen is left by its exit";
    EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u);
  }
}

}  // namespace
}  // namespace varendal::games::cipher_phrase
