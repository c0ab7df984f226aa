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
class Label;
}

namespace varendal::competition {

// The difficulty screen: easy, medium or hard for the room in view, then start. It opens
// with easy chosen.
class TForm4 : public ui::Form {
 public:
  TForm4(ui::Application& app, shell::Shell& shell, CompetitionState& state);

  // The tag of the chosen difficulty (1 to 3).
  int selected() const;

 private:
  void SelectDifficulty(ui::Image& spot);
  void StartQuestions();
  void Exit();
  void LightStart();
  void ClearHighlights();

  shell::Shell& shell_;
  CompetitionState& state_;
  ui::Image* mm5;
  ui::Image* Image1;
  ui::Image* mm1;
  ui::Image* mm2;
  ui::Image* mm3;
  ui::Image* mm4;
  ui::Image* m1;
  std::optional<shell::ButtonPair> exit_;  // out2 under out

  ui::Image* Selected = nullptr;
  bool StartLit = false;
  bool Leaving = false;
};

}  // namespace varendal::competition
