#pragma once

#include <functional>
#include <string>

#include "platform/gfx/font_spec.h"
#include "platform/ui/control.h"

namespace varendal::ui {

// A text buffer that takes the keyboard focus: the Memo and Edit of the screens. It holds a
// byte string, a caret index and a selection, and raises key-down, key-press and key-up,
// which handlers may swallow (key := 0, character := 0); what they pass on gets the usual
// editing (typing replaces the selection, Backspace and Delete, caret keys).
class TextBox : public Control {
 public:
  using KeyHandler = std::function<void(Control& sender, int& key, unsigned shift)>;
  using CharacterHandler = std::function<void(Control& sender, unsigned char& character)>;

  TextBox(Control* parent, std::string name);

  bool windowed() const override { return true; }
  bool focusable() const override { return visible() && enabled() && tab_stop; }

  const std::string& text() const { return text_; }
  // Sets the text (caret to the start, no selection) and raises OnChange.
  void SetText(std::string text);
  std::size_t sel_start() const { return sel_start_; }
  std::size_t sel_length() const { return sel_length_; }
  void SetSelStart(std::size_t index);
  void SetSelLength(std::size_t length);

  gfx::FontSpec font;
  std::size_t max_length = 0;  // 0: no limit
  bool tab_stop = true;

  KeyHandler OnKeyDown;
  CharacterHandler OnKeyPress;
  KeyHandler OnKeyUp;
  std::function<void(Control& sender)> OnChange;
  std::function<void(Control& sender)> OnEnter;

  // Called by the application with the key events of the focused control.
  void KeyDown(int& key, unsigned shift);
  void KeyPress(unsigned char& character);
  void KeyUp(int& key, unsigned shift);

  std::string CaptionBytes() const override { return text_; }
  void Paint(gfx::Canvas& canvas) override;

 private:
  void ReplaceSelection(std::string_view with);
  void Changed();

  std::string text_;
  std::size_t sel_start_ = 0;
  std::size_t sel_length_ = 0;
};

class Memo : public TextBox {
 public:
  using TextBox::TextBox;
  const char* kind() const override { return "Memo"; }
};

class Edit : public TextBox {
 public:
  using TextBox::TextBox;
  const char* kind() const override { return "Edit"; }
};

}  // namespace varendal::ui
