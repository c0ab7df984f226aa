#pragma once

#include <functional>
#include <string>

#include "platform/gfx/rect.h"
#include "platform/ui/control.h"

namespace varendal::shell {
class Shell;
}
namespace varendal::ui {
class Image;
}

namespace varendal::competition {

// A control of type T at its place in its parent.
template <class T>
T& Place(ui::Control& parent, const std::string& name, const gfx::Rect& r) {
  T& control = ui::Create<T>(parent, name);
  control.SetBounds(r.left, r.top, r.width, r.height);
  return control;
}

// The exit buttons of a competition screen: the lit look (hint "exit", answers the click)
// under the plain one, which brings the lit look to the front once per visit of the pointer;
// the screen's background calls Darken.
class ExitPair {
 public:
  ExitPair(ui::Control& parent, shell::Shell& shell, const std::string& form_class, const gfx::Rect& bounds,
           const std::string& lit_name, const std::string& plain_name, std::function<void()> on_click);

  void Darken();
  bool lit() const { return lit_; }

 private:
  ui::Image* lit_look_;
  ui::Image* plain_;
  bool lit_ = false;
};

}  // namespace varendal::competition
