/*
 * Plays lists of timed input events into an InputRecorder that writes to a string stream, and
 * compares the whole text with the driver commands expected for them. Recorded carries a list
 * through a recorder's full life and reads the stream afterwards. The parameterized test runs it
 * over a table of cases, each pairing its events with the exact text. The seed header is tested
 * apart, since Recorded does not call Begin.
 */
#include "platform/backend/input_recorder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>


namespace varendal::backend {
namespace {

using Kind = ui::InputEvent::Kind;
using ui::InputEvent;

// The arguments of one Record call. Within a case the times never go backwards, and an `inside`
// event carries the start time of its handler, not a time of its own.
struct Timed {
  InputEvent event;
  std::uint64_t time;
  bool inside = false;  // taken in the middle of the handler that began at `time`
};

// Left is the default because the script names no button for it: "down 10 20" is a left press,
// "down 5 6 right" a right one.
InputEvent Mouse(Kind kind, int x, int y, ui::MouseButton button = ui::MouseButton::kLeft) {
  return InputEvent{.kind = kind, .x = x, .y = y, .button = button};
}
InputEvent Key(Kind kind, int code, unsigned shift = 0) { return InputEvent{.kind = kind, .key = code, .shift = shift}; }
InputEvent Typed(unsigned char c) { return InputEvent{.kind = Kind::kCharacter, .character = c}; }

std::string Recorded(const std::vector<Timed>& inputs) {
  std::ostringstream out;
  {
    // The inner scope destroys the recorder before the text is read. A Return press cannot be
    // settled at once: with its character it becomes "key Return", without it "key code 13". A
    // press that comes last may thus be held back until the recorder goes, and reading earlier
    // could miss its line.
    InputRecorder recorder(out);
    for (const Timed& input : inputs) recorder.Record(input.event, input.time, input.inside);
  }
  return out.str();
}

struct Case {
  const char* what;
  std::vector<Timed> inputs;
  const char* lines;
};

class RecorderCases : public ::testing::TestWithParam<Case> {};

TEST_P(RecorderCases, WritesTheDriversLines) { EXPECT_EQ(Recorded(GetParam().inputs), GetParam().lines); }

// A wait counts from the script's last written moment, so events without a line of their own
// lengthen the next one: 'A' goes down at 100 and up at 180, and the next press at 200 gives "wait
// 100". For a timer's handler begun at 500 the script stops one short, 100 + 399 = 499, and the
// wait after the "meanwhile" line makes it up: 499 + 121 = 620.
const Case kCases[] = {
    {"pointer, with the time between as waits",
     {{Mouse(Kind::kMouseMove, 10, 20), 0},
      {Mouse(Kind::kMouseDown, 10, 20), 250},
      {Mouse(Kind::kMouseUp, 11, 20), 330},
      {Mouse(Kind::kMouseDown, 5, 6, ui::MouseButton::kRight), 330},
      {Mouse(Kind::kMouseUp, 5, 6, ui::MouseButton::kRight), 400}},
     "move 10 20\nwait 250\ndown 10 20\nwait 80\nup 11 20\ndown 5 6 right\nwait 70\nup 5 6 right\n"},
    {"a letter, shifted and not, with the character it typed",
     {{Key(Kind::kKeyDown, 'A'), 100}, {Typed('a'), 100}, {Key(Kind::kKeyUp, 'A'), 180},
      {Key(Kind::kKeyDown, 'A', ui::shift::kShift), 200}, {Typed('A'), 200}, {Key(Kind::kKeyUp, 'A'), 260}},
     "wait 100\nkey a\nwait 100\nkey A\n"},
    {"named keys, with and without a character",
     {{Key(Kind::kKeyDown, ui::keys::kEscape), 0}, {Typed(27), 0}, {Key(Kind::kKeyUp, ui::keys::kEscape), 10},
      {Key(Kind::kKeyDown, ui::keys::kLeft), 20}, {Key(Kind::kKeyUp, ui::keys::kLeft), 30},
      {Key(Kind::kKeyDown, ui::keys::kSpace), 40}, {Typed(' '), 40},
      {Key(Kind::kKeyDown, ui::keys::kF1), 50}},
     "key Escape\nwait 20\nkey Left\nwait 20\nkey Space\nwait 10\nkey F1\n"},
    {"a key the driver has no name for, and Ctrl held",
     {{Key(Kind::kKeyDown, ui::keys::kShift, ui::shift::kShift), 0},
      {Key(Kind::kKeyDown, 'C', ui::shift::kCtrl), 5}, {Key(Kind::kKeyUp, 'C'), 9}},
     "key code 16\nwait 5\nkey code 67\n"},
    {"a character that came without its key, or from another key than the driver's",
     {{Typed('x'), 0}, {Key(Kind::kKeyDown, '2', ui::shift::kShift), 10}, {Typed('"'), 10}, {Typed(200), 20}},
     "type x\nwait 10\nkey code 50\ntype \"\nwait 10\n# character 200\n"},
    {"a key still held at the end, a close request and the end",
     {{Mouse(Kind::kMouseMove, 1, 2), 7}, {InputEvent{.kind = Kind::kRedraw}, 8},
      {InputEvent{.kind = Kind::kClose}, 9}, {InputEvent{.kind = Kind::kQuit}, 12},
      {Key(Kind::kKeyDown, ui::keys::kLeft), 12}},
     "wait 7\nmove 1 2\nwait 2\nclose\nwait 3\nquit\nkey Left\n"},
    {"Return without the character it types in the window is not the driver's Return",
     {{Key(Kind::kKeyDown, ui::keys::kReturn), 0}, {Mouse(Kind::kMouseMove, 1, 2), 0}},
     "key code 13\nmove 1 2\n"},
    {"input a timer's handler took in its middle waits just before the timer was due",
     {{Mouse(Kind::kMouseMove, 1, 1), 100},
      {Key(Kind::kKeyDown, ui::keys::kEscape), 500, true}, {Typed(27), 500, true},
      {Key(Kind::kKeyUp, ui::keys::kEscape), 500, true},
      {Mouse(Kind::kMouseMove, 2, 2), 620}},
     "wait 100\nmove 1 1\nwait 399\nmeanwhile key Escape\nwait 121\nmove 2 2\n"},
    {"input a click's handler took in its middle goes before the click, which is written again",
     {{Mouse(Kind::kMouseDown, 5, 5), 200}, {Mouse(Kind::kMouseMove, 6, 6), 200, true},
      {Typed('x'), 200, true}, {Mouse(Kind::kMouseUp, 5, 5), 300}},
     "wait 200\nmeanwhile move 6 6\nmeanwhile type x\ndown 5 5\nwait 100\nup 5 5\n"},
    {"a key whose handler took its character and a click in its middle",
     {{Key(Kind::kKeyDown, ui::keys::kReturn), 50}, {Typed(13), 50, true},
      {Mouse(Kind::kMouseDown, 1, 1), 50, true}, {Mouse(Kind::kMouseUp, 1, 1), 50, true},
      {Key(Kind::kKeyUp, ui::keys::kReturn), 50, true}},
     "wait 50\nmeanwhile down 1 1\nmeanwhile up 1 1\nkey Return\n"},
    {"the middle button, which the driver has not",
     {{Mouse(Kind::kMouseDown, 3, 4, ui::MouseButton::kMiddle), 0}, {Mouse(Kind::kMouseUp, 3, 4, ui::MouseButton::kMiddle), 0}},
     "# middle down 3 4\n# middle up 3 4\n"},
};

INSTANTIATE_TEST_SUITE_P(Inputs, RecorderCases, ::testing::ValuesIn(kCases));

// The recorder is still alive when the text is read, so both lines must be out as soon as Begin
// returns.
TEST(InputRecorder, BeginsWithTheSeedAsADriverCommand) {
  std::ostringstream out;
  InputRecorder recorder(out);
  recorder.Begin(4242);
  EXPECT_EQ(out.str(), "# varendal input recording; replay: varendal --drive < FILE\nseed 4242\n");
}

}  // namespace
}  // namespace varendal::backend
