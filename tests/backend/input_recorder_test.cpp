#include "platform/backend/input_recorder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/backend/recording_backend.h"
#include "platform/backend/headless_backend.h"

namespace varendal::backend {
namespace {

using Kind = ui::InputEvent::Kind;
using ui::InputEvent;

struct Timed {
  InputEvent event;
  std::uint64_t time;
};

InputEvent Mouse(Kind kind, int x, int y, ui::MouseButton button = ui::MouseButton::kLeft) {
  return InputEvent{.kind = kind, .x = x, .y = y, .button = button};
}
InputEvent Key(Kind kind, int code, unsigned shift = 0) { return InputEvent{.kind = kind, .key = code, .shift = shift}; }
InputEvent Typed(unsigned char c) { return InputEvent{.kind = Kind::kCharacter, .character = c}; }

std::string Recorded(const std::vector<Timed>& inputs) {
  std::ostringstream out;
  {
    InputRecorder recorder(out);
    for (const Timed& input : inputs) recorder.Record(input.event, input.time);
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
    {"the middle button, which the driver has not",
     {{Mouse(Kind::kMouseDown, 3, 4, ui::MouseButton::kMiddle), 0}, {Mouse(Kind::kMouseUp, 3, 4, ui::MouseButton::kMiddle), 0}},
     "# middle down 3 4\n# middle up 3 4\n"},
};

INSTANTIATE_TEST_SUITE_P(Inputs, RecorderCases, ::testing::ValuesIn(kCases));

TEST(InputRecorder, BeginsWithTheSeedAsADriverCommand) {
  std::ostringstream out;
  InputRecorder recorder(out);
  recorder.Begin(4242);
  EXPECT_EQ(out.str(), "# varendal input recording; replay: varendal --drive < FILE\nseed 4242\n");
}

// Each input is written at the time the program takes it, late or not: the program runs the
// timers due before it first, as the replay does.
TEST(RecordingBackend, WritesEachInputAtTheTimeTheProgramTakesIt) {
  HeadlessBackend inner;
  inner.Advance(40);  // the clock starts when the recorder comes in
  std::ostringstream out;
  InputRecorder recorder(out);
  RecordingBackend recording(inner, recorder);
  inner.Advance(500);
  inner.Queue(Mouse(Kind::kMouseMove, 1, 1));
  inner.Queue(Mouse(Kind::kMouseMove, 2, 2));
  inner.Queue(Mouse(Kind::kMouseMove, 3, 3));
  ASSERT_TRUE(recording.WaitEvent(400));   // taken after the deadline
  inner.Advance(20);
  ASSERT_TRUE(recording.WaitEvent(1000));  // in time
  ASSERT_TRUE(recording.PollEvent());      // inside a handler
  EXPECT_EQ(recording.Now(), 520u);
  EXPECT_EQ(out.str(), "wait 500\nmove 1 1\nwait 20\nmove 2 2\nmove 3 3\n");
}

// Its clock starts when it is made, and the program's deadlines are waited for on that clock.
TEST(RecordingBackend, WaitsForTheProgramsDeadlineOnItsOwnClock) {
  HeadlessBackend inner([](HeadlessBackend& backend) {
    backend.Wait(1000);
    return true;
  });
  inner.Advance(40);
  std::ostringstream out;
  InputRecorder recorder(out);
  RecordingBackend recording(inner, recorder);
  EXPECT_EQ(recording.Now(), 0u);
  for (int step = 0; step < 3; ++step) EXPECT_FALSE(recording.WaitEvent(100));  // the script's step, then the wait
  EXPECT_EQ(recording.Now(), 100u);
  EXPECT_EQ(inner.Now(), 140u);
}

}  // namespace
}  // namespace varendal::backend
