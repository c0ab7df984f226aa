#pragma once

#include <string>
#include <utility>

#include "platform/gfx/rect.h"
#include "platform/ui/control.h"

namespace varendal::ui {

// A control of type T made on `parent` at its place there: how every screen lays out the
// controls its layout names.
template <class T, class... Args>
T& Place(Control& parent, const std::string& name, const gfx::Rect& at, Args&&... args) {
  T& control = Create<T>(parent, name, std::forward<Args>(args)...);
  control.SetBounds(at.left, at.top, at.width, at.height);
  return control;
}

}  // namespace varendal::ui
