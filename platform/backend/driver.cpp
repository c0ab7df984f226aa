/*
 * Plays a text script against the program by turning lines into input events, clock waits and
 * printed answers. The constructor hooks the driver into the event log and the backend; from then
 * on the backend asks for a step when the program waits and nothing is left to deliver. Step finds
 * the next command line and Run carries it out, mostly by queueing events that the program handles
 * after Run has returned. Mouse and Key build those events, and Queue picks the ordinary or the
 * "meanwhile" queue for them. A false result, from "quit" or the end of the input, ends the
 * script.
 */
#include "platform/backend/driver.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <set>
#include <sstream>

#include "platform/backend/driver_keys.h"
#include "platform/gfx/png_file.h"
#include "platform/sys/escaped_bytes.h"
#include "platform/ui/form.h"

namespace varendal::backend {
namespace {

// The commands that may follow "meanwhile": those that do nothing but queue events.
const std::set<std::string, std::less<>> kInputCommands = {"move", "click", "down", "up", "key", "type", "close"};

// Accepts a number only if it fills the whole text. "12px" is refused although `value` already
// holds 12 by then, so use `value` only after a true result. Empty text, a leading "+" and a
// number too big for long are refused too.
bool Number(const std::string& text, long& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

Driver::Driver(ui::Application& app, HeadlessBackend& backend, std::istream& in, std::ostream& out)
    : app_(app), backend_(backend), in_(in), out_(out) {
  // Both hooks capture `this`, so the driver must stay alive and in place while the log or the
  // backend can still call them.
  app_.log().on_entry = [this](const ui::EventLog::Entry& entry) {
    out_ << entry.time << ' ' << entry.text << '\n' << std::flush;
  };
  backend_.SetScript([this](HeadlessBackend&) { return Step(); });
}

bool Driver::Step() {
  std::string line;
  while (std::getline(in_, line)) {
    // A script with CRLF line ends leaves a '\r' here. It must go before the empty test, or a
    // blank line would reach Run as a command.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    return Run(line);
  }
  return false;
}

// Adds no line end, so that Dump can put its indent in front and each caller ends the line itself.
std::string Driver::Describe(const ui::Control& control) {
  std::ostringstream line;
  const gfx::Rect& b = control.bounds();
  line << control.kind() << ' ' << control.name() << ' ' << b.left << ' ' << b.top << ' ' << b.width << ' '
       << b.height << ' ' << (control.visible() ? "visible" : "hidden") << " \""
       << sys::EscapeBytes(control.CaptionBytes()) << "\" " << control.cursor() << ' ' << control.PictureSize();
  return line.str();
}

// Children stand under their container, two blanks further in, so that a position (always
// relative to the parent) can be read against the line it is relative to.
void Driver::Dump(const ui::Control& control, const std::string& indent) {
  for (const auto& child : control.children()) {
    out_ << indent << Describe(*child) << '\n';
    Dump(*child, indent + "  ");
  }
}

// Mouse, Key and "close" all send their events through here, so every event of a "meanwhile"
// command lands in the same queue.
void Driver::Queue(const ui::InputEvent& event) {
  if (meanwhile_) {
    backend_.QueueMeanwhile(event);
  } else {
    backend_.Queue(event);
  }
}

// The button's bit is set before a press is built and cleared only after its release is queued, so
// both events carry it, and so do moves between them, which makes a drag: after "down 5 5" a "move
// 9 9" still shows the left button held.
void Driver::Mouse(ui::InputEvent::Kind kind, int x, int y, ui::MouseButton button) {
  const unsigned bit = button == ui::MouseButton::kRight ? ui::shift::kRight : ui::shift::kLeft;
  if (kind == ui::InputEvent::Kind::kMouseDown) buttons_ |= bit;
  ui::InputEvent event;
  event.kind = kind;
  event.x = x;
  event.y = y;
  event.button = button;
  event.shift = buttons_;
  Queue(event);
  if (kind == ui::InputEvent::Kind::kMouseUp) buttons_ &= ~bit;
}

// Queues press, character and release in that order. The character goes into a copy so that the
// release does not carry it; a key that types nothing queues just two events.
void Driver::Key(int code, bool shift, unsigned char character) {
  ui::InputEvent event;
  event.key = code;
  event.shift = shift ? ui::shift::kShift : 0;
  event.kind = ui::InputEvent::Kind::kKeyDown;
  Queue(event);
  if (character != 0) {
    ui::InputEvent typed = event;
    typed.kind = ui::InputEvent::Kind::kCharacter;
    typed.character = character;
    Queue(typed);
  }
  event.kind = ui::InputEvent::Kind::kKeyUp;
  Queue(event);
}

bool Driver::Run(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  words >> command;
  std::vector<std::string> args;
  for (std::string word; words >> word;) args.push_back(word);
  long a = 0;
  long b = 0;
  // Also fills a and b, which x() and y() read, so a branch must have called point before using
  // them. With `extra` 1 a third word is allowed but not required.
  const auto point = [&](std::size_t extra) {
    return (args.size() == 2 || args.size() == 2 + extra) && Number(args[0], a) && Number(args[1], b);
  };
  const auto button = [&]() {
    return args.size() == 3 && args[2] == "right" ? ui::MouseButton::kRight : ui::MouseButton::kLeft;
  };
  const auto x = [&] { return static_cast<int>(a); };
  const auto y = [&] { return static_cast<int>(b); };

  if (command == "meanwhile" && !meanwhile_ && args.size() >= 1 && kInputCommands.contains(args[0])) {
    meanwhile_ = true;
    // Cuts the rest out of the raw line instead of joining args, which would lose repeated blanks
    // in the text of a "type" command.
    const std::size_t rest = line.find_first_not_of(' ', line.find(command) + command.size());
    const bool understood = Run(line.substr(rest));
    meanwhile_ = false;
    return understood;
  } else if (command == "wait" && args.size() == 1 && Number(args[0], a) && a >= 0) {
    // Only notes when the wait ends; the clock moves later, inside WaitEvent, so that timers due
    // before then fire at their own times.
    backend_.Wait(static_cast<std::uint64_t>(a));
  } else if (command == "move" && point(0)) {
    Mouse(ui::InputEvent::Kind::kMouseMove, x(), y(), ui::MouseButton::kLeft);
  } else if (command == "click" && point(0)) {
    // The pointer is moved there first, as a real mouse would arrive before it presses.
    Mouse(ui::InputEvent::Kind::kMouseMove, x(), y(), ui::MouseButton::kLeft);
    Mouse(ui::InputEvent::Kind::kMouseDown, x(), y(), ui::MouseButton::kLeft);
    Mouse(ui::InputEvent::Kind::kMouseUp, x(), y(), ui::MouseButton::kLeft);
  } else if (command == "down" && point(1)) {
    Mouse(ui::InputEvent::Kind::kMouseMove, x(), y(), button());
    Mouse(ui::InputEvent::Kind::kMouseDown, x(), y(), button());
  } else if (command == "up" && point(1)) {
    Mouse(ui::InputEvent::Kind::kMouseMove, x(), y(), button());
    Mouse(ui::InputEvent::Kind::kMouseUp, x(), y(), button());
  } else if (command == "key" && args.size() == 2 && args[0] == "code" && Number(args[1], a)) {
    Key(static_cast<int>(a), false, 0);
  } else if (command == "key" && args.size() == 1 && DriverKeyNamed(args[0])) {
    const DriverKey key = *DriverKeyNamed(args[0]);
    Key(key.code, key.shift, key.character);
  } else if (command == "type" && line.size() > 5) {
    // Taken from the raw line after "type ", so blanks are typed as well: "type a b" presses a,
    // Space and b. Characters that no key types are passed over without an answer.
    for (char c : line.substr(5)) {
      if (auto key = DriverKeyTyping(static_cast<unsigned char>(c))) Key(key->code, key->shift, key->character);
    }
  } else if (command == "close" && args.empty()) {
    ui::InputEvent event;
    event.kind = ui::InputEvent::Kind::kClose;
    Queue(event);
  } else if (command == "dump" && args.empty()) {
    if (ui::Form* top = app_.TopForm()) {
      out_ << Describe(*top) << '\n';
      Dump(*top, "  ");
    } else {
      out_ << "no form\n";
    }
    out_ << std::flush;
  } else if (command == "get" && args.size() == 1) {
    ui::Form* top = app_.TopForm();
    ui::Control* control = top ? top->Find(args[0]) : nullptr;
    out_ << (control ? Describe(*control) : "none " + args[0]) << '\n' << std::flush;
  } else if (command == "shot" && args.size() == 1) {
    try {
      // A picture that cannot be written is reported and the script goes on.
      gfx::WritePng(args[0], app_.Compose());
    } catch (const std::exception& error) {
      out_ << "? " << error.what() << '\n';
    }
  } else if (command == "seed" && args.size() == 1 && Number(args[0], a) && a >= 0) {
    if (on_seed) on_seed(static_cast<std::uint64_t>(a));
  } else if (command == "quit" && args.empty()) {
    return false;
  } else {
    // Known commands with bad arguments end here too, because each branch tests them along with
    // the name: "wait -5" is a number but fails a >= 0. The script continues with the next line.
    out_ << "? " << line << '\n' << std::flush;
  }
  return true;
}

}  // namespace varendal::backend
