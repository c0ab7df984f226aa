#pragma once

#include <functional>

#include "platform/gfx/rect.h"
#include "platform/ui/form.h"

namespace varendal::shell {
class Shell;
}
namespace varendal::ui {
class Image;
class Label;
}

namespace varendal::games::cipher_phrase {

// The keyboard window of the cipher puzzle: a small window on top with a picture of the
// Arabic keyboard; a click on a key types its letter into the puzzle, the space bar empties
// the selected symbol's cells. Escape or the close box close it. It can be moved by its title
// bar, so that it need not hide the cells it lies over.
class Tfgame3b : public ui::Form {
 public:
  Tfgame3b(ui::Application& app, shell::Shell& shell);
  ~Tfgame3b() override;

  // A key of the window: the key code (0 for a letter key, 32 for the space bar) and the
  // character it makes the last typed one.
  std::function<void(int key, unsigned char character)> OnType;
  // Keys typed on the keyboard while the window has it go on to the puzzle.
  std::function<void(unsigned char character)> OnCharacter;
  std::function<void(int key)> OnKeyReleased;
  // The window has closed (Escape, the close box, a close request or its owner), once.
  std::function<void()> OnClosed;

  // Closes and releases the window.
  void CloseWindow();

 private:
  void Closed();
  void TitleMouseDown(int x, int y);
  void TitleMouseMove(int x, int y);

  ui::Image* Image1;
  ui::Label* Label34;
  bool dragging_ = false;
  gfx::Point drag_from_;   // the pointer on the desktop when the drag began
  gfx::Point window_from_; // the window's place then
  bool closed_ = false;
};

}  // namespace varendal::games::cipher_phrase
