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

}  // namespace varendal::testing
