#pragma once

#include <string>

#include "platform/gfx/rect.h"
#include "platform/ui/control.h"

namespace varendal::competition {

// A control of type T at its place in its parent.
template <class T>
T& Place(ui::Control& parent, const std::string& name, const gfx::Rect& r) {
  T& control = ui::Create<T>(parent, name);
  control.SetBounds(r.left, r.top, r.width, r.height);
  return control;
}

}  // namespace varendal::competition
