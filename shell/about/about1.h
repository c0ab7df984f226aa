#pragma once

#include "platform/ui/form.h"

namespace varendal::shell {
class Shell;
}

namespace varendal::shell::about {

// The about-the-program picture: one picture filling a small borderless screen; a click on
// it or Escape closes it with effect 1.
class Tfrm22 : public ui::Form {
 public:
  Tfrm22(ui::Application& app, Shell& shell);

 private:
  void Leave();

  Shell& shell_;
  bool Leaving = false;
};

}  // namespace varendal::shell::about
