#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/backend/headless_backend.h"
#include "platform/ui/application.h"

namespace varendal::backend {

// The headless driver: reads one command a line and plays it on the headless backend, and
// prints the event log as it grows, each entry after its clock time. The commands:
//   wait MS | move X Y | click X Y | down X Y [right] | up X Y [right] | key NAME |
//   type TEXT | close | dump | get NAME | shot FILE.png | seed N | quit |
//   meanwhile INPUT (one of the input commands, whose input the next handler that looks for
//   input in its middle takes there: what a recording writes for input a handler took so)
// Blank lines and lines starting with "#" are skipped; a line it does not understand is
// answered with "? LINE" and skipped.
class Driver {
 public:
  Driver(ui::Application& app, HeadlessBackend& backend, std::istream& in, std::ostream& out);

  // Reseeds the program's random source ("seed N").
  std::function<void(std::uint64_t)> on_seed;

  // One line of a control, as "dump" and "get" print it.
  static std::string Describe(const ui::Control& control);

 private:
  bool Step();
  bool Run(const std::string& line);
  void Mouse(ui::InputEvent::Kind kind, int x, int y, ui::MouseButton button);
  void Key(int code, bool shift, unsigned char character);
  void Dump(const ui::Control& control, const std::string& indent);
  void Queue(const ui::InputEvent& event);

  ui::Application& app_;
  HeadlessBackend& backend_;
  std::istream& in_;
  std::ostream& out_;
  unsigned buttons_ = 0;  // shift bits of the buttons held
  bool meanwhile_ = false;  // the input command running is a "meanwhile" one
};

}  // namespace varendal::backend
