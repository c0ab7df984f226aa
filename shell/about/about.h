#pragma once

#include <array>
#include <optional>

#include "platform/gfx/bitmap.h"
#include "platform/ui/form.h"
#include "shell/about/credits_scroller.h"
#include "shell/lit_looks.h"

namespace varendal::shell {
class Shell;
}
namespace varendal::ui {
class Image;
class Label;
class ListBox;
class Panel;
class Timer;
}

namespace varendal::shell::about {

// The credits screen, always on top: a strip of pictures moving to the right across its
// black area one column every 200 ms, and the credits list moving up through six labels one
// line every 1.3 s. Only the exit or Escape close it; any other close request is refused.
class Tfabout : public ui::Form {
 public:
  // The credits list it reads, one line per text line.
  static constexpr const char* kCreditsFile = "data2\\data001a";

  Tfabout(ui::Application& app, Shell& shell);

  const LineScroller& lines() const { return lines_; }
  const StripScroller& strip() const { return strip_; }

 private:
  void Activated();
  void ScrollLines();
  void ScrollStrip();
  void Exit();

  Shell& shell_;
  ui::Image* m1 = nullptr;
  ui::Panel* pan = nullptr;
  ui::ListBox* ls1 = nullptr;
  std::array<ui::Label*, kCreditLabels> labels_{};
  ui::Timer* Timer1 = nullptr;
  ui::Timer* Timer2 = nullptr;
  std::optional<ButtonPair> exit_;  // out2 under out1
  LineScroller lines_{0};
  StripScroller strip_{0};
  gfx::Bitmap pan_picture_;  // what the strip area shows, kept between steps
  bool Leaving = false;
};

}  // namespace varendal::shell::about
