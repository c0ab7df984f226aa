#pragma once

#include "platform/ui/form.h"

namespace varendal::ui {
class Image;
class Label;
class Timer;
}  // namespace varendal::ui

namespace varendal::app {

// What the program shows until its screens exist: a screen with a lit exit pair, a label in
// the display font, a clock on a timer and a hot spot that opens a box modally over it.
class TDemoMain : public ui::Form {
 public:
  explicit TDemoMain(ui::Application& app);

 private:
  void out1MouseMove();
  void m1MouseMove();
  void mg1Click();
  void Timer1Timer();
  void Leave();

  ui::Image* m1;
  ui::Image* out1;
  ui::Image* out2;
  ui::Image* mg1;
  ui::Label* Label1;
  ui::Label* tl2;
  ui::Timer* Timer1;
  bool exit_lit_ = false;
  int seconds_ = 0;
};

// A small box with a title bar, shown modally; Escape, its exit spot and its close button
// close it.
class TDemoBox : public ui::Form {
 public:
  explicit TDemoBox(ui::Application& app);
};

}  // namespace varendal::app
