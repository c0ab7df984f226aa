#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "competition/competition_state.h"
#include "competition/name_field.h"
#include "platform/gfx/rect.h"
#include "platform/ui/form.h"
#include "shell/lit_looks.h"

namespace varendal::shell {
class Shell;
}
namespace varendal::ui {
class Image;
class Shape;
class Timer;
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
  ~NameScreen() override;

  // The start button: empty names are refused, otherwise the competition begins.
  virtual void StartCompetition() = 0;
  // The exit: effect 1, then the screen closes.
  void LeaveNameScreen();

  // The field that has the caret bar: the first one until another is chosen.
  NameField& active() { return *active_; }

 protected:
  // The lit start look `m1` and the background `Image1`, back to front.
  void AddBackground(const gfx::Rect& start_lit, const gfx::Rect& background);
  // The start button's click area `mf` and the exit pair.
  void AddButtons(const gfx::Rect& start, const gfx::Rect& exit);

  // Where a name field's label and its hidden buffer lie.
  struct FieldPlace {
    const char* label;
    gfx::Rect label_at;
    const char* buffer;
    gfx::Rect buffer_at;
  };
  // The name fields, in front of what the screen holds: their labels, the one caret bar
  // `Shp1` at the first label, the buffers and the caret's blink timer `Timer2`. A click on
  // a label, or the focus coming to its buffer (a click, Tab), makes its field the active
  // one, which the caret bar and the label updates follow. The first buffer has the focus
  // when the screen shows, and the buffers are moved out of view once it is in its place.
  void AddNameFields(std::initializer_list<FieldPlace> places);
  NameField& field(std::size_t index) { return *fields_.at(index); }
  // The focus goes to the field's buffer and the field becomes the active one.
  void Activate(NameField& field);
  // Whether every field holds a name; if not, effect 55 and message 27, and the focus goes
  // to the first empty field.
  bool EveryNameTyped();

  void PlayEffect(int number);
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
  ui::Shape* Shp1 = nullptr;
  ui::Timer* Timer2 = nullptr;
  std::vector<std::unique_ptr<NameField>> fields_;
  NameField* active_ = nullptr;
};

}  // namespace varendal::competition
