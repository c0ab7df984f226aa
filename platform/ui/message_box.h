#pragma once

#include <string>

#include "platform/ui/form.h"

namespace varendal::ui {

class Label;
class Panel;

// The toolkit's own box with a title bar, a text and an OK button: the error box and the
// system message box. Enter, Escape, Space, the OK button and the close button close it.
class MessageBoxForm : public Form {
 public:
  MessageBoxForm(Application& app, const std::string& title, const std::string& text);

  Label& text_label() { return *text_; }
  Panel& ok_button() { return *ok_; }

 private:
  Label* text_;
  Panel* ok_;
};

}  // namespace varendal::ui
