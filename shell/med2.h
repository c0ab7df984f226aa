#pragma once

#include "platform/ui/form.h"

namespace varendal::ui {
class Image;
class Label;
}

namespace varendal::shell {

class Shell;

// The three-text message box: a result text, the heading (message 10) and a verdict.
class Tfmed2 : public ui::Form {
 public:
  Tfmed2(ui::Application& app, Shell& shell);
  // Result text `result` into Label1, message 10 into Label4, message `verdict` into Label3.
  void SetTexts(int result, int verdict);

 private:
  Shell& shell_;
  ui::Image* Image1;
  ui::Label* Label3;
  ui::Label* Label4;
  ui::Label* Label1;
  ui::Label* Label2;
};

}  // namespace varendal::shell
