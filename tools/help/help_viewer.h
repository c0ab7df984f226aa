#pragma once

#include <string>
#include <vector>

#include "platform/ui/form.h"
#include "content/help_file.h"

namespace varendal::ui {
class Label;
}

namespace varendal::help {

// The help viewer's one screen, filling the viewer's window: the topic's title and its
// text, right-aligned in the display font, from the topic's first_line on; Up, Down, Page
// Up, Page Down, Home and End scroll a long topic; Escape and the window's close button end
// the viewer.
class THelpViewer : public ui::Form {
 public:
  THelpViewer(ui::Application& app, const content::HelpTopic& topic);

  int first_line() const { return first_; }
  int visible_lines() const;

 private:
  void ShowLines();
  void Scroll(int by);

  std::vector<std::string> lines_;
  ui::Label* title_;
  ui::Label* text_;
  int first_ = 0;
};

}  // namespace varendal::help
