/*
 * Tests the SDL side of the program in three layers: the translation of SDL keys to key codes, the
 * cursor cache against a fake driver, and the whole backend on SDL's offscreen video driver. The
 * window tests push made-up SDL events into SDL's own queue and read back what PollEvent or
 * WaitEvent turns them into, or present a bitmap and compare it with ReadScreen. Their fixture
 * sets SDL's environment before it creates the backend and then empties the queue, so that the
 * event counts hold. The cursor cache tests need no window.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/sdl_backend.h"
#include "platform/backend/sdl_cursor_cache.h"
#include "platform/backend/sdl_keys.h"

namespace varendal::backend {
namespace {

using ui::InputEvent;
using Kind = ui::InputEvent::Kind;

// --- Key codes -------------------------------------------------------------------------

struct KeyCase {
  // What the layout makes of the key; `place` is its physical position, which stays the same under
  // any layout.
  SDL_Keycode key;
  SDL_Scancode place;
  // 0 stands for a key that has no code here.
  int expected;
};

// The rows fix which of the two inputs decides. A Latin letter from the layout wins over the
// place, so SDLK_q on the A key is 'Q'. A key the layout gives another script's letter falls back
// to its place, so 0x0634 there is 'A', and '&' on the 1 key is '1'. The fallback has a limit: a
// comma on the M key gives 0. Left and right modifiers share one code.
TEST(SdlKeys, MapsTheKeysTheScreensTest) {
  const KeyCase cases[] = {
      {SDLK_a, SDL_SCANCODE_A, 'A'},
      {SDLK_z, SDL_SCANCODE_Z, 'Z'},
      {SDLK_q, SDL_SCANCODE_A, 'Q'},  // a French layout: the layout's letter wins
      {SDLK_0, SDL_SCANCODE_0, '0'},
      {SDLK_9, SDL_SCANCODE_9, '9'},
      {SDLK_F1, SDL_SCANCODE_F1, 112},
      {SDLK_F4, SDL_SCANCODE_F4, 115},
      {SDLK_F12, SDL_SCANCODE_F12, 123},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
      {SDLK_TAB, SDL_SCANCODE_TAB, 9},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
      {SDLK_HOME, SDL_SCANCODE_HOME, 36},
      {SDLK_END, SDL_SCANCODE_END, 35},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
      {SDLK_UP, SDL_SCANCODE_UP, 38},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
      {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},
      {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 17},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
      {SDLK_LALT, SDL_SCANCODE_LALT, 18},
      {SDLK_RALT, SDL_SCANCODE_RALT, 18},
      {0x0634, SDL_SCANCODE_A, 'A'},      // Arabic layout: sheen on the A key
      {'&', SDL_SCANCODE_1, '1'},         // French layout: the number row keeps its digits
      {0xE9, SDL_SCANCODE_2, '2'},
      {SDLK_COMMA, SDL_SCANCODE_M, 0},    // punctuation on a letter's place is not that letter
      {SDLK_F13, SDL_SCANCODE_F13, 0},
      {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 0},
      {SDLK_KP_1, SDL_SCANCODE_KP_1, 0},
      {SDLK_INSERT, SDL_SCANCODE_INSERT, 0},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(VirtualKeyOf(c.key, c.place), c.expected) << "key " << c.key << " at " << c.place;
  }
}

// --- Cursor cache ----------------------------------------------------------------------

// Hands out distinct cursor handles and counts what the cache asks of it.
class FakeCursorDriver : public CursorDriver {
 public:
  // Counts the attempt before it can fail, so a test can tell a refused cursor that is tried again
  // from one that is not. The first cursor made is Handle(1), as Handle(0) is the default arrow.
  SDL_Cursor* Create(const gfx::CursorImage&) override {
    ++created;
    if (fail) return nullptr;
    return Handle(static_cast<std::size_t>(created));
  }
  // Records the call and releases nothing, since the handles point into `slots`.
  void Free(SDL_Cursor* cursor) override { freed.push_back(cursor); }
  void Show(SDL_Cursor* cursor) override { shown.push_back(cursor); }
  SDL_Cursor* Default() override { return Handle(0); }

  // The address of a slot serves as a distinct, non-null handle and is never read as a cursor. `n`
  // must stay below 16, which leaves room for 15 creations in a test besides the arrow.
  SDL_Cursor* Handle(std::size_t n) { return reinterpret_cast<SDL_Cursor*>(&slots[n]); }

  bool fail = false;
  int created = 0;
  std::vector<SDL_Cursor*> freed;
  std::vector<SDL_Cursor*> shown;

 private:
  std::array<char, 16> slots{};
};

gfx::CursorImage Arrow(gfx::Pixel colour) { return {gfx::Bitmap(16, 16, colour), 1, 1}; }

class CursorCacheTest : public ::testing::Test {
 protected:
  // Outlives the CursorCache, a local of the test body, whose destructor still calls Free on it.
  FakeCursorDriver driver_;
};

// Seven calls reach the driver as four: hand, wait, hand, arrow. Going back to the hand reuses
// Handle(1), so two creations are enough, and nothing is freed while the cache lives.
TEST_F(CursorCacheTest, MakesEachCursorOnceAndShowsOnlyChanges) {
  gfx::CursorImage hand = Arrow(gfx::MakePixel(255, 0, 0));
  gfx::CursorImage wait = Arrow(gfx::MakePixel(0, 0, 255));
  CursorCache cache(driver_);
  cache.Show(&hand);
  cache.Show(&hand);
  cache.Show(&wait);
  cache.Show(&hand);
  cache.Show(&hand);
  cache.Show(nullptr);
  cache.Show(nullptr);
  EXPECT_EQ(driver_.created, 2);
  std::vector<SDL_Cursor*> expected = {driver_.Handle(1), driver_.Handle(2), driver_.Handle(1), driver_.Handle(0)};
  EXPECT_EQ(driver_.shown, expected);
  EXPECT_TRUE(driver_.freed.empty());
}

// The address of an image does not identify it: the cache has to notice changed content and
// replace the cursor it made.
TEST_F(CursorCacheTest, ChangedImageAtTheSameAddressIsMadeAgain) {
  gfx::CursorImage cursor = Arrow(gfx::MakePixel(255, 0, 0));
  CursorCache cache(driver_);
  cache.Show(&cursor);
  // One pixel in the last corner, so a comparison that stops early would miss it.
  cursor.image.set(15, 15, gfx::MakePixel(0, 0, 0, 0));
  cache.Show(&cursor);
  // The pixels stay as they are here; the hot spot alone must be enough for a new cursor.
  cursor.hot_x = 8;
  cache.Show(&cursor);
  EXPECT_EQ(driver_.created, 3);
  // The two outdated cursors, in the order they were replaced. The third is still in use, as the
  // cache has not been destroyed yet.
  std::vector<SDL_Cursor*> freed = {driver_.Handle(1), driver_.Handle(2)};
  EXPECT_EQ(driver_.freed, freed);
  ASSERT_FALSE(driver_.shown.empty());
  EXPECT_EQ(driver_.shown.back(), driver_.Handle(3));
}

// The failure must be remembered: a second Show of the same image makes no second attempt.
TEST_F(CursorCacheTest, CursorTheSystemCannotMakeLeavesTheArrowAndIsNotRetried) {
  driver_.fail = true;
  gfx::CursorImage cursor = Arrow(gfx::MakePixel(255, 0, 0));
  CursorCache cache(driver_);
  cache.Show(&cursor);
  cache.Show(&cursor);
  EXPECT_EQ(driver_.created, 1);
  EXPECT_TRUE(driver_.shown.empty());  // the arrow was showing all along
}

TEST_F(CursorCacheTest, FreesEveryCursorItMade) {
  gfx::CursorImage a = Arrow(gfx::MakePixel(255, 0, 0));
  gfx::CursorImage b = Arrow(gfx::MakePixel(0, 255, 0));
  {
    // The inner scope ends the cache's life, and its destructor is what frees the cursors.
    CursorCache cache(driver_);
    cache.Show(&a);
    cache.Show(&b);
  }
  ASSERT_EQ(driver_.freed.size(), 2u);
  // Two different handles mean that neither cursor was freed twice in place of the other. The
  // order is left open.
  EXPECT_NE(driver_.freed[0], driver_.freed[1]);
}

// --- The window ------------------------------------------------------------------------

bool HasVideoDriver(const char* name) {
  // Goes through the drivers built into SDL, which can be asked for before SDL is initialised.
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    if (std::strcmp(SDL_GetVideoDriver(i), name) == 0) return true;
  }
  return false;
}

class SdlBackendTest : public ::testing::Test {
 protected:
  // A skip here also keeps the test body from running, so no test uses a null `backend_`.
  void SetUp() override {
    if (!HasVideoDriver("offscreen")) GTEST_SKIP() << "SDL has no offscreen video driver";
    // Must come before the backend is made, because SDL picks its video driver when it initialises
    // video. The last argument replaces a value already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The software renderer: no GL driver is loaded, whose allocations outlive its unloading
    // and read as leaks under the sanitizers.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    // At scale 1 a window pixel is a desktop pixel, so the tests can use the same coordinates for
    // both.
    backend_ = std::make_unique<SdlBackend>(SdlBackendOptions{.fullscreen = false, .scale = 1, .window = true});
    // Asking for events also starts the backend's clock, which is why the clock test builds a
    // backend of its own.
    while (backend_->PollEvent()) {
    }  // the window's own start-up events
  }

  // Reads until the backend has nothing more to give. A pushed event may come out as two events,
  // one or none.
  std::vector<InputEvent> Drain() {
    std::vector<InputEvent> events;
    while (auto event = backend_->PollEvent()) events.push_back(*event);
    return events;
  }

  // SDL copies the event into its queue and returns 1 when it was added. A failed assertion marks
  // the test as failed but leaves only Push, not the test.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  // The modifiers travel in the event itself, so no modifier key has to be pressed first.
  static SDL_Event Key(Uint32 type, SDL_Keycode key, SDL_Scancode place, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = place;
    event.key.keysym.mod = mod;
    return event;
  }

  static SDL_Event Text(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // Stops one byte short of the field's end and fills what a short text leaves with zeros, so
    // the text arrives terminated.
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    return event;
  }

  // The caller fills in the union member that belongs to `type`.
  static SDL_Event Simple(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
  }

  std::unique_ptr<SdlBackend> backend_;
};

TEST_F(SdlBackendTest, PresentShowsTheDesktopPixelForPixel) {
  gfx::Bitmap desktop(640, 480, gfx::MakePixel(10, 20, 30));
  // Marked edges and corners show a picture that is shifted, flipped or cut by a pixel, and the
  // differing colours show swapped channels. The green column is drawn after the red row and takes
  // the corner at 639,0.
  for (int x = 0; x < 640; ++x) desktop.set(x, 0, gfx::MakePixel(255, 0, 0));
  for (int y = 0; y < 480; ++y) desktop.set(639, y, gfx::MakePixel(0, 255, 0));
  desktop.set(0, 479, gfx::MakePixel(0, 0, 255));
  desktop.set(321, 240, gfx::MakePixel(1, 2, 3));
  backend_->PresentAll(desktop);

  gfx::Bitmap screen = backend_->ReadScreen();
  // The loops below read up to 639,479, so a wrong size has to end the test here.
  ASSERT_EQ(screen.width(), 640);
  ASSERT_EQ(screen.height(), 480);
  int wrong = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      // The mask leaves the top byte out of the comparison. `wrong` goes up for each differing
      // pixel, but the first five alone are reported, so a wholly wrong screen does not flood the
      // log.
      if ((screen.at(x, y) & 0xFFFFFFu) != (desktop.at(x, y) & 0xFFFFFFu) && ++wrong <= 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << screen.at(x, y) << " for " << desktop.at(x, y);
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Only the changed rectangles travel: the rest of the window keeps the desktop shown before,
// even where the new desktop differs.
TEST_F(SdlBackendTest, PresentUploadsOnlyTheChangedRectangles) {
  const gfx::Pixel before = gfx::MakePixel(200, 10, 10);
  const gfx::Pixel after = gfx::MakePixel(10, 200, 10);
  backend_->PresentAll(gfx::Bitmap(640, 480, before));
  // One rectangle at the origin, one that ends exactly at the far corner (600 + 40 = 640, 400 + 80
  // = 480) and a single pixel, where an error of one at an edge would show.
  const gfx::Rect changed[] = {{0, 0, 5, 3}, {600, 400, 40, 80}, {300, 200, 1, 1}};
  backend_->Present(gfx::Bitmap(640, 480, after), changed);

  gfx::Bitmap screen = backend_->ReadScreen();
  int wrong = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      // Checking the pixels on both sides of the edges catches an upload that is too large as well
      // as one that is too small.
      const bool inside = std::any_of(std::begin(changed), std::end(changed), [&](const gfx::Rect& r) { return r.Contains(x, y); });
      const gfx::Pixel expected = inside ? after : before;
      if ((screen.at(x, y) & 0xFFFFFFu) != (expected & 0xFFFFFFu) && ++wrong <= 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << screen.at(x, y) << " for " << expected;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Three pushes give five events: a press brings its key and then its character, a release brings
// the key alone, and a repeat counts as a full press again.
TEST_F(SdlBackendTest, ControlKeysAlsoTypeTheirCharacter) {
  Push(Key(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));
  Push(Key(SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));
  Push(Key(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, 1));  // a repeat
  std::vector<InputEvent> events = Drain();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].kind, Kind::kKeyDown);
  EXPECT_EQ(events[0].key, 27);
  EXPECT_EQ(events[1].kind, Kind::kCharacter);
  EXPECT_EQ(events[1].character, 27);
  EXPECT_EQ(events[2].kind, Kind::kKeyUp);
  EXPECT_EQ(events[2].key, 27);
  EXPECT_EQ(events[3].kind, Kind::kKeyDown);
  EXPECT_EQ(events[3].key, 8);
  EXPECT_EQ(events[4].kind, Kind::kCharacter);
  EXPECT_EQ(events[4].character, 8);
  // The arrow types nothing and carries its shift state.
  Push(Key(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LSHIFT | KMOD_LCTRL));
  std::optional<InputEvent> left = backend_->PollEvent();
  ASSERT_TRUE(left);
  EXPECT_EQ(left->key, 37);
  // The left-hand modifiers arrive as plain Shift and Ctrl bits, without a side.
  EXPECT_EQ(left->shift, ui::shift::kShift | ui::shift::kCtrl);
  EXPECT_FALSE(backend_->PollEvent());
}

// The three texts give 1 + 0 + 2 characters: "B " is split into two events, and neither byte of
// the Arabic letter comes through as a character.
TEST_F(SdlBackendTest, TextBecomesCharactersAndNonAsciiIsDropped) {
  Push(Text("a"));
  Push(Text("\xD8\xB4"));  // an Arabic letter in UTF-8
  Push(Text("B "));
  std::vector<InputEvent> events = Drain();
  ASSERT_EQ(events.size(), 3u);
  for (const InputEvent& event : events) EXPECT_EQ(event.kind, Kind::kCharacter);
  EXPECT_EQ(events[0].character, 'a');
  EXPECT_EQ(events[1].character, 'B');
  EXPECT_EQ(events[2].character, ' ');
}

TEST_F(SdlBackendTest, MouseComesInDesktopCoordinatesWithButtonBits) {
  SDL_Event down = Simple(SDL_MOUSEBUTTONDOWN);
  down.button.button = SDL_BUTTON_RIGHT;
  down.button.state = SDL_PRESSED;
  down.button.x = 100;
  down.button.y = 200;
  Push(down);
  SDL_Event move = Simple(SDL_MOUSEMOTION);
  move.motion.x = 700;  // past the desktop's right edge
  move.motion.y = 5;
  move.motion.state = SDL_BUTTON_LMASK | SDL_BUTTON_MMASK;
  Push(move);
  SDL_Event up = Simple(SDL_MOUSEBUTTONUP);
  up.button.button = SDL_BUTTON_LEFT;
  up.button.state = SDL_RELEASED;
  up.button.x = 3;
  up.button.y = 479;
  Push(up);

  std::vector<InputEvent> events = Drain();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, Kind::kMouseDown);
  EXPECT_EQ(events[0].button, ui::MouseButton::kRight);
  EXPECT_EQ(events[0].x, 100);
  EXPECT_EQ(events[0].y, 200);
  // The bits of a press include the button that was just pressed.
  EXPECT_EQ(events[0].shift, ui::shift::kRight);
  EXPECT_EQ(events[1].kind, Kind::kMouseMove);
  // 700 is held to the last column, 639.
  EXPECT_EQ(events[1].x, 639);
  EXPECT_EQ(events[1].y, 5);
  EXPECT_EQ(events[1].shift, ui::shift::kLeft | ui::shift::kMiddle);
  EXPECT_EQ(events[2].kind, Kind::kMouseUp);
  EXPECT_EQ(events[2].button, ui::MouseButton::kLeft);
  EXPECT_EQ(events[2].y, 479);
  // A released button no longer counts as held. The left bit alone is checked here.
  EXPECT_EQ(events[2].shift & ui::shift::kLeft, 0u);
}

// Alt+F4 and the window's close event each give one kClose. The count of two also shows that F4
// does not arrive as a key besides.
TEST_F(SdlBackendTest, CloseRequestsGiveOneCloseEach) {
  Push(Key(SDL_KEYDOWN, SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT));
  SDL_Event close = Simple(SDL_WINDOWEVENT);
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  Push(close);
  std::vector<InputEvent> events = Drain();
  ASSERT_EQ(events.size(), 2u);
  for (const InputEvent& event : events) EXPECT_EQ(event.kind, Kind::kClose);
}

// SDL's quit event comes of SIGTERM or SIGINT: the program ends, no screen is asked.
TEST_F(SdlBackendTest, SdlsQuitEndsTheProgram) {
  Push(Simple(SDL_QUIT));
  std::vector<InputEvent> events = Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, Kind::kQuit);
}

TEST_F(SdlBackendTest, ExposedWindowAsksForARedraw) {
  SDL_Event exposed = Simple(SDL_WINDOWEVENT);
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  Push(exposed);
  std::optional<InputEvent> event = backend_->PollEvent();
  ASSERT_TRUE(event);
  EXPECT_EQ(event->kind, Kind::kRedraw);
}

TEST_F(SdlBackendTest, AltEnterIsTheBackendsOwn) {
  Push(Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT));
  // Other kinds, such as a redraw, may come of the switch; the key and its character may not.
  for (const InputEvent& event : Drain()) {
    EXPECT_NE(event.kind, Kind::kKeyDown);
    EXPECT_NE(event.kind, Kind::kCharacter);
  }
  Push(Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT));  // and back
  Drain();
  Push(Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN));
  std::vector<InputEvent> plain;
  for (const InputEvent& event : Drain()) {
    if (event.kind != Kind::kRedraw) plain.push_back(event);  // the window may still be settling
  }
  // Without Alt the same key is ordinary input again: its press and its character.
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain[0].key, 13);
  EXPECT_EQ(plain[1].character, 13);
}

// Coming back empty-handed is right only once the clock has reached the deadline. How late it may
// be is not checked.
TEST_F(SdlBackendTest, WaitEventReturnsNothingOnceTheDeadlinePasses) {
  std::uint64_t deadline = backend_->Now() + 30;
  EXPECT_FALSE(backend_->WaitEvent(deadline));
  EXPECT_GE(backend_->Now(), deadline);
}

// The start-up before the program first asks for input takes no time on the clock.
TEST_F(SdlBackendTest, TheClockStartsWhenInputIsFirstAskedFor) {
  // The old backend has to go first: assigning alone would build the new one while the old still
  // lives, and the old one's teardown would then run after the new one's start.
  backend_.reset();
  backend_ = std::make_unique<SdlBackend>(SdlBackendOptions{.fullscreen = false, .scale = 1, .window = true});
  SDL_Delay(40);
  EXPECT_EQ(backend_->Now(), 0u);
  // Read before the first PollEvent, so the backend's clock cannot have started earlier than this
  // and the upper bound below holds on a slow machine too. Had the 40 ms before it counted, `now`
  // would be at least 60 instead of about 20.
  const std::uint64_t asked = SDL_GetTicks64();
  while (backend_->PollEvent()) {
  }
  SDL_Delay(20);
  const std::uint64_t now = backend_->Now();
  EXPECT_GE(now, 20u);
  EXPECT_LE(now, SDL_GetTicks64() - asked) << "the time before the first question counted";
}

TEST_F(SdlBackendTest, WaitEventReturnsAnEventBeforeTheDeadline) {
  Push(Text("x"));
  // The event is already queued, so the wait should end at once; the far deadline keeps a timeout
  // from being taken for an answer.
  std::optional<InputEvent> event = backend_->WaitEvent(backend_->Now() + 60000);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->character, 'x');
}

TEST_F(SdlBackendTest, CursorsWorkWhereTheSystemHasNone) {
  // The offscreen driver makes no cursors: the backend keeps going with the arrow.
  gfx::CursorImage cursor{gfx::Bitmap(32, 32, gfx::MakePixel(255, 255, 255)), 4, 4};
  backend_->SetCursor(&cursor);
  backend_->SetCursor(&cursor);
  backend_->SetCursor(nullptr);
  gfx::Bitmap desktop(640, 480);
  backend_->PresentAll(desktop);
  // A new bitmap is black, and presenting it must still work after the cursor calls.
  EXPECT_EQ(backend_->ReadScreen().at(0, 0) & 0xFFFFFFu, 0u);
}

}  // namespace
}  // namespace varendal::backend
