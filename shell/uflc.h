#pragma once

#include <functional>

#include "platform/ui/form.h"

namespace varendal::media {
class MediaPlayer;
}
namespace varendal::ui {
class Image;
class Panel;
class Timer;
}

namespace varendal::shell {

class Shell;

// The intro: a picture with the intro film playing in a panel in its middle. When the film
// ends, or at a click, Escape, Enter or a close request, it sounds the closing effect,
// releases itself and shows the main menu.
class TFFLIC : public ui::Form {
 public:
  TFFLIC(ui::Application& app, Shell& shell, std::function<void()> show_menu);

 private:
  void IntroTick();
  void SkipIntro(bool ignore_errors);
  void HandOver(bool with_effect);

  Shell& shell_;
  std::function<void()> show_menu_;
  ui::Image* Image1;
  ui::Panel* p1;
  media::MediaPlayer* Med1;
  ui::Timer* Timer1;
  int TickCount = 0;
  bool handed_over_ = false;
};

}  // namespace varendal::shell
