#pragma once

#include <string>

#include "platform/gfx/rect.h"

// Lines of the headless driver's scripts, for the tests that write them.
namespace varendal::testing {

// "X Y" of a point on the desktop.
inline std::string At(gfx::Point p) {
  std::string at = std::to_string(p.x);
  at += ' ';
  at += std::to_string(p.y);
  return at;
}

// A command with a point ("down X Y" and the like) on a line of its own.
inline std::string Command(const char* verb, gfx::Point p) {
  std::string line = verb;
  line += ' ';
  line += At(p);
  line += '\n';
  return line;
}

// A menu entry clicked twice on a broken disc, each error box closed by Return, then the
// menu's picture asked for ("get mg1") and the end: the script that shows the error named
// and the menu still usable.
inline std::string EntryTwiceThroughErrorBoxes(gfx::Point entry) {
  std::string script;
  for (int twice = 0; twice < 2; ++twice) {
    script += Command("click", entry);
    script += "wait 1200\nkey Return\nwait 100\n";
  }
  script += "get mg1\nquit\n";
  return script;
}

}  // namespace varendal::testing
