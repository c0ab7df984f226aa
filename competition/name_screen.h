#pragma once

#include <optional>

#include "competition/competition_state.h"
#include "platform/ui/form.h"
#include "shell/lit_looks.h"

namespace varendal::shell {
class Shell;
}
namespace varendal::ui {
class Image;
}

namespace varendal::competition {

// What the one- and two-player name screens share: a borderless window on top, centred by
// its client size, over a background with the start button (its lit look `m1` behind the
// background, the click area `mf`) and the exit pair; Escape and a close request leave as
// the exit does. Start opens the rooms hub and closes the player-count screen that opened
// this one (`opener`) and then this screen. Shown modally; closing hides it and ends the
// loop, and the opener releases it.
class NameScreen : public ui::Form {
 public:
  NameScreen(ui::Application& app, shell::Shell& shell, CompetitionState& state, ui::Form& opener,
             std::string class_name, int client_width, int client_height);

  // The start button: empty names are refused, otherwise the competition begins.
  virtual void StartCompetition() = 0;
  // The exit: effect 1, then the screen closes.
  void LeaveNameScreen();

 protected:
  // The lit start look `m1` and the background `Image1`, back to front.
  void AddBackground(const gfx::Rect& start_lit, const gfx::Rect& background);
  // The start button's click area `mf` and the exit pair.
  void AddButtons(const gfx::Rect& start, const gfx::Rect& exit);

  void PlayEffect(int number);
  // The empty-name answer: effect 55 and message 27; the caller then sets the focus.
  void RefuseStart();
  // The names are stored: effect 33, the rooms hub shown at once, the opener and this
  // screen closed.
  void OpenHub();

  shell::Shell& shell_;
  CompetitionState& state_;
  bool Leaving = false;

 private:
  void LightStart();
  void ClearHighlights();

  ui::Form& opener_;
  ui::Image* m1 = nullptr;
  ui::Image* Image1 = nullptr;
  ui::Image* mf = nullptr;
  std::optional<shell::ButtonPair> exit_;  // out2 under out1
  bool StartLit = false;
};

}  // namespace varendal::competition
