#pragma once

#include <cstdint>
#include <ios>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/input_event.h"

namespace varendal::backend {

// Writes the input a program receives as a script of the headless driver: a "wait" line for
// the time between two inputs, then the input as the driver's command ("move", "down",
// "up", "key", "type", "close", "quit"), each line flushed as it is written so that a crash
// keeps the file up to the last input. Replayed by `varendal --drive < FILE`.
//
// The driver presses a key as one step (down, the character it types, up): a key press is
// held until the next input shows whether it typed the character the driver's key would
// type; its release is then left out. A key or character the driver has no name for is
// written as "key code N" or "type C".
//
// Input that a running handler took in its middle (a long handler that lets the loop run)
// is written as "meanwhile" commands, which the driver hands to the next handler that looks
// for input: before the input whose handler took it (that input's lines are written again
// after them; on a stream that cannot seek they follow it), or else just before the time
// the handler's timer was due.
class InputRecorder {
 public:
  explicit InputRecorder(std::ostream& out);
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;
  ~InputRecorder();

  // The first lines: what the file is, and the seed the program drew its random numbers with.
  void Begin(std::uint64_t seed);
  // One input at `time` on the program's clock (never before the time of the one before);
  // `inside`: taken in the middle of the handler that began at `time`.
  void Record(const ui::InputEvent& event, std::uint64_t time, bool inside = false);
  // Writes a key press still held.
  void Finish();

 private:
  struct Command {
    std::vector<std::string> lines;
    std::uint64_t time = 0;
    bool inside = false;
  };
  // The last input written, while nothing is written after it.
  struct Written {
    std::streampos at;
    std::string text;
    std::uint64_t time = 0;
  };

  void WaitUntil(std::uint64_t time);
  void Line(const std::string& line);
  void Write(const Command& command);
  void WriteHeldKey(std::optional<unsigned char> typed);
  static std::string CharacterLine(unsigned char character);

  std::ostream& out_;
  std::uint64_t written_until_ = 0;        // the clock time the lines written so far reach
  std::optional<ui::InputEvent> held_key_;  // a key press waiting for what it types
  std::uint64_t held_at_ = 0;
  bool held_inside_ = false;
  std::optional<Written> last_;
};

}  // namespace varendal::backend
