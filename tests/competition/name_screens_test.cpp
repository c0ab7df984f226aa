/*
 * Drives the one-player and two-player name screens with scripted keys, clicks, pointer moves and
 * waits, and checks what they show, log and store. Each test builds a harness and hands Run a list
 * of steps; Run opens the screen modally first, and the steps then play out inside its loop. A
 * value that may change later is copied into a local by a step, and the expectations follow once
 * Run is back. Steps hold the harness and those locals by reference, so both have to outlive Run.
 * The harness's screen pointer is null until Run has opened the screen, so code that builds a step
 * must leave reading it to the step itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "competition/Search2.h"
#include "competition/Unit1.h"
#include "competition/competition_layout.h"
#include "competition/search.h"
#include "content/number_table.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"
#include "tests/competition/name_screen_harness.h"
#include "textentry/display_text.h"

namespace varendal::competition {
namespace {

namespace keys = ui::keys;
using Step = testing::UiHarness::Step;
using OnePlayer = testing::NameScreenHarness<Tsear>;
using TwoPlayers = testing::NameScreenHarness<Tsear2>;

// Where to click, in the screens' client areas.
constexpr gfx::Point kStart{300, 260};       // Tsear's mf
constexpr gfx::Point kName{200, 150};        // Tsear's Label1
constexpr gfx::Point kExit{100, 255};        // Tsear's out1, over out2
constexpr gfx::Point kStart2{430, 290};      // Tsear2's mf
constexpr gfx::Point kName1{400, 190};       // Lab1
constexpr gfx::Point kName2{190, 190};       // Lab2
// In Tsear2 the control named Label1 shows no name: a click on it chooses the first field, whose
// text appears in Lab1.
constexpr gfx::Point kFirstArea{220, 355};   // Label1 of Tsear2
constexpr gfx::Point kBackground{20, 20};

// One past the last pixel column. The caret tests measure leftwards from here, because the names
// are right-aligned and grow to the left.
int Right(const gfx::Rect& r) { return r.left + r.width; }

// The names in the order of the child list, which is also the drawing order: index 0 is at the
// back and the last child in front.
template <class Harness>
std::vector<std::string> ChildNames(Harness& h) {
  std::vector<std::string> names;
  for (const auto& child : h.screen->children()) names.push_back(child->name());
  return names;
}

// The child's place in the drawing order. A name that is not found gives the number of children,
// one more than the last valid index, so a comparison with a real place fails instead of reading
// past the end.
template <class Harness>
std::ptrdiff_t IndexOf(Harness& h, const char* name) {
  const auto& children = h.screen->children();
  return std::find_if(children.begin(), children.end(), [&](const auto& c) { return c->name() == name; }) -
         children.begin();
}

// Looks through the application's forms by type, and counts the hub only while it is visible; a
// hub that was created but not shown gives false.
template <class Harness>
bool HubOpen(Harness& h) {
  for (ui::Form* form : h.ui.app.Forms()) {
    if (dynamic_cast<TForm1*>(form) && form->visible()) return true;
  }
  return false;
}

// The name of a case of a table, for the test's name.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
  // GoogleTest takes only letters, digits and underscores in a parameter's name and wants each one
  // unique within its suite, so new cases need names run together like the present ones.
  return param.param.name;
}

// Whether the lines come in this order in the log (other lines between them allowed).
bool InOrder(const std::vector<std::string>& log, const std::vector<std::string>& lines) {
  // The search goes on behind the last match, so a line given twice has to be logged twice. For a
  // log of "effect 1", "close Tsear", asking for the two the other way round fails: nothing is
  // left to search after "close Tsear". An empty list is in order in every log.
  auto at = log.begin();
  for (const std::string& line : lines) {
    at = std::find(at, log.end(), line);
    if (at == log.end()) return false;
    ++at;
  }
  return true;
}

// ---- The screens as built ----

TEST(NameScreens, TheOnePlayerScreenIsCentredBorderlessOnTopWithItsControlsInDrawingOrder) {
  OnePlayer h;
  std::vector<std::string> names;
  int buffer_top = 0;
  h.Run({[&] {
    names = ChildNames(h);
    buffer_top = h.Get("me1").top();
  }});
  ASSERT_NE(h.screen, nullptr);
  EXPECT_EQ(names, (std::vector<std::string>{"m1", "Image1", "mf", "out2", "out1", "Label1", "Shp1", "me1", "Timer2"}));
  // These numbers are what centring on a 640x480 desktop gives, with halves dropped: (640 - 439) /
  // 2 = 100 and (480 - 353) / 2 = 63.
  EXPECT_EQ(h.screen->ClientRect(), (gfx::Rect{100, 63, 439, 353}));
  EXPECT_EQ(h.screen->border(), ui::Form::Border::kNone);
  EXPECT_TRUE(h.screen->always_on_top);
  EXPECT_EQ(h.screen->caption, "varendal");
  EXPECT_EQ(buffer_top, 63 + 353 + 5) << "the buffer lies below the window";
  EXPECT_EQ(h.Get("mf").bounds(), layout::search::kStart);
  EXPECT_EQ(h.Get("Label1").bounds(), layout::search::kName);
  // One tick of this timer is the blink that the caret tests wait for; if the interval changes,
  // their waits of 250 ms have to change with it.
  EXPECT_EQ(h.Get<ui::Timer>("Timer2").interval(), 250u);
  EXPECT_EQ(h.Get("mf").cursor(), 2);
  EXPECT_EQ(h.Get("mf").hint, "start");
}

TEST(NameScreens, TheTwoPlayerScreenIsCentredWithItsControlsInDrawingOrderAndBothBuffersOutOfView) {
  TwoPlayers h;
  std::vector<std::string> names;
  std::vector<int> buffer_tops;
  h.Run({[&] {
    names = ChildNames(h);
    buffer_tops = {h.Get("me1").top(), h.Get("me2").top()};
  }});
  ASSERT_NE(h.screen, nullptr);
  EXPECT_EQ(names, (std::vector<std::string>{"m1", "Image1", "Label1", "mf", "out2", "out1", "Lab1", "Lab2", "Shp1",
                                             "me1", "me2", "Timer2"}));
  EXPECT_EQ(h.screen->ClientRect(), (gfx::Rect{21, 40, 598, 400}));
  EXPECT_TRUE(h.screen->always_on_top);
  EXPECT_EQ(h.screen->caption, "varendal");
  // The same rule as on the one-player screen: client top 40, height 400 and 5 pixels more.
  EXPECT_EQ(buffer_tops, (std::vector<int>{445, 445}));
  EXPECT_EQ(h.Get("Lab1").bounds(), layout::search2::kName1);
  EXPECT_EQ(h.Get("Lab2").bounds(), layout::search2::kName2);
}

TEST(NameScreens, TheNameLabelIsRightAlignedOpaqueInTheBoldDisplayFace) {
  OnePlayer h;
  // No steps are needed, but the screen exists only once Run has opened it. Run does not release
  // the form, so its controls can still be read afterwards.
  h.Run({});
  const auto& label = h.Get<ui::Label>("Label1");
  EXPECT_EQ(label.alignment, ui::Label::Alignment::kRight);
  EXPECT_FALSE(label.transparent);
  EXPECT_EQ(label.color, kNameLabelColor);
  EXPECT_EQ(label.font.face, "Read01");
  EXPECT_TRUE(label.font.bold);
  EXPECT_EQ(label.font.EmPixels(), 19);
  const auto& bar = h.Get<ui::Shape>("Shp1");
  EXPECT_EQ(bar.brush.color, gfx::MakePixel(255, 0, 255));
  EXPECT_EQ(bar.width(), 1);
}

// ---- Typing ----

struct TypedName {
  const char* keys;
  const char* word;  // what the keys give, in reading order
};
// GoogleTest finds this overload through the argument's namespace and uses it in failure messages;
// without it the case would be printed as raw bytes.
void PrintTo(const TypedName& c, std::ostream* os) { *os << '"' << c.keys << '"'; }

class TypingShapes : public ::testing::TestWithParam<TypedName> {};

// The buffer holds display codes, not the characters of the keys, so label and buffer are compared
// with the same converted word. Equal strings mean that the joining was redone as letters were
// added: a letter's shape depends on its neighbours.
TEST_P(TypingShapes, TheLabelShowsTheJoinedGlyphsOfTheKeysTyped) {
  OnePlayer h;
  std::string caption;
  std::string buffer;
  h.Run({h.Type(GetParam().keys), [&] {
           caption = h.Get<ui::Label>("Label1").caption();
           buffer = h.Get<ui::Memo>("me1").text();
         }});
  const std::string expected = textentry::ToDisplayCodes(GetParam().word);
  EXPECT_EQ(caption, expected);
  EXPECT_EQ(buffer, expected);
}

// In "lpl]" the key l gives the letter at the start of the word and again in its middle, where
// Arabic script joins it differently. The last case carries a space, after which joining starts
// afresh.
INSTANTIATE_TEST_SUITE_P(NameField, TypingShapes,
                         ::testing::Values(TypedName{"ugd", "\u0639\u0644\u064A"},                  // Ali
                                           TypedName{"lpl]", "\u0645\u062D\u0645\u062F"},           // Muhammad
                                           TypedName{"sghl", "\u0633\u0644\u0627\u0645"},           // salam, lam-alef
                                           TypedName{"lpl] ugd", "\u0645\u062D\u0645\u062F \u0639\u0644\u064A"}));

struct Editing {
  const char* name;
  std::vector<int> keys;  // pressed after typing "ugd" (Ali); the caret is then at the left end
  const char* word;
};
void PrintTo(const Editing& c, std::ostream* os) { *os << c.name; }

class EditingKeys : public ::testing::TestWithParam<Editing> {};

// The last check guards against a key being handled twice: if the memo also carried out Backspace
// itself, the buffer would lose a second glyph and no longer match the caption.
TEST_P(EditingKeys, BackspaceAndDeleteRemoveOneGlyphAndTheBufferNeverEditsByItself) {
  OnePlayer h;
  // Type and Key only build steps here. Nothing is pressed until Run, so the list can be extended
  // freely before it.
  std::vector<Step> steps{h.Type("ugd")};
  for (const int key : GetParam().keys) {
    // Backspace types the character 8; the other keys type nothing.
    steps.push_back(h.Key(key, key == keys::kBackspace ? 8 : 0));
  }
  std::string caption;
  std::string buffer;
  steps.push_back([&] {
    caption = h.Get<ui::Label>("Label1").caption();
    buffer = h.Get<ui::Memo>("me1").text();
  });
  h.Run(std::move(steps));
  EXPECT_EQ(caption, textentry::ToDisplayCodes(GetParam().word));
  EXPECT_EQ(buffer, caption);
}

// Home is the right end, where an Arabic name begins, and Left steps forward through it. For "ugd"
// (ain, lam, yeh), Home and Left put the caret between ain and lam; Delete then takes the lam and
// leaves ain, yeh. Backspace works towards the beginning, so it takes the yeh at the left end and
// nothing after Home.
INSTANTIATE_TEST_SUITE_P(
    NameField, EditingKeys,
    ::testing::Values(Editing{"BackspaceTakesTheLastLetter", {keys::kBackspace}, "\u0639\u0644"},
                      Editing{"DeleteAtTheEndTakesNothing", {keys::kDelete}, "\u0639\u0644\u064A"},
                      Editing{"DeleteAtTheStartTakesTheFirstLetter", {keys::kHome, keys::kDelete}, "\u0644\u064A"},
                      Editing{"BackspaceAtTheStartTakesNothing", {keys::kHome, keys::kBackspace}, "\u0639\u0644\u064A"},
                      Editing{"AfterLeftDeleteTakesTheLetterBeforeTheCaret",
                              {keys::kHome, keys::kLeft, keys::kDelete}, "\u0639\u064A"},
                      Editing{"AfterEndBackspaceTakesTheLastLetter",
                              {keys::kHome, keys::kEnd, keys::kBackspace}, "\u0639\u0644"}),
    CaseName<Editing>);

TEST(NameField, ReturnAndKeysThatTypeNothingChangeNothing) {
  OnePlayer h;
  std::string before;
  std::string after;
  std::vector<std::string> events;
  h.Run({h.Type("ugd"), [&] { before = h.Get<ui::Memo>("me1").text(); }, h.Key(keys::kReturn, 13),
         h.Type("U"),  // a quotation mark the display font has no glyph for
         [&] {
           // The log is taken here and not after Run because it is compared as a whole: a line
           // written while the loops end would spoil the match.
           after = h.Get<ui::Memo>("me1").text();
           events = h.Events();
         }});
  EXPECT_EQ(after, before);
  EXPECT_EQ(h.Get<ui::Label>("Label1").caption(), before);
  EXPECT_EQ(events, (std::vector<std::string>{"open Tlab11", "open Tsear"})) << "no effect, nothing closed";
}

TEST(NameField, NamesStopAtTheLabelsWidth) {
  OnePlayer h;
  std::string caption;
  // A 23rd glyph would need 161 pixels, so the last eight of the 30 keys must be refused. The
  // caption holds one code for each glyph, which lets size() count them.
  h.Run({h.Type(std::string(30, 's')), [&] { caption = h.Get<ui::Label>("Label1").caption(); }});
  // 7 pixels a glyph: 22 glyphs fill 154 of the label's 158 pixels.
  EXPECT_EQ(caption.size(), 22u);
}

TEST(NameField, TheCaretBarStandsAtTheTextsLeftEndAfterAChangeAndAtTheCaretWithinABlink) {
  OnePlayer h;
  const int right = Right(layout::search::kName);
  std::vector<gfx::Rect> bars;
  std::vector<bool> shown;
  // These two build a fresh sampling step at each call, so the script below can note the bar
  // between any two actions. The samples land in the vectors in script order, and the indexes
  // further down rely on that.
  const auto bar = [&]() -> Step { return [&] { bars.push_back(h.Get("Shp1").bounds()); }; };
  const auto seen = [&]() -> Step { return [&] { shown.push_back(h.Get("Shp1").visible()); }; };
  // A wait of 250 ms lets the blink timer fire once. Samples without a wait before them show what
  // the key alone did to the bar; those after one show where the timer put it.
  h.Run({bar(), h.Wait(250), bar(),                                   // empty
         h.Type("ugd"), bar(),                                        // three glyphs, caret at the left end
         h.Key(keys::kHome), bar(), h.Wait(250), bar(),               // the caret at the right end
         h.Key(keys::kLeft), h.Wait(250), bar(),                      // one glyph right of the caret
         h.Type("f"), bar(), h.Wait(250), bar(),                      // a letter typed there
         seen(), h.Wait(250), seen(), h.Wait(250), seen()});
  const int top = layout::search::kName.top + 1;
  ASSERT_EQ(bars.size(), 8u);
  EXPECT_EQ(bars[0], (gfx::Rect{right - 2, top, 1, 25}));
  EXPECT_EQ(bars[1], (gfx::Rect{right - 2, top, 1, 25}));
  // Three glyphs of 7 pixels make 21.
  EXPECT_EQ(bars[2].left, right - 21);
  EXPECT_EQ(bars[3].left, right - 21) << "a caret move waits for the blink";
  EXPECT_EQ(bars[4].left, right);
  // Only the first letter lies right of the caret now, so the bar is 7 pixels in. An empty field
  // is the exception to this sum: its bar stands 2 pixels inside the edge, not on it.
  EXPECT_EQ(bars[5].left, right - 7);
  // Four glyphs, 28 pixels, although the caret is in the middle of the name; the next tick moves
  // the bar to the caret, with two glyphs or 14 pixels on its right.
  EXPECT_EQ(bars[6].left, right - 28) << "after a change, the text's left end";
  EXPECT_EQ(bars[7], (gfx::Rect{right - 14, top, 1, 25})) << "the new glyph stands right of the caret";
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_NE(shown[0], shown[1]) << "the bar blinks";
  EXPECT_NE(shown[1], shown[2]);
}

// A disc whose form glyphs of one key's letter are no numbers.
class BadGlyphDisc {
 public:
  // Follows a key through the sample disc's tables to its glyph fields and spoils just those. For
  // 'u', character 117, the key map is read at position 8 * 116 + 1 = 929. The record found there
  // gives two neighbouring fields in the ranges table, the first and last glyph of the letter.
  explicit BadGlyphDisc(char key) {
    const sys::Disc sample({VARENDAL_SAMPLE_DISC_DIR});
    const content::NumberTable key_map = content::NumberTable::ReadFile(*sample.Find("data2\\3.txt"), "data2\\3.txt");
    const content::NumberTable ranges = content::NumberTable::ReadFile(*sample.Find("data2\\c2.txt"), "data2\\c2.txt");
    std::string glyphs = testing::ReadFile(*sample.Find("data2\\c1.txt"));
    const int record = key_map.NumberField(static_cast<std::size_t>(8 * (key - 1) + 1));
    const int first = ranges.NumberField(static_cast<std::size_t>(16 * record + 1));
    const int last = ranges.NumberField(static_cast<std::size_t>(16 * record + 9));
    // Both ends of the range belong to the letter. The replacement is exactly 8 characters long,
    // like the field it covers, so the fields behind it keep their places and other letters still
    // read correctly.
    for (int i = first; i <= last; ++i) glyphs.replace(static_cast<std::size_t>(8 * i), 8, "  bad!  ");
    dir.Write("data2/c1.txt", glyphs);
  }
  // Holds only the spoiled table. The harness puts this folder before the sample disc, which
  // supplies the other files.
  testing::TempDir dir;
};

TEST(NameField, AKeyThatMeetsABadTableFieldLeavesTheNameAsItWasAndReachesTheErrorBox) {
  // Declared before the harness so that the folder is removed after it; the screen reads its
  // tables from there.
  BadGlyphDisc bad('u');
  OnePlayer h({bad.dir.path()});
  std::string after_bad_key;
  std::string after_next_key;
  bool open = false;
  // The key u opens the error box, and the following step runs while that box waits. Escape
  // therefore closes the box and not the name screen. The text is read only after that, to show
  // that the failed key left the lam of g alone.
  h.Run({h.Type("g"), h.Type("u"), h.Key(keys::kEscape),  // the error box closes
         [&] { after_bad_key = h.Get<ui::Memo>("me1").text(); }, h.Type("h"), [&] {
           after_next_key = h.Get<ui::Label>("Label1").caption();
           open = h.screen->visible() && !h.modal_returned;
         }});
  const auto events = h.Events();
  const auto error = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.rfind("error ", 0) == 0; });
  ASSERT_NE(error, events.end());
  EXPECT_NE(error->find("c1.txt"), std::string::npos) << *error;
  EXPECT_EQ(after_bad_key, textentry::ToDisplayCodes("\u0644"));
  EXPECT_EQ(after_next_key, textentry::ToDisplayCodes("\u0644\u0627")) << "the field types on";
  EXPECT_TRUE(open) << "the screen stays";
}

// The character that follows Escape is no letter and reads no table. With the letter ranges
// of the keys that type nothing broken, a tilde raises the error box; the first Escape
// closes it, and the second leaves the screen (were its character read as a letter, each
// Escape would raise the box again, for good).
TEST(NameField, AfterABadTableFieldEscapeClosesTheErrorBoxAndThenLeaves) {
  const sys::Disc sample({VARENDAL_SAMPLE_DISC_DIR});
  std::string ranges = testing::ReadFile(*sample.Find("data2\\c2.txt"));
  ranges.replace(8, 8, "0000000?");  // record 1's last form: the record of every key without a letter
  // Like the spoiled disc above, this has to outlive the harness.
  testing::TempDir bad;
  bad.Write("data2/c2.txt", ranges);
  OnePlayer h({bad.path()});
  h.Run({h.Type("~"), h.Key(keys::kEscape, 27), h.Key(keys::kEscape, 27)});
  EXPECT_TRUE(h.modal_returned);
  const auto events = h.Events();
  // A box raised again by either Escape would add a second error line.
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const auto& e) { return e.rfind("error ", 0) == 0; }), 1);
}

// ---- Leaving ----

struct Leaving {
  const char* name;
  // Makes the step once the test has its harness, since the table of cases is built long before. A
  // plain function pointer is enough because the lambdas in the table capture nothing.
  Step (*how)(OnePlayer& h);
};
void PrintTo(const Leaving& c, std::ostream* os) { *os << c.name; }

class LeavingTheScreen : public ::testing::TestWithParam<Leaving> {};

TEST_P(LeavingTheScreen, PlaysEffect1AndClosesWithoutStoringTheName) {
  OnePlayer h;
  // A value no key sequence here produces, so that any store on the way out would show.
  h.state.PlayerName1 = "earlier";
  bool returned = false;
  bool hidden = false;
  // A name is typed first, so there is something that could be stored. The flags are taken in a
  // step, before Run ends the loops itself, and so tell what leaving did.
  h.Run({h.Type("ugd"), GetParam().how(h), [&] {
           returned = h.modal_returned;
           hidden = !h.screen->visible();
         }});
  EXPECT_TRUE(returned) << "the modal loop ended";
  EXPECT_TRUE(hidden);
  const auto events = h.Events();
  // Exactly one: an Escape handled by both the field and the form would play the effect twice.
  EXPECT_EQ(std::count(events.begin(), events.end(), "effect 1"), 1);
  EXPECT_TRUE(InOrder(events, {"effect 1", "close Tsear"}));
  EXPECT_FALSE(h.Logged("close Tlab11")) << "the player-count screen is in view again";
  EXPECT_EQ(h.state.PlayerName1, "earlier");
  EXPECT_FALSE(HubOpen(h));
}

INSTANTIATE_TEST_SUITE_P(
    NameScreens, LeavingTheScreen,
    ::testing::Values(Leaving{"EscapeInTheField", [](OnePlayer& h) { return h.Key(keys::kEscape, 27); }},
                      Leaving{"EscapeOnTheScreen",
                              [](OnePlayer& h) -> Step {
                                return [&h] {
                                  // With no control focused, the key goes to the form itself
                                  // instead of the name buffer.
                                  h.screen->SetFocus(nullptr);
                                  h.ui.Key(keys::kEscape, 27)();
                                };
                              }},
                      Leaving{"TheExitButton", [](OnePlayer& h) { return h.ClickAt(kExit.x, kExit.y); }},
                      Leaving{"ACloseRequest", [](OnePlayer& h) { return h.ui.CloseRequest(); }}),
    CaseName<Leaving>);

// ---- Starting ----

TEST(NameScreens, StartingWithoutANameIsRefusedWithEffect55AndMessage27) {
  OnePlayer h;
  h.state.PlayerName1 = "earlier";
  std::string focus;
  bool box_open = false;
  bool open = false;
  // The focus is taken away first; otherwise finding it on me1 at the end would not show that the
  // refusal put it there.
  h.Run({[&] { h.screen->SetFocus(nullptr); }, h.ClickAt(kStart.x, kStart.y),
         [&] { box_open = h.ui.app.ActiveForm() != h.screen; }, h.Key(keys::kEscape),  // the message box closes
         [&] {
           focus = h.screen->focused() ? h.screen->focused()->name() : "none";
           open = h.screen->visible() && !h.modal_returned;
         }});
  EXPECT_TRUE(box_open);
  EXPECT_TRUE(InOrder(h.Events(), {"effect 55", "message1 27"}));
  EXPECT_FALSE(h.Logged("effect 33"));
  EXPECT_EQ(focus, "me1");
  EXPECT_TRUE(open);
  EXPECT_EQ(h.state.PlayerName1, "earlier");
  EXPECT_FALSE(HubOpen(h));
}

struct MissingName {
  const char* name;
  const char* first;
  const char* second;
  gfx::Point focus_before;  // the label clicked before the start
  const char* focus_after;
};
void PrintTo(const MissingName& c, std::ostream* os) { *os << c.name; }

class TwoPlayerMissingName : public ::testing::TestWithParam<MissingName> {};

TEST_P(TwoPlayerMissingName, IsRefusedAndTheFocusGoesToTheFieldToFill) {
  TwoPlayers h;
  const MissingName& c = GetParam();
  std::string focus;
  std::string active;
  bool open = false;
  // The first name needs no click, because me1 has the focus when the screen opens. An empty
  // string types nothing, which leaves that field empty.
  h.Run({h.Type(c.first), h.ClickAt(kName2.x, kName2.y), h.Type(c.second),
         h.ClickAt(c.focus_before.x, c.focus_before.y), h.ClickAt(kStart2.x, kStart2.y), h.Key(keys::kEscape), [&] {
           focus = h.screen->focused() ? h.screen->focused()->name() : "none";
           active = h.screen->active().buffer().name();
           open = h.screen->visible() && !h.modal_returned;
         }});
  EXPECT_TRUE(InOrder(h.Events(), {"effect 55", "message1 27"}));
  EXPECT_FALSE(h.Logged("effect 33"));
  EXPECT_EQ(focus, c.focus_after);
  EXPECT_EQ(active, c.focus_after) << "the caret bar follows the focus";
  EXPECT_TRUE(open);
  EXPECT_FALSE(HubOpen(h));
}

// Each case starts with the focus in the other field than the one expected, so the refusal has to
// move it. With both names missing the first field is asked for first.
INSTANTIATE_TEST_SUITE_P(NameScreens, TwoPlayerMissingName,
                         ::testing::Values(MissingName{"BothEmpty", "", "", kName2, "me1"},
                                           MissingName{"OnlyTheSecond", "", "ugd", kName2, "me1"},
                                           MissingName{"OnlyTheFirst", "ugd", "", kName1, "me2"}),
                         CaseName<MissingName>);

TEST(NameScreens, AOnePlayerStartStoresTheNameOpensTheHubAndClosesBothScreens) {
  OnePlayer h;
  // Both values are set against what a one-player start should leave: the flag has to be turned
  // over, the second name has to survive.
  h.state.SinglePlayer = false;
  h.state.PlayerName2 = "second";
  bool returned = false;
  bool both_closed = false;
  h.Run({h.Type("ugd"), h.ClickAt(kStart.x, kStart.y), [&] {
           returned = h.modal_returned;
           both_closed = !h.opener->visible() && !h.screen->visible();
         }});
  EXPECT_TRUE(returned) << "the modal loop ended";
  EXPECT_TRUE(both_closed);
  EXPECT_EQ(h.state.PlayerName1, textentry::ToDisplayCodes("\u0639\u0644\u064A"));
  EXPECT_TRUE(h.state.SinglePlayer);
  EXPECT_EQ(h.state.PlayerName2, "second") << "the second name of an earlier start stays";
  EXPECT_TRUE(HubOpen(h));
  // The hub opens before either of the old forms closes, and the player-count form goes before the
  // name screen that was opened from it.
  EXPECT_TRUE(InOrder(h.Events(), {"effect 33", "open TForm1", "close Tlab11", "close Tsear"}));
  EXPECT_FALSE(h.Logged("effect 1"));
}

TEST(NameScreens, ATwoPlayerStartStoresBothNames) {
  TwoPlayers h;
  // The state belongs to the harness and not to the screens, so the names can be read after Run
  // although the start has closed both forms.
  h.Run({h.Type("ugd"), h.ClickAt(kName2.x, kName2.y), h.Type("lpl]"), h.ClickAt(kStart2.x, kStart2.y)});
  EXPECT_EQ(h.state.PlayerName1, textentry::ToDisplayCodes("\u0639\u0644\u064A"));
  EXPECT_EQ(h.state.PlayerName2, textentry::ToDisplayCodes("\u0645\u062D\u0645\u062F"));
  EXPECT_FALSE(h.state.SinglePlayer);
  EXPECT_TRUE(HubOpen(h));
  EXPECT_TRUE(InOrder(h.Events(), {"effect 33", "open TForm1", "close Tlab11", "close Tsear2"}));
}

// ---- The two fields ----

TEST(NameScreens, ClickingALabelOrTabbingChoosesTheFieldAndTheCaretBarFollows) {
  TwoPlayers h;
  struct Seen {
    std::string focus;
    int bar_left;
    int bar_top;
  };
  std::vector<Seen> seen;
  std::string second_name;
  // Within one blink.
  const auto look = [&]() -> std::vector<Step> {
    return {h.Wait(250), [&] {
              seen.push_back({h.screen->focused() ? h.screen->focused()->name() : "none", h.Get("Shp1").left(),
                              h.Get("Shp1").top()});
            }};
  };
  // Five looks: on opening, after Lab2, after the first field's area, after Tab and after Lab1.
  // They are kept as groups because a look is more than one step, and are joined into a single
  // script below.
  std::vector<std::vector<Step>> parts{look(),
                                       {h.ClickAt(kName2.x, kName2.y)},
                                       look(),
                                       {h.Type("ugd"), [&] { second_name = h.Get<ui::Label>("Lab2").caption(); },
                                        h.ClickAt(kFirstArea.x, kFirstArea.y)},
                                       look(),
                                       {h.Key(keys::kTab)},
                                       look(),
                                       {h.ClickAt(kName1.x, kName1.y)},
                                       look()};
  std::vector<Step> steps;
  for (auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
  h.Run(std::move(steps));
  const int right1 = Right(layout::search2::kName1);
  const int right2 = Right(layout::search2::kName2);
  const int top = layout::search2::kName1.top + 1;
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].focus, "me1");
  EXPECT_EQ(seen[0].bar_left, right1 - 2);
  EXPECT_EQ(seen[0].bar_top, top);
  EXPECT_EQ(seen[1].focus, "me2");
  EXPECT_EQ(seen[1].bar_left, right2 - 2);
  EXPECT_EQ(second_name, textentry::ToDisplayCodes("\u0639\u0644\u064A"));
  // Right-aligned text looks alike in both fields, so the untouched first label is what proves
  // where the keys went.
  EXPECT_EQ(h.Get<ui::Label>("Lab1").caption(), "") << "typing went to the second field";
  EXPECT_EQ(seen[2].focus, "me1");
  EXPECT_EQ(seen[2].bar_left, right1 - 2);
  EXPECT_EQ(seen[3].focus, "me2") << "Tab";
  // The second field kept its three glyphs while the first was active, so its bar returns to 3 * 7
  // = 21 pixels from the edge.
  EXPECT_EQ(seen[3].bar_left, right2 - 21);
  EXPECT_EQ(seen[4].focus, "me1");
  EXPECT_EQ(seen[4].bar_left, right1 - 2);
}

// ---- Hover ----

TEST(NameScreens, TheStartAndExitButtonsLightUnderThePointerAndTheBackgroundClearsThem) {
  OnePlayer h;
  std::vector<std::ptrdiff_t> lit_start;
  std::ptrdiff_t lit_exit = -1;
  std::vector<std::ptrdiff_t> cleared;
  std::size_t count = 0;
  // The places are noted after each move, because lighting a button reorders the child list and
  // the next move changes it again.
  h.Run({h.MoveTo(kStart.x, kStart.y), [&] { lit_start = {IndexOf(h, "m1"), IndexOf(h, "mf")}; },
         h.MoveTo(kExit.x, kExit.y), [&] { lit_exit = IndexOf(h, "out2"); }, h.MoveTo(kBackground.x, kBackground.y),
         [&] {
           cleared = {IndexOf(h, "m1"), IndexOf(h, "out2")};
           count = h.screen->children().size();
         }});
  const auto last = static_cast<std::ptrdiff_t>(count) - 1;
  EXPECT_EQ(lit_start, (std::vector<std::ptrdiff_t>{last - 1, last})) << "m1, then mf, in front";
  EXPECT_EQ(lit_exit, last);
  // As built, m1 is at 0, Image1 at 1 and out2 at 3. Having m1 and out2 at 0 and 1 puts both
  // behind Image1, so out2 is sent further back than where it started.
  EXPECT_EQ(cleared, (std::vector<std::ptrdiff_t>{0, 1})) << "m1 and out2 behind the background";
}

TEST(NameScreens, ClickingTheOnePlayerLabelGivesTheBufferTheFocus) {
  OnePlayer h;
  std::string focus;
  // The focus is cleared so that the typed letters can only arrive if the click on the label has
  // given it to the buffer.
  h.Run({[&] { h.screen->SetFocus(nullptr); }, h.ClickAt(kName.x, kName.y), h.Type("ugd"), [&] {
           focus = h.screen->focused() ? h.screen->focused()->name() : "none";
         }});
  EXPECT_EQ(focus, "me1");
  EXPECT_EQ(h.Get<ui::Label>("Label1").caption(), textentry::ToDisplayCodes("\u0639\u0644\u064A"));
}

}  // namespace
}  // namespace varendal::competition
