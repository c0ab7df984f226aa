#pragma once

#include <optional>

#include "platform/ui/form.h"
#include "shell/lit_looks.h"

namespace varendal::shell {
class Shell;
}
namespace varendal::ui {
class Image;
class Label;
}

namespace varendal::shell::about {

// The about-the-series screen over the menu: its credits button lights up under the pointer
// and opens the credits screen; the exit, Escape or a close request leave with effect 1.
class Tfrm24 : public ui::Form {
 public:
  Tfrm24(ui::Application& app, Shell& shell);

  // Whether the credits button shows its lit look.
  bool credits_lit() const { return CreditsLit; }

 private:
  void LightCredits();
  void Darken();
  void OpenCredits();
  void Exit();

  Shell& shell_;
  ui::Image* Image1 = nullptr;
  ui::Label* Label1 = nullptr;
  std::optional<ButtonPair> exit_;  // out2 under out1
  bool CreditsLit = false;
};

}  // namespace varendal::shell::about
