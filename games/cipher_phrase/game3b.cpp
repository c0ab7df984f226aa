/*
 * Shows a picture of a keyboard in a small window that stays on top and turns clicks on it into
 * calls of OnType, with keys typed on the real keyboard passed on through OnCharacter and
 * OnKeyReleased. It knows nothing of the puzzle: its owner sets the callbacks, and each is tested
 * before use, so an owner can clear them at any time. Closing and destruction both end in Closed,
 * which reports once. The title bar drag is handled here too, from mouse down to mouse up.
 */
#include "games/cipher_phrase/game3b.h"

#include <algorithm>

#include "games/cipher_phrase/game3b_layout.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/place.h"
#include "shell/shell.h"

namespace varendal::games::cipher_phrase {
namespace {

namespace layout = keyboard_layout;

// A transparent label laid over the picture, which shows through as the key's face.
ui::Label& Key(ui::Control& parent, const char* name, const gfx::Rect& at) {
  ui::Label& key = ui::Place<ui::Label>(parent, name, at);
  key.transparent = true;
  key.SetCursor(2);
  return key;
}

}  // namespace

Tfgame3b::Tfgame3b(ui::Application& app, shell::Shell& shell) : Form(app, "Tfgame3b") {
  caption = "varandal";
  SetBorder(Border::kDialog);
  SetClientSize(layout::kClientWidth, layout::kClientHeight);
  CenterOnDesktop();
  always_on_top = true;
  key_preview = true;

  Image1 = &ui::Place<ui::Image>(*this, "Image1", layout::kPicture);
  shell.LoadArt(*Image1, class_name());
  for (const layout::Key& key : layout::kKeys) {
    // Taken out of the table as an unsigned character and captured by value, so codes above 127 do
    // not turn negative.
    const unsigned char code = static_cast<unsigned char>(key.code);
    Key(*this, key.name, key.bounds()).OnClick = [this, code](ui::Control&) {
      if (OnType) OnType(0, code);
    };
  }
  Label34 = &Key(*this, "Label34", layout::kSpaceBar);
  Label34->OnClick = [this](ui::Control&) {
    if (OnType) OnType(32, 0);
  };

  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key != ui::keys::kEscape) return;
    // Escape is used up here, before the window closes.
    key = 0;
    CloseWindow();
  };
  OnKeyPress = [this](Form&, unsigned char& character) {
    // Key events can still arrive once the window is released, and 27 is Escape's own character;
    // neither may reach the puzzle.
    if (!released() && character != 27 && OnCharacter) OnCharacter(character);
    character = 0;
  };
  OnKeyUp = [this](Form&, int& key, unsigned) {
    if (!released() && OnKeyReleased) OnKeyReleased(key);
  };
  OnClose = [this](Form&, CloseAction& action) {
    action = CloseAction::kFree;
    Closed();
  };

  OnMouseDown = [this](ui::Control&, ui::MouseButton button, unsigned, int x, int y) {
    if (button == ui::MouseButton::kLeft) TitleMouseDown(x, y);
  };
  OnMouseMove = [this](ui::Control&, unsigned, int x, int y) { TitleMouseMove(x, y); };
  OnMouseUp = [this](ui::Control&, ui::MouseButton, unsigned, int, int) { dragging_ = false; };
}

// Covers a window destroyed without having been closed; after a normal close this does nothing.
Tfgame3b::~Tfgame3b() { Closed(); }

void Tfgame3b::CloseWindow() { Close(); }

void Tfgame3b::Closed() {
  if (closed_) return;
  // Set before the callback, so a close that comes round again from inside it stops at the test
  // above.
  closed_ = true;
  if (OnClosed) OnClosed();
}

// The pointer comes in client coordinates: the title bar lies above the client area.
void Tfgame3b::TitleMouseDown(int x, int y) {
  if (y >= 0 || y < -TitleHeight() || CloseButtonRect().Contains(x, y)) return;
  const gfx::Rect client = ClientRect();
  dragging_ = true;
  // Kept in desktop coordinates, because client coordinates shift along with the window while it
  // is dragged.
  drag_from_ = {client.left + x, client.top + y};
  window_from_ = {left(), top()};
}

void Tfgame3b::TitleMouseMove(int x, int y) {
  if (!dragging_) return;
  const gfx::Rect client = ClientRect();
  const gfx::Point pointer{client.left + x, client.top + y};
  // The title bar stays on the desktop, so the window can always be taken back.
  const int new_left = std::clamp(window_from_.x + pointer.x - drag_from_.x, -width() + 40,
                                  ui::Application::kDesktopWidth - 40);
  // With the window at 100, the drag begun at 150 and the pointer now at 170, the new top is 120.
  // The lower bound of 0 keeps the title bar from leaving over the top edge.
  const int new_top = std::clamp(window_from_.y + pointer.y - drag_from_.y, 0,
                                 ui::Application::kDesktopHeight - FrameWidth() - TitleHeight());
  SetPosition(new_left, new_top);
}

}  // namespace varendal::games::cipher_phrase
