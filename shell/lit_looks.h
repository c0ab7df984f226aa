#pragma once

#include <functional>
#include <string>

#include "platform/gfx/rect.h"

namespace varendal::ui {
class Control;
class Image;
}

namespace varendal::shell {

class Shell;

// The screens' buttons that light up under the pointer by a pair swap: the lit look
// (`hint`, the hand cursor, answers the click) under the plain one, which brings the lit look
// to the front once per visit of the pointer; movement over the screen's background calls
// Darken. Both show their art file, centred and transparent.
class ButtonPair {
 public:
  ButtonPair(ui::Control& parent, Shell& shell, const std::string& form_class, const gfx::Rect& bounds,
             const std::string& lit_name, const std::string& plain_name, const std::string& hint,
             std::function<void()> on_click);
  ButtonPair(const ButtonPair&) = delete;
  ButtonPair& operator=(const ButtonPair&) = delete;

  void Darken();
  bool lit() const { return lit_; }
  // The lit look's name and parent.
  const std::string& name() const;
  const ui::Control* parent() const;

 private:
  ui::Image* lit_look_;
  ui::Image* plain_;
  bool lit_ = false;
};

// The crop copy of a hidden lit sheet: the rectangle of `sheet` under `control` (both in the
// same parent) becomes the control's own picture. Clearing the control's picture darkens it.
void LightFromSheet(ui::Image& control, const ui::Image& sheet);

}  // namespace varendal::shell
