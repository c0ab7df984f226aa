#include "platform/backend/input_recorder.h"

#include <algorithm>
#include <ostream>
#include <string_view>

#include "platform/backend/driver_keys.h"

namespace varendal::backend {
namespace {

using Kind = ui::InputEvent::Kind;

// The driver's names of keys that are not one printable character.
constexpr std::string_view kKeyNames[] = {"Escape", "Return", "Backspace", "Delete", "Left", "Right", "Up",
                                          "Down",   "Home",   "End",       "Space",  "Tab",  "F1"};

bool Same(const DriverKey& key, int code, bool shift, unsigned char character) {
  return key.code == code && key.shift == shift && key.character == character;
}

// The name the driver's "key" command takes for a press of `code` (Shift held or not) that
// typed `character` (0: none), or nothing when no name presses exactly that.
std::optional<std::string> DriverNameOf(int code, bool shift, unsigned char character) {
  for (std::string_view name : kKeyNames) {
    const auto key = DriverKeyNamed(name);
    if (key && Same(*key, code, shift, character)) return std::string(name);
  }
  // A printable character other than the space, which stands as "Space" above.
  if (character > ' ' && character < 127) {
    const std::string name(1, static_cast<char>(character));
    const auto key = DriverKeyNamed(name);
    if (key && Same(*key, code, shift, character)) return name;
  }
  return std::nullopt;
}

std::string Point(const char* command, const ui::InputEvent& event) {
  std::string line = command;
  line += ' ';
  line += std::to_string(event.x);
  line += ' ';
  line += std::to_string(event.y);
  if (event.button == ui::MouseButton::kRight) line += " right";
  return line;
}

}  // namespace

InputRecorder::InputRecorder(std::ostream& out) : out_(out) {}

InputRecorder::~InputRecorder() { Finish(); }

void InputRecorder::Begin(std::uint64_t seed) {
  std::string line = "# varendal input recording; replay: varendal --drive < FILE";
  Line(line);
  line = "seed ";
  line += std::to_string(seed);
  Line(line);
}

void InputRecorder::Line(const std::string& line) { out_ << line << '\n' << std::flush; }

void InputRecorder::WaitUntil(std::uint64_t time) {
  if (time <= written_until_) return;
  std::string line = "wait ";
  line += std::to_string(time - written_until_);
  Line(line);
  written_until_ = time;
}

void InputRecorder::Write(const Command& command) {
  if (command.lines.empty()) return;
  if (!command.inside) {
    WaitUntil(command.time);
    last_ = Written{out_.tellp(), "", command.time};
    for (const std::string& line : command.lines) {
      last_->text += line;
      last_->text += '\n';
    }
    out_ << last_->text << std::flush;
    return;
  }
  // Taken in the middle of the handler that began at command.time. In the replay it must be
  // waiting before that handler runs: before the input that started it, written over, or
  // else just before the time of the timer that started it.
  std::string lines;
  for (const std::string& line : command.lines) {
    if (line[0] != '#') lines += "meanwhile ";
    lines += line;
    lines += '\n';
  }
  if (last_ && last_->time == command.time && last_->at != std::streampos(-1) && out_.seekp(last_->at)) {
    out_ << lines;
    last_->at = out_.tellp();
    out_ << last_->text << std::flush;
    return;
  }
  out_.clear();
  WaitUntil(command.time > 0 ? command.time - 1 : 0);
  last_.reset();
  out_ << lines << std::flush;
}

void InputRecorder::WriteHeldKey(std::optional<unsigned char> typed) {
  if (!held_key_) return;
  const ui::InputEvent key = *held_key_;
  held_key_.reset();
  Command command{{}, held_at_, held_inside_};
  // Alt or Ctrl held: the driver presses keys without them, so the plain code goes down.
  const bool plain = (key.shift & (ui::shift::kAlt | ui::shift::kCtrl)) == 0;
  const bool shift = (key.shift & ui::shift::kShift) != 0;
  std::optional<std::string> name;
  if (plain) name = DriverNameOf(key.key, shift, typed.value_or(0));
  if (name) {
    std::string line = "key ";
    line += *name;
    command.lines.push_back(line);
  } else {
    std::string line = "key code ";
    line += std::to_string(key.key);
    command.lines.push_back(line);
    if (typed) command.lines.push_back(CharacterLine(*typed));
  }
  Write(command);
}

std::string InputRecorder::CharacterLine(unsigned char character) {
  std::string line;
  if (character == ' ') {
    line = "key Space";
  } else if (character > ' ' && character < 127) {
    line = "type ";
    line += static_cast<char>(character);
  } else {
    // A control character no key of the driver types on its own (a key press types 8, 9,
    // 13 and 27 with its key).
    line = "# character ";
    line += std::to_string(character);
  }
  return line;
}

void InputRecorder::Record(const ui::InputEvent& event, std::uint64_t time, bool inside) {
  if (event.kind == Kind::kRedraw) return;
  // The character a held key typed: it comes after the press, or in the middle of the
  // press's own handler, as the driver's key command gives it.
  if (event.kind == Kind::kCharacter && held_key_ && (inside == held_inside_ || (inside && time == held_at_))) {
    WriteHeldKey(event.character);
    return;
  }
  // A key held while its own handler takes other input stays held: its line goes after.
  if (!(held_key_ && inside && !held_inside_ && time == held_at_)) WriteHeldKey(std::nullopt);
  if (event.kind == Kind::kKeyDown) {
    if (held_key_) WriteHeldKey(std::nullopt);
    held_key_ = event;
    held_at_ = inside ? time : std::max(time, written_until_);
    held_inside_ = inside;
    return;
  }
  if (event.kind == Kind::kKeyUp) {
    // The driver's key command releases the key with its press.
    return;
  }
  Command command{{}, inside ? time : std::max(time, written_until_), inside};
  switch (event.kind) {
    case Kind::kMouseMove: command.lines.push_back(Point("move", event)); break;
    case Kind::kMouseDown:
    case Kind::kMouseUp:
      if (event.button == ui::MouseButton::kMiddle) {
        // The screens take no middle button and the driver has none.
        command.lines.push_back(Point(event.kind == Kind::kMouseDown ? "# middle down" : "# middle up", event));
      } else {
        command.lines.push_back(Point(event.kind == Kind::kMouseDown ? "down" : "up", event));
      }
      break;
    case Kind::kCharacter: command.lines.push_back(CharacterLine(event.character)); break;
    case Kind::kClose: command.lines.push_back("close"); break;
    case Kind::kQuit: command.lines.push_back("quit"); break;
    default: break;
  }
  Write(command);
}

void InputRecorder::Finish() { WriteHeldKey(std::nullopt); }

}  // namespace varendal::backend
