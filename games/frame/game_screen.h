#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/frame/game_screens.h"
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

namespace varendal::games {

// The frame every game screen shares: a borderless 640x480 window over the menu with a
// background, the exit pair, the help pair, the new-game area and the picture button, all
// lighting up under the pointer; Escape and any close request leave through the exit. A
// game screen derives from it, builds its controls with the Add... helpers in the order of
// its design (back to front) and adds its own controls and rules.
class GameScreen : public ui::Form {
 public:
  GameScreen(ui::Application& app, shell::Shell& shell, int entry);
  // A second screen of a menu entry (a game behind its chooser), of a class of its own.
  GameScreen(ui::Application& app, shell::Shell& shell, int entry, const char* screen_class);

  const GameScreenInfo& info() const { return info_; }

  // Exit (`out2Click`): effect 1, then the screen is released and the menu is in view.
  void Exit();
  // Help (`out4Click`): effect 2, then the help file at the screen's topic.
  void Help();

  // Whether the highlight of a control (`out2`, `out4`, a hot spot) shows its lit look.
  bool lit(const std::string& control) const;

 protected:
  shell::Shell& shell() { return shell_; }
  void PlayEffect(int number);
  void ShowMessage(int number);

  // The frame's step at the start of every new game: effect 3, except for the first game
  // after the menu opened the screen.
  void NewGameStep();

  // An image showing its art file ("art\CLASS\NAME.png") when there is one.
  ui::Image& AddImage(ui::Control& parent, const std::string& name, const gfx::Rect& bounds);
  // A background: its mouse movement clears the highlights of the controls beside it.
  ui::Image& AddBackground(ui::Control& parent, const std::string& name, const gfx::Rect& bounds);
  // The exit pair `out2` (lit, answers the click) under `out1` (plain, answers movement).
  void AddExitPair(ui::Control& parent, const gfx::Rect& bounds);
  // The help pair `out4` under `out3`, the same way.
  void AddHelpPair(ui::Control& parent, const gfx::Rect& bounds);
  // A transparent hot spot that lights up hidden art (an image made before the background,
  // so that it lies behind it): the art comes in front, and the art's own movement outside
  // the hot spot counts as background. `hint_text` and the hand cursor.
  ui::Label& AddHotSpot(ui::Control& parent, const std::string& name, const gfx::Rect& bounds, ui::Image& art,
                        const std::string& hint_text);
  // A hot spot lit by crop copy: the rectangle of `sheet` (hidden art lying behind the
  // background) under the spot is copied into the spot's own picture; dark, the spot has no
  // picture and the background shows through. `hint` and the hand cursor.
  ui::Image& AddCropHotSpot(ui::Control& parent, const std::string& name, const gfx::Rect& bounds,
                            const ui::Image& sheet, const std::string& hint_text);
  // The new-game area of the screen's table: a hot spot that starts a new game.
  ui::Label& AddNewGameArea(ui::Control& parent, const gfx::Rect& bounds, ui::Image& art);
  // The picture button: hidden while a game is played; a click shows `picture` in front.
  ui::Image& AddPictureButton(ui::Control& parent, const gfx::Rect& bounds, ui::Image& picture,
                              const std::string& hint_text = "picture");

  // The game's new game (the click on the new-game area).
  virtual void NewGame() = 0;
  // Show picture (the picture button): effect 31, the button goes, the picture comes in front.
  void ShowPicture();
  void ClearHighlights(const ui::Control& parent);

 private:
  // A highlight and how it goes dark again.
  struct Highlight {
    const ui::Control* parent;
    std::string name;
    bool lit = false;
    std::function<void()> darken;
  };
  Highlight& AddHighlight(const ui::Control& parent, std::string name, std::function<void()> darken);
  // A pair swap (the lit look under the plain one), darkened by its parent's background.
  void AddButtonPair(ui::Control& parent, const gfx::Rect& bounds, const std::string& plain_name,
                     const std::string& lit_name, const std::string& hint_text, void (GameScreen::*click)());

  shell::Shell& shell_;
  const GameScreenInfo& info_;
  std::vector<std::unique_ptr<shell::ButtonPair>> pairs_;
  std::vector<std::unique_ptr<Highlight>> highlights_;
  ui::Image* picture_button_ = nullptr;
  ui::Image* shown_picture_ = nullptr;
};

}  // namespace varendal::games
