/*
 * Drives the cipher phrase screen through a UI harness and checks captions, colours, visibility
 * and the order of logged events. Tests hand a list of steps to Play, which seeds the random
 * source, opens the screen, waits for its cells and then runs the list. Steps that depend on the
 * phrase are built inside lambdas, because no puzzle exists while the list itself is being put
 * together. Results are mostly copied into locals during the run and checked after it. Two further
 * tests need no screen and check the disc's phrases and help topic against the layout limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/help_file.h"
#include "games/cipher_phrase/game3.h"
#include "games/cipher_phrase/game3_layout.h"
#include "games/cipher_phrase/game3b.h"
#include "games/cipher_phrase/game3b_layout.h"
#include "games/frame/picture_pool.h"
#include "platform/text/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "tests/support/screen_harness.h"

namespace varendal::games::cipher_phrase {
namespace {

using testing::ScreenHarness;
using Step = testing::UiHarness::Step;
using Ink = CipherPuzzle::Ink;

constexpr gfx::Pixel kBlue = gfx::MakePixel(0, 0, 255);
constexpr gfx::Pixel kRed = gfx::MakePixel(255, 0, 0);
constexpr gfx::Pixel kBlack = gfx::MakePixel(0, 0, 0);

gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

// Characters shown as they are have no symbol to solve, so they do not count; a phrase with
// letters A, B, A and a shown-as-is mark gives 2.
int DistinctLetters(const Phrase& phrase) {
  std::set<char> letters;
  for (const char c : phrase.letters) {
    if (!ShownAsIs(static_cast<Code>(c))) letters.insert(c);
  }
  return static_cast<int>(letters.size());
}

// A seed whose next draw from `pool` is a phrase the disc holds (it may hold fewer than the
// pool draws from) and that `wanted` accepts.
template <class Wanted>
std::uint64_t SeedFor(const content::ContentStore& store, const PicturePool& pool, Wanted wanted) {
  const int count = store.LoadNumberTable(kPhraseTable).RecordCount(16);
  const PhraseTexts texts = LoadPhraseTexts(store);
  for (std::uint64_t seed = 1; seed < 100000; ++seed) {
    sys::RandomSource random(seed);
    // Draws from a copy, so that trying thousands of seeds leaves the caller's pool as it was and
    // each seed starts from the same state.
    PicturePool next = pool;
    const int k = next.Draw(random);
    // The range check must come first: the pool can draw a number above the disc's record count,
    // and such a number has no phrase to parse.
    if (k <= count && wanted(ParsePhrase(texts.Phrase(k)))) return seed;
  }
  throw std::runtime_error("no phrase of the disc fits the test");
}
std::uint64_t SeedFor(const content::ContentStore& store, const PicturePool& pool) {
  return SeedFor(store, pool, [](const Phrase&) { return true; });
}

// Builds the log line the screen is expected to write, for example "message3 7 15" for phrase 7
// with verdict 15.
std::string Message3(int k, int verdict) {
  std::string line = "message3 ";
  line += std::to_string(k);
  line += ' ';
  line += std::to_string(verdict);
  return line;
}

// True for a line such as "effect 12" whose number lies in first..last, both ends included. The
// prefix is seven characters long, so the number starts at index 7; other log lines are turned
// away before stoi, which would throw on them.
bool IsEffectIn(const std::string& line, int first, int last) {
  if (line.rfind("effect ", 0) != 0) return false;
  const int n = std::stoi(line.substr(7));
  return n >= first && n <= last;
}

// Fixture that owns the run of one screen. `screen` is set by Play's first step, so puzzle(), the
// cell helpers and Solved() may be used only in steps that run after it or once Play has returned.
class Game3Test : public ::testing::Test, protected testing::ScreenSession<TFgame3> {
 protected:
  // Opens the screen, lets the first tick build the cells and start a puzzle with a phrase
  // of at least `letters` different letters, runs the steps.
  void Play(std::vector<Step> steps, int letters = 2) {
    // Goes in front of the test's own steps: the seed has to be set before the screen opens and
    // draws its phrase, and the wait gives the first tick time to run.
    steps.insert(steps.begin(), {[this, letters] {
                                   // The search starts from a full pool of kPhraseCount numbers,
                                   // the state expected for the first draw of a newly opened
                                   // screen. A later puzzle needs the screen's current pool
                                   // instead.
                                   h.shell.random().Seed(SeedFor(h.shell.store(), PicturePool(kPhraseCount),
                                                                 [letters](const Phrase& p) { return DistinctLetters(p) >= letters; }));
                                   screen = &h.Open<TFgame3>();
                                 },
                                 h.ui.Wait(20)});
    h.ui.Run(std::move(steps));
  }
  const CipherPuzzle& puzzle() const { return screen->puzzle(); }
  std::vector<std::string> Events() { return h.Events(); }
  // Compares whole lines, so counting "effect 6" does not pick up "effect 62".
  int Count(const std::string& line) {
    const auto events = Events();
    return static_cast<int>(std::count(events.begin(), events.end(), line));
  }
  bool Logged(const std::string& line) { return Count(line) > 0; }

  // The first position of each distinct letter, in order.
  std::vector<int> FirstOfEachLetter() const {
    std::vector<int> firsts;
    std::set<Code> seen;
    for (int i = 0; i < puzzle().length(); ++i) {
      const auto& cell = puzzle().cell(i);
      // insert().second is true only the first time a letter is met. Letters A B A C therefore
      // give positions 0, 1 and 3.
      if (!cell.as_is && seen.insert(cell.letter).second) firsts.push_back(i);
    }
    return firsts;
  }
  // A click on a position's symbol cell.
  Step PickSymbol(int position) {
    return [this, position] {
      // The bounds are read when the step runs, not when it is made, since the first tick places
      // the cells. An offset of 12 is the middle of a 25 pixel cell, and the trailing () runs the
      // click at once.
      const gfx::Rect at = screen->symbol_cell(position).bounds();
      h.ui.Click(at.left + 12, at.top + 12)();
    };
  }
  // The Latin character that types a letter (upper case for a letter key), from the disc's
  // key map.
  unsigned char KeyFor(Code letter) {
    const KeyMap keys = LoadKeyMap(h.shell.store());
    for (int c = 1; c <= kKeyMapSize; ++c) {
      // Searches the key map backwards, from letter to character. Lower case codes are passed over
      // so that a letter key is reported by its capital, which TypeLetterOf also uses as the key
      // code.
      if (c >= 'a' && c <= 'z') continue;
      if (keys[static_cast<std::size_t>(c)] == letter) return static_cast<unsigned char>(c);
    }
    throw std::runtime_error("no key types the letter");
  }
  // Types the letter of a position on the keyboard: key down, the character, key up.
  Step TypeLetterOf(int position, bool lower_case = false) {
    return [this, position, lower_case] {
      const unsigned char key = KeyFor(puzzle().cell(position).letter);
      const bool letter_key = key >= 'A' && key <= 'Z';
      // Only the character changes with the case, not the key code: for 'A' (65) the character
      // becomes 'a' (97). Keys outside A to Z send the same character either way.
      h.ui.Key(key, lower_case && letter_key ? static_cast<unsigned char>(key + 32) : key)();
    };
  }
  // Picks every letter but the last `leave` and types it.
  std::vector<Step> SolveAllBut(std::size_t leave) {
    std::vector<Step> steps;
    // Reads the puzzle straight away, so this must be called from inside a running step, not while
    // the list for Play is being built.
    const std::vector<int> firsts = FirstOfEachLetter();
    // Written as i + leave < size because size - leave would wrap round in unsigned arithmetic if
    // leave were larger. With five letters and leave 1, i runs from 0 to 3.
    for (std::size_t i = 0; i + leave < firsts.size(); ++i) {
      steps.push_back(PickSymbol(firsts[i]));
      // Every second letter is typed in lower case, so a solved phrase also covers both cases.
      steps.push_back(TypeLetterOf(firsts[i], i % 2 == 1));
    }
    return steps;
  }
  bool Solved() const {
    for (int i = 0; i < puzzle().length(); ++i) {
      const auto& cell = puzzle().cell(i);
      // Cells shown as they are take part too: their caption must equal their own character, as
      // for a solved letter.
      if (screen->answer_cell(i).caption() != std::string(1, static_cast<char>(cell.letter))) return false;
    }
    return true;
  }
  Step CloseTopBox() {
    return [this] {
      ui::Form* top = h.ui.app.TopForm();
      // Escape is sent only when the message box is on top; otherwise the key would go to whatever
      // form is there.
      if (top && top->class_name() == "Tfmed2") h.ui.Key(ui::keys::kEscape)();
    };
  }

};

TEST_F(Game3Test, TheFirstTickLaysOutAPhraseOfTheDiscUnderItsClue) {
  std::string first_tick_clock;
  Play({h.ui.Wait(1000), [&] { first_tick_clock = Caption("tl1") + Caption("tl2"); }});
  ASSERT_TRUE(screen->cells_built());
  EXPECT_TRUE(Logged("open TFgame3"));
  EXPECT_FALSE(Logged("effect 3")) << "the first puzzle after the menu is silent";
  EXPECT_EQ(first_tick_clock, "5:0");
  EXPECT_EQ(Caption("Label7"), "100");

  const int k = puzzle().phrase_number();
  const PhraseTexts texts = LoadPhraseTexts(h.shell.store());
  EXPECT_EQ(Caption("lname"), texts.Clue(k));
  const Phrase phrase = ParsePhrase(texts.Phrase(k));
  const std::vector<CellPlace> places = LayOut(phrase.word_lengths);
  ASSERT_EQ(puzzle().length(), phrase.length());
  // Runs over all the cell pairs the screen has, not just the phrase's length, so that the unused
  // pairs are checked to be hidden.
  for (int i = 0; i < kCellPairs; ++i) {
    SCOPED_TRACE(::testing::Message() << "position " << i);
    const ui::Label& answer = screen->answer_cell(i);
    const ui::Label& symbol = screen->symbol_cell(i);
    if (i >= phrase.length()) {
      EXPECT_FALSE(answer.visible());
      EXPECT_FALSE(symbol.visible());
      continue;
    }
    const Code letter = static_cast<Code>(phrase.letters[static_cast<std::size_t>(i)]);
    const CellPlace& place = places[static_cast<std::size_t>(i)];
    EXPECT_EQ(answer.bounds(), (gfx::Rect{place.left, place.top, 25, 25}));
    EXPECT_EQ(symbol.bounds(), (gfx::Rect{place.left, place.symbol_top(), 25, 25}));
    EXPECT_TRUE(answer.visible());
    if (ShownAsIs(letter)) {
      EXPECT_EQ(answer.caption(), std::string(1, static_cast<char>(letter)));
      EXPECT_FALSE(symbol.visible());
    } else {
      EXPECT_EQ(answer.caption(), "");
      EXPECT_TRUE(symbol.visible());
      EXPECT_EQ(symbol.caption(), std::string(1, static_cast<char>(puzzle().cell(i).symbol)));
    }
    EXPECT_EQ(answer.color, gfx::MakePixel(255, 255, 0));
    EXPECT_EQ(symbol.color, gfx::MakePixel(255, 255, 255));
  }
}

TEST_F(Game3Test, PickingASymbolReddensItsCellsAndTypingFillsThemInEitherCase) {
  std::vector<int> firsts;
  gfx::Pixel picked_ink = 0, other_ink = 0;
  std::string typed, typed_again;
  // firsts is still empty when this list is built. Writing PickSymbol(firsts[0]) directly as a
  // step would index the empty vector; the lambda puts the lookup off until the first step has
  // filled it.
  Play({[&] { firsts = FirstOfEachLetter(); },
        [&] { PickSymbol(firsts[0])(); },
        [&] {
          picked_ink = screen->symbol_cell(firsts[0]).font.color;
          other_ink = screen->symbol_cell(firsts[1]).font.color;
        },
        [&] { TypeLetterOf(firsts[0], true)(); },
        h.ui.Wait(1),
        [&] { typed = screen->answer_cell(firsts[0]).caption(); },
        [&] { PickSymbol(firsts[1])(); },
        [&] { TypeLetterOf(firsts[0])(); },  // already placed
        h.ui.Wait(1),
        [&] { typed_again = screen->answer_cell(firsts[1]).caption(); }});
  EXPECT_EQ(picked_ink, kRed);
  EXPECT_EQ(other_ink, kBlack);
  EXPECT_EQ(typed, std::string(1, static_cast<char>(puzzle().cell(firsts[0]).letter))) << "lower case types the letter";
  EXPECT_EQ(typed_again, "");
  // Two picks give effect 61 twice, the accepted letter gives 62 once, and the letter refused
  // because it is already placed gives 55 once.
  EXPECT_EQ(Count("effect 61"), 2);
  EXPECT_EQ(Count("effect 62"), 1);
  EXPECT_EQ(Count("effect 55"), 1);
  for (int i = 0; i < puzzle().length(); ++i) {
    if (puzzle().cell(i).letter == puzzle().cell(firsts[0]).letter) {
      EXPECT_EQ(screen->answer_cell(i).caption(), typed) << "every cell of the symbol shows it";
    }
  }
}

// Shift pressed and released around a key, and an arrow key: only the letter's own key
// types, once.
TEST_F(Game3Test, AKeyThatTypesNoCharacterDoesNotTypeTheLastLetterAgain) {
  std::vector<int> firsts;
  // Queues one raw event at a time. TypeLetterOf sends key down, character and key up as a set,
  // which could not place Shift around them.
  const auto key = [this](ui::InputEvent::Kind kind, int code, unsigned char character = 0) {
    return [this, kind, code, character] {
      ui::InputEvent event;
      event.kind = kind;
      event.key = code;
      event.character = character;
      h.ui.backend.Queue(event);
    };
  };
  Play({[&] { firsts = FirstOfEachLetter(); },
        [&] { PickSymbol(firsts[0])(); },
        [&] {
          const unsigned char c = KeyFor(puzzle().cell(firsts[0]).letter);
          key(ui::InputEvent::Kind::kKeyDown, 16)();
          key(ui::InputEvent::Kind::kKeyDown, c)();
          key(ui::InputEvent::Kind::kCharacter, c, c)();
          key(ui::InputEvent::Kind::kKeyUp, c)();
          key(ui::InputEvent::Kind::kKeyUp, 16)();
        },
        h.ui.Wait(1), [&] { PickSymbol(firsts[1])(); }, h.ui.Key(ui::keys::kLeft), h.ui.Wait(1)});
  // The second symbol is selected when the arrow key comes. If that key repeated the last letter,
  // the letter would be refused as already placed and log effect 55, so both counts and the empty
  // cell are checked.
  EXPECT_EQ(Count("effect 62"), 1);
  EXPECT_EQ(Count("effect 55"), 0) << "a release without a character retyped the letter";
  EXPECT_EQ(screen->answer_cell(firsts[1]).caption(), "");
}

TEST_F(Game3Test, TheSpaceBarEmptiesTheSelectedSymbolsCells) {
  std::vector<int> firsts;
  std::string before;
  Play({[&] { firsts = FirstOfEachLetter(); }, [&] { PickSymbol(firsts[0])(); }, [&] { TypeLetterOf(firsts[0])(); },
        h.ui.Wait(1), [&] { before = screen->answer_cell(firsts[0]).caption(); }, h.ui.Key(ui::keys::kSpace, ' '),
        h.ui.Wait(1)});
  // Shows that the cell was filled before the space bar; without this the empty caption below
  // would prove nothing.
  EXPECT_NE(before, "");
  EXPECT_EQ(screen->answer_cell(firsts[0]).caption(), "");
  // One for the letter typed and one for emptying the cells.
  EXPECT_EQ(Count("effect 62"), 2);
}

// Hints until the points are spent (the driver test counts the points): each gives a letter
// in blue and takes its symbols away; finished by typing, the given letters stay blue and
// the success effect follows the beep.
TEST_F(Game3Test, HintedLettersAreBlueWithoutSymbolsAndStayBlueWhenTypingFinishes) {
  const gfx::Point hint = Middle(layout::kHintButton);
  std::vector<Step> steps;
  // Eleven clicks against a phrase of at least twelve different letters: even if each click gave a
  // letter, one would be left, so the puzzle is finished by typing.
  for (int i = 0; i < 11; ++i) steps.push_back(h.ui.Click(hint.x, hint.y));
  steps.push_back([&] {
    // Covers the letters already given by hints as well, since FirstOfEachLetter does not look at
    // the ink.
    for (const Step& step : SolveAllBut(0)) step();
  });
  steps.push_back(h.ui.Wait(5));
  steps.push_back([&] { CloseTopBox()(); });
  Play(std::move(steps), 12);
  EXPECT_EQ(Caption("Label7"), "0");
  int blue = 0;
  for (int i = 0; i < puzzle().length(); ++i) {
    const auto& cell = puzzle().cell(i);
    // Counts positions, not letters, so ten given letters make at least ten blue cells and more
    // when a letter repeats.
    if (cell.answer_ink != Ink::kBlue) continue;
    ++blue;
    EXPECT_EQ(screen->answer_cell(i).font.color, kBlue);
    EXPECT_FALSE(screen->symbol_cell(i).visible());
  }
  EXPECT_GE(blue, 10);
  EXPECT_TRUE(Solved());
  const auto events = Events();
  // The message is found first and the two entries before it are then read backwards; the expected
  // order is beep, success effect, message.
  const auto message = std::find(events.begin(), events.end(), Message3(puzzle().phrase_number(), 15));
  ASSERT_NE(message, events.end());
  EXPECT_TRUE(IsEffectIn(*(message - 1), 6, 15)) << "the success effect before the message";
  EXPECT_EQ(*(message - 2), "beep");
}

TEST_F(Game3Test, SolvedByTheLastHintTheBeepAndTheMessageButNoSuccessEffect) {
  const gfx::Point hint = Middle(layout::kHintButton);
  std::vector<Step> steps{[&] {
    for (const Step& step : SolveAllBut(1)) step();
  }};
  steps.push_back(h.ui.Wait(5));
  // Cleared after the typing and before the last hint, so that the log can be compared as one
  // exact list.
  steps.push_back([&] { h.ClearLog(); });
  steps.push_back(h.ui.Click(hint.x, hint.y));
  steps.push_back(h.ui.Wait(5));
  int hint_cursor_after = -1;
  steps.push_back([&] { CloseTopBox()(); });
  steps.push_back([&] { hint_cursor_after = Get("Label6").cursor(); });
  Play(std::move(steps));
  EXPECT_TRUE(Solved());
  EXPECT_FALSE(puzzle().running());
  const std::string message = Message3(puzzle().phrase_number(), 13);
  EXPECT_EQ(Events(), (std::vector<std::string>{"effect 90", "beep", message, "open Tfmed2", "close Tfmed2"}));
  // Here the letter given by the last hint is not blue either, unlike the given letters in a
  // puzzle finished by typing.
  for (int i = 0; i < puzzle().length(); ++i) EXPECT_EQ(screen->answer_cell(i).font.color, kBlack) << i;
  EXPECT_EQ(hint_cursor_after, 1) << "the hint shows the plain arrow once the puzzle has ended";
}

TEST_F(Game3Test, ANewPuzzlePlaysEffectThreeAndStartsAfresh) {
  const gfx::Point area = Middle(layout::kNewGameArea);
  const gfx::Point hint = Middle(layout::kHintButton);
  int first = 0;
  // The hint and the three seconds spend points and time first, so that the full 100 points and
  // the fresh clock below show a real reset. The new seed is searched from the screen's own pool
  // as it stands after the first draw.
  Play({h.ui.Click(hint.x, hint.y), h.ui.Wait(3000), [&] { first = puzzle().phrase_number(); },
        [&] { h.shell.random().Seed(SeedFor(h.shell.store(), puzzle().pool())); }, h.ui.Click(area.x, area.y),
        h.ui.Wait(1)});
  EXPECT_EQ(Count("effect 3"), 1);
  EXPECT_NE(puzzle().phrase_number(), first) << "the pool does not give the same phrase twice running";
  EXPECT_EQ(Caption("Label7"), "100");
  // Five minutes and one second, or 301 seconds, is where the clock starts; after a second it
  // reads the 5:0 of the first test.
  EXPECT_EQ(Caption("tl1") + Caption("tl2"), "5:1");
  for (int i = 0; i < puzzle().length(); ++i) EXPECT_NE(screen->answer_cell(i).font.color, kBlue) << i;
}

TEST_F(Game3Test, TheHintLightsUpOnlyWhileAPuzzleRuns) {
  const gfx::Point hint = Middle(layout::kHintButton);
  bool lit_running = false, lit_ended = false;
  // The pointer leaves the button before the clock's 301 seconds run out and comes back
  // afterwards, so the second reading tests a new entry and not a light left on.
  Play({h.ui.Move(hint.x, hint.y), [&] { lit_running = screen->lit("Label6"); }, h.ui.Move(5, 200),
        h.ui.Wait(301 * 1000 + 50), [&] { CloseTopBox()(); }, h.ui.Wait(5), h.ui.Move(hint.x, hint.y),
        [&] { lit_ended = screen->lit("Label6"); }});
  EXPECT_TRUE(lit_running);
  EXPECT_FALSE(lit_ended);
  EXPECT_EQ(Get("Label6").cursor(), 1);
}

TEST_F(Game3Test, TheKeyboardWindowOpensOnceAndClosesByEscapeOrWithTheScreen) {
  const gfx::Point button = Middle(layout::kKeyboardButton);
  const gfx::Point exit = Middle(layout::kExitButtons);
  bool open_after_second_click = false, cleared_by_escape = false;
  // Kept only to show that a window was there. The form is closed during the run, so this pointer
  // must not be followed afterwards.
  Tfgame3b* window = nullptr;
  Play({h.ui.Click(button.x, button.y), h.ui.Click(button.x, button.y),
        [&] {
          open_after_second_click = screen->keyboard() != nullptr;
          window = screen->keyboard();
        },
        h.ui.Key(ui::keys::kEscape, 27), h.ui.Wait(1), [&] { cleared_by_escape = screen->keyboard() == nullptr; },
        [&] { h.ClearLog(); }, h.ui.Click(button.x, button.y), h.ui.Wait(1), h.ui.Click(exit.x, exit.y),
        h.ui.Wait(1)});
  EXPECT_TRUE(open_after_second_click);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(cleared_by_escape);
  // The log was cleared before the window was opened again, so this covers the second opening and
  // the exit: the keyboard window closes before the screen's exit effect and its own closing.
  EXPECT_EQ(Events(), (std::vector<std::string>{"effect 3", "open Tfgame3b", "close Tfgame3b", "effect 1", "close TFgame3"}));
  const auto forms = h.ui.app.Forms();
  EXPECT_TRUE(std::none_of(forms.begin(), forms.end(), [](ui::Form* f) { return f->class_name() == "Tfgame3b"; }));
}

// The window on top has the keyboard; what is typed there still reaches the puzzle, and a
// click on one of its keys types that key's letter.
TEST_F(Game3Test, KeysTypedOrClickedOnTheKeyboardWindowReachThePuzzle) {
  const gfx::Point button = Middle(layout::kKeyboardButton);
  std::vector<int> firsts;
  std::string typed, clicked;
  Play({[&] { firsts = FirstOfEachLetter(); }, h.ui.Click(button.x, button.y), [&] { PickSymbol(firsts[0])(); },
        [&] { TypeLetterOf(firsts[0], true)(); }, h.ui.Wait(1),
        [&] { typed = screen->answer_cell(firsts[0]).caption(); }, [&] { PickSymbol(firsts[1])(); },
        [&] {
          const unsigned char key = KeyFor(puzzle().cell(firsts[1]).letter);
          const auto& keys = keyboard_layout::kKeys;
          // The key is cast to char to match the type of code. Where char is signed, 200 as an
          // unsigned char would never equal the same byte held as -56.
          const auto found = std::find_if(keys.begin(), keys.end(), [key](const auto& k) { return k.code == static_cast<char>(key); });
          ASSERT_NE(found, keys.end());
          const gfx::Rect client = screen->keyboard()->ClientRect();
          // Key places are relative to the window's client area, so its corner is added to get a
          // screen position; 10 and 9 pixels further in lands on the key.
          h.ui.Click(client.left + found->at.x + 10, client.top + found->at.y + 9)();
        },
        h.ui.Wait(1), [&] { clicked = screen->answer_cell(firsts[1]).caption(); }});
  EXPECT_EQ(typed, std::string(1, static_cast<char>(puzzle().cell(firsts[0]).letter)));
  EXPECT_EQ(clicked, std::string(1, static_cast<char>(puzzle().cell(firsts[1]).letter)));
  EXPECT_NE(screen->keyboard(), nullptr) << "the window stays open";
}

TEST_F(Game3Test, TheKeyboardWindowIsCentredOnTopAndCanBeMovedByItsTitle) {
  const gfx::Point button = Middle(layout::kKeyboardButton);
  gfx::Rect at_first, window_first, moved;
  std::string caption;
  bool on_top = false;
  Play({h.ui.Click(button.x, button.y), [&] {
          ui::Form& window = *screen->keyboard();
          at_first = window.ClientRect();
          window_first = window.bounds();
          caption = window.caption;
          on_top = window.always_on_top;
          // A point in the title bar, measured from the window's outer corner. The drag from here
          // moves by -100 and +120, and the client area must shift by exactly that.
          const gfx::Point title{window.left() + 40, window.top() + 10};
          h.ui.Down(title.x, title.y)();
          h.ui.Move(title.x - 100, title.y + 120)();
          h.ui.Up(title.x - 100, title.y + 120)();
        },
        h.ui.Wait(1), [&] { moved = screen->keyboard()->ClientRect(); }});
  EXPECT_EQ(at_first.width, keyboard_layout::kClientWidth);
  EXPECT_EQ(at_first.height, keyboard_layout::kClientHeight);
  // Centred on a 640 by 480 screen, by the outer bounds and not by the client area.
  EXPECT_EQ(window_first.left, (640 - window_first.width) / 2);
  EXPECT_EQ(window_first.top, (480 - window_first.height) / 2);
  EXPECT_EQ(moved.left, at_first.left - 100);
  EXPECT_EQ(moved.top, at_first.top + 120);
  EXPECT_EQ(caption, "varandal");
  EXPECT_TRUE(on_top);
}

// A pick, a letter typed and a tick of the clock draw again only the cells and the labels
// they change: a few layers over their own areas, not the screen.
TEST_F(Game3Test, AChangeRecomposesOnlyTheCellsItTouches) {
  std::vector<int> firsts;
  std::uint64_t picked = 0, typed = 0, ticked = 0;
  int cells_of_letter = 0;
  const auto composed = [this](std::uint64_t& pixels, const Step& step) {
    return [this, &pixels, step] {
      // Composes whatever is still waiting before the counter is read, so that the difference
      // holds only the pixels drawn for this step. The target is held by reference and must
      // outlive the returned lambda.
      h.Screen();
      const std::uint64_t before = h.ui.app.composition_stats().pixels;
      step();
      h.ui.app.ProcessMessages();
      h.Screen();
      pixels = h.ui.app.composition_stats().pixels - before;
    };
  };
  Play({[&] { firsts = FirstOfEachLetter(); }, [&] { composed(picked, PickSymbol(firsts[0]))(); },
        [&] { composed(typed, TypeLetterOf(firsts[0]))(); }, h.ui.Wait(1),
        [&] {
          h.Screen();
          // Holds the counter's starting value for now; the last step replaces it with the
          // difference after one second.
          ticked = h.ui.app.composition_stats().pixels;
        },
        h.ui.Wait(1000), [&] {
          h.Screen();
          ticked = h.ui.app.composition_stats().pixels - ticked;
        }});
  // Adds 1 for each position with the picked letter, the comparison counting as 0 or 1.
  for (int i = 0; i < puzzle().length(); ++i) cells_of_letter += puzzle().cell(i).letter == puzzle().cell(firsts[0]).letter;
  constexpr std::uint64_t kLayers = 8;  // the ground, the form, the background, the cell and some slack
  const std::uint64_t cell = 25 * 25;
  // The lower bounds keep the limits from passing just because nothing was drawn.
  EXPECT_GT(typed, 0u);
  EXPECT_LE(picked, kLayers * cell * 2 * static_cast<std::uint64_t>(cells_of_letter + 1));
  // One cell over eight layers is 8 * 625 = 5000 pixels, so a letter found three times may cost
  // 15000, against 307200 for a single layer of the 640 by 480 screen.
  EXPECT_LE(typed, kLayers * cell * static_cast<std::uint64_t>(cells_of_letter));
  EXPECT_GT(ticked, 0u);
  EXPECT_LE(ticked, kLayers * cell * 2) << "the clock's two labels";
}

// Every phrase of the disc can be played on this screen: its cells lie above the buttons
// and every letter is on a key of the keyboard window.
TEST(Game3Content, EveryPhraseOfTheDiscFitsTheLetterAreaAndTheWindowsKeys) {
  const sys::Disc disc({VARENDAL_SAMPLE_DISC_DIR});
  content::ScratchLocation scratch;
  const content::ContentStore store(disc, scratch);
  const PhraseTexts texts = LoadPhraseTexts(store);
  const KeyMap keys = LoadKeyMap(store);
  std::set<Code> on_window;
  for (const auto& key : keyboard_layout::kKeys) on_window.insert(keys[static_cast<std::size_t>(key.code)]);
  const int count = store.LoadNumberTable(kPhraseTable).RecordCount(16);
  // Without a record the loop below would not run and the test would pass without checking a
  // phrase.
  ASSERT_GT(count, 0);
  // Stops at kPhraseCount, the size of the pool the phrases are drawn from, even if the table has
  // more records.
  for (int k = 1; k <= std::min(count, kPhraseCount); ++k) {
    SCOPED_TRACE(::testing::Message() << "phrase " << k);
    const Phrase phrase = ParsePhrase(texts.Phrase(k));
    for (const CellPlace& place : LayOut(phrase.word_lengths)) {
      EXPECT_GE(place.left, 0);
      // The symbol cell is the lower one of a pair, so its bottom edge decides whether the pair
      // fits.
      EXPECT_LE(place.symbol_top() + kCellSize, layout::kLetterArea.bottom()) << "cells over the buttons";
    }
    for (const char c : phrase.letters) {
      const auto code = static_cast<Code>(c);
      EXPECT_TRUE(ShownAsIs(code) || on_window.count(code)) << "a letter on no key of the window: " << int{code};
    }
  }
}

// The help topic's lines as the help viewer shows them: 600 pixels at 16 points.
TEST(Game3Content, TheHelpTopicsLinesFitTheViewer) {
  const std::filesystem::path folder(VARENDAL_SAMPLE_DISC_DIR);
  const auto topics = content::ParseHelpFile(testing::ReadFile(folder / "VARENDAL.HLP"), "VARENDAL.HLP");
  const auto topic = topics.find("cs06");
  ASSERT_NE(topic, topics.end());
  text::FontLibrary fonts;
  // Widths depend on the disc's own font, so the test stops here if it cannot be registered.
  ASSERT_TRUE(fonts.RegisterFontFile(folder / "read01.ttf", "Read01", false));
  const gfx::FontSpec font{"Read01", 16, 0, false, kBlack};
  // Makes sure there are lines to measure, as an empty topic would pass the width check.
  EXPECT_GE(topic->second.lines.size(), 8u);
  for (const std::string& line : topic->second.lines) EXPECT_LE(fonts.TextWidth(font, line), 600);
}

}  // namespace
}  // namespace varendal::games::cipher_phrase
