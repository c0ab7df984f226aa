/*
 * Gives the game screens their window, their ways out and their controls that light up under the
 * pointer. The table row of the menu entry supplies the names and the help topic; a derived screen
 * calls the Add helpers and supplies NewGame. Each lit control is registered under its parent, and
 * mouse movement over a background of that parent darkens them again. The lit flags are shared
 * between the handlers that light a control and those that darken it, so look and flag must change
 * together.
 */
#include "games/frame/game_screen.h"

#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/place.h"
#include "shell/lit_looks.h"
#include "shell/shell.h"

namespace varendal::games {

// Takes the class name from the entry's row. An entry outside 1 to 15 makes the checked table
// lookup throw.
GameScreen::GameScreen(ui::Application& app, shell::Shell& shell, int entry)
    : GameScreen(app, shell, entry, GameScreenOf(entry).screen_class) {}

GameScreen::GameScreen(ui::Application& app, shell::Shell& shell, int entry, const char* screen_class)
    : Form(app, screen_class), shell_(shell), info_(GameScreenOf(entry)) {
  caption = "varendal";
  color = gfx::MakePixel(0, 0, 0);
  SetBounds(0, 0, 640, 480);
  key_preview = true;
  OnShow = [this](Form&) {
    SetSize(640, 480);
    CenterOnDesktop();
  };
  OnKeyDown = [this](Form&, int& key, unsigned) {
    // Escape goes through Exit like a close request does, so both sound effect 1 and release the
    // screen.
    if (key == ui::keys::kEscape) Exit();
    // The help key opens the screen's own topic, as its help button does (without its sound).
    if (key == ui::keys::kF1 && *info_.help_topic) shell_.OpenHelp(info_.help_topic);
  };
  // A close request never closes the screen by itself: it leaves through the exit.
  OnCloseQuery = [this](Form&) {
    Exit();
    return false;
  };
}

void GameScreen::PlayEffect(int number) {
  if (shell_.SoundOn) shell_.PlayEffect(number);
}

void GameScreen::ShowMessage(int number) { shell_.ShowMessage1(number); }

void GameScreen::Exit() {
  // A second Escape or close request after the release ends here, so the effect and Release do not
  // run twice.
  if (released()) return;
  PlayEffect(1);
  Release();
}

void GameScreen::Help() {
  PlayEffect(2);
  shell_.OpenHelp(info_.help_topic);
}

void GameScreen::NewGameStep() {
  // The flag is used up by the first call: a screen opened from the menu starts its first game
  // without effect 3, and the next new game finds the flag cleared and plays it.
  if (!shell_.OpenedFromMenu) PlayEffect(3);
  shell_.OpenedFromMenu = false;
}

ui::Image& GameScreen::AddImage(ui::Control& parent, const std::string& name, const gfx::Rect& bounds) {
  ui::Image& image = ui::Place<ui::Image>(parent, name, bounds);
  shell_.LoadArt(image, class_name());
  return image;
}

ui::Image& GameScreen::AddBackground(ui::Control& parent, const std::string& name, const gfx::Rect& bounds) {
  ui::Image& background = AddImage(parent, name, bounds);
  // The handler keeps the parent's address, since highlights are matched to their background by
  // comparing parent pointers. The parent must therefore outlive the background's mouse events.
  const ui::Control* beside = &parent;
  background.OnMouseMove = [this, beside](ui::Control&, unsigned, int, int) { ClearHighlights(*beside); };
  return background;
}

GameScreen::Highlight& GameScreen::AddHighlight(const ui::Control& parent, std::string name,
                                                std::function<void()> darken) {
  // Each highlight is allocated on its own because the mouse handlers keep references to it; those
  // stay valid when the vector grows and moves its pointers.
  highlights_.push_back(std::make_unique<Highlight>(Highlight{&parent, std::move(name), false, std::move(darken)}));
  return *highlights_.back();
}

void GameScreen::ClearHighlights(const ui::Control& parent) {
  for (const auto& pair : pairs_) {
    if (pair->parent() == &parent) pair->Darken();
  }
  for (const auto& highlight : highlights_) {
    // Highlights that are already dark are skipped, so moving on across the background does not
    // run their darkening again with every mouse event.
    if (highlight->parent != &parent || !highlight->lit) continue;
    highlight->lit = false;
    highlight->darken();
  }
}

// Button pairs are searched before the other highlights. A name that matches neither gives false,
// the same answer as for a dark control.
bool GameScreen::lit(const std::string& control) const {
  for (const auto& pair : pairs_) {
    if (pair->name() == control) return pair->lit();
  }
  for (const auto& highlight : highlights_) {
    if (highlight->name == control) return highlight->lit;
  }
  return false;
}

// `click` is a member function pointer, which lets the exit and help pairs share this code; the
// pair's callback invokes it on this screen.
void GameScreen::AddButtonPair(ui::Control& parent, const gfx::Rect& bounds, const std::string& plain_name,
                               const std::string& lit_name, const std::string& hint_text, void (GameScreen::*click)()) {
  pairs_.push_back(std::make_unique<shell::ButtonPair>(parent, shell_, class_name(), bounds, lit_name, plain_name,
                                                       hint_text, [this, click] { (this->*click)(); }));
}

void GameScreen::AddExitPair(ui::Control& parent, const gfx::Rect& bounds) {
  AddButtonPair(parent, bounds, "out1", "out2", "exit", &GameScreen::Exit);
}

void GameScreen::AddHelpPair(ui::Control& parent, const gfx::Rect& bounds) {
  AddButtonPair(parent, bounds, "out3", "out4", "help", &GameScreen::Help);
}

// The spot and its art work as one control with one shared flag. Entering the spot raises the art
// and then the spot above it; moving onto the art outside the spot, or onto the parent's
// background, sends the art back. The handlers hold references to both, so the two must live as
// long as their events.
ui::Label& GameScreen::AddHotSpot(ui::Control& parent, const std::string& name, const gfx::Rect& bounds,
                                  ui::Image& art, const std::string& hint_text) {
  ui::Label& spot = ui::Place<ui::Label>(parent, name, bounds);
  spot.transparent = true;
  spot.hint = hint_text;
  spot.SetCursor(2);
  Highlight& highlight = AddHighlight(parent, name, [&art] { art.SendToBack(); });
  spot.OnMouseMove = [&highlight, &art, &spot](ui::Control&, unsigned, int, int) {
    // Mouse movement arrives repeatedly while the pointer is inside; only the first event changes
    // the stacking order.
    if (highlight.lit) return;
    highlight.lit = true;
    art.BringToFront();
    spot.BringToFront();  // the hot spot keeps receiving the clicks
  };
  // The art's own part outside the hot spot is background to it.
  art.OnMouseMove = [&highlight, &art](ui::Control&, unsigned, int, int) {
    if (!highlight.lit) return;
    // Clearing the shared flag lets the next movement over the spot light it again.
    highlight.lit = false;
    art.SendToBack();
  };
  return spot;
}

// Unlike the spot with raised art, nothing here comes in front of the background, so the spot
// needs no second movement handler: ClearHighlights darkens it by emptying its picture. `sheet` is
// read at each lighting and must outlive the spot.
ui::Image& GameScreen::AddCropHotSpot(ui::Control& parent, const std::string& name, const gfx::Rect& bounds,
                                      const ui::Image& sheet, const std::string& hint_text) {
  ui::Image& spot = ui::Place<ui::Image>(parent, name, bounds);
  spot.hint = hint_text;
  spot.SetCursor(2);
  Highlight& highlight = AddHighlight(parent, name, [&spot] { spot.ClearPicture(); });
  spot.OnMouseMove = [&highlight, &spot, &sheet](ui::Control&, unsigned, int, int) {
    if (highlight.lit) return;
    highlight.lit = true;
    shell::LightFromSheet(spot, sheet);
  };
  return spot;
}

ui::Label& GameScreen::AddNewGameArea(ui::Control& parent, const gfx::Rect& bounds, ui::Image& art) {
  ui::Label& area = AddHotSpot(parent, info_.new_game_area, bounds, art, "new game");
  // NewGame is virtual, so the click starts the derived screen's game.
  area.OnClick = [this](ui::Control&) { NewGame(); };
  return area;
}

ui::Image& GameScreen::AddPictureButton(ui::Control& parent, const gfx::Rect& bounds, ui::Image& picture,
                                        const std::string& hint_text) {
  ui::Image& button = AddImage(parent, info_.picture_button, bounds);
  button.hint = hint_text;
  button.SetCursor(2);
  button.Hide();
  button.OnClick = [this](ui::Control&) { ShowPicture(); };
  // One button and one picture are remembered; a second call would replace the pair that
  // ShowPicture acts on.
  picture_button_ = &button;
  shown_picture_ = &picture;
  return button;
}

// Both pointers are null until AddPictureButton has run; on a screen without the button, this just
// plays the effect.
void GameScreen::ShowPicture() {
  PlayEffect(31);
  if (picture_button_) picture_button_->Hide();
  if (shown_picture_) {
    shown_picture_->Show();
    shown_picture_->BringToFront();
  }
}

}  // namespace varendal::games
