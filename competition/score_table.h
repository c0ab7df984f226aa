#pragma once

#include <optional>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/rect.h"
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

// What the one-player and the two-player score tables share: the background, the exit pair,
// the look of the name and count labels, and leaving by exit, Escape or a close request.
// A table is a snapshot: it fills its labels once, when it is made.
class ScoreTable : public ui::Form {
 public:
  static constexpr gfx::Pixel kUnanswered = gfx::MakePixel(255, 255, 0);
  static constexpr gfx::Pixel kAnswered = gfx::MakePixel(255, 255, 255);

 protected:
  ScoreTable(ui::Application& app, shell::Shell& shell, const char* class_name, const gfx::Rect& exit_buttons);

  // A centred count label, yellow until something is shown in it.
  ui::Label& PlaceCount(const std::string& name, const gfx::Rect& at);
  // A right-aligned player's name in white.
  ui::Label& PlaceName(const char* name, const gfx::Rect& at, const std::string& player_name);
  // "answered/correct", white once anything was answered.
  static void ShowCount(ui::Label& label, int answered, int correct);

 private:
  void Leave();

  shell::Shell& shell_;
  ui::Image* Image1;
  std::optional<shell::ButtonPair> exit_;  // out2 under out1
};

}  // namespace varendal::competition
