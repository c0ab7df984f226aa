#pragma once

#include "platform/ui/form.h"

namespace varendal::ui {
class Image;
class Label;
}

namespace varendal::shell {

class Shell;

// The one-text message box: a title bar "varendal" with a close button, always on top,
// centred; Label1 holds the text; Label2 (over the background's exit drawing), Escape and
// the close button close it.
class Tfmed1 : public ui::Form {
 public:
  Tfmed1(ui::Application& app, Shell& shell);
  // Puts text `number` of the message table into Label1.
  void SetText(int number);

 private:
  Shell& shell_;
  ui::Image* Image1;
  ui::Label* Label1;
  ui::Label* Label2;
};

}  // namespace varendal::shell
