/*
 * Edits a byte string from key events while keeping a caret index and a selection that never reach
 * past the end of the text. Each key event goes first to its handler, by reference, and the
 * editing then acts on whatever value the handler leaves. Typing, Backspace and Delete meet in
 * ReplaceSelection, which ends in Changed to repaint and raise OnChange.
 */
#include "platform/ui/text_box.h"

#include <algorithm>
#include <utility>

#include "platform/ui/application.h"

namespace varendal::ui {

TextBox::TextBox(Control* parent, std::string name) : Control(parent, std::move(name)) {}

void TextBox::Changed() {
  Invalidate();
  if (OnChange) OnChange(*this);
}

void TextBox::SetText(std::string text) {
  text_ = std::move(text);
  sel_start_ = 0;
  sel_length_ = 0;
  Changed();
}

void TextBox::SetSelStart(std::size_t index) {
  sel_start_ = std::min(index, text_.size());
  sel_length_ = 0;
  Invalidate();
}

void TextBox::SetSelLength(std::size_t length) {
  // Counts from the current caret, so the start must be set first; SetSelStart drops the
  // selection.
  sel_length_ = std::min(length, text_.size() - sel_start_);
  Invalidate();
}

void TextBox::ReplaceSelection(std::string_view with) {
  text_.replace(sel_start_, sel_length_, with);
  sel_start_ += with.size();
  sel_length_ = 0;
  Changed();
}

void TextBox::KeyDown(int& key, unsigned shift) {
  if (OnKeyDown) OnKeyDown(*this, key, shift);
  switch (key) {
    case keys::kLeft: SetSelStart(sel_start_ > 0 ? sel_start_ - 1 : 0); break;
    // With a selection the caret lands on its end: start 2 and length 3 give 5.
    case keys::kRight: SetSelStart(sel_start_ + std::max<std::size_t>(sel_length_, 1)); break;
    case keys::kHome: SetSelStart(0); break;
    case keys::kEnd: SetSelStart(text_.size()); break;
    case keys::kDelete:
      if (sel_length_ == 0 && sel_start_ < text_.size()) sel_length_ = 1;
      if (sel_length_ > 0) ReplaceSelection("");
      break;
    default: break;
  }
}

void TextBox::KeyPress(unsigned char& character) {
  if (OnKeyPress) OnKeyPress(*this, character);
  if (character == 8) {
    if (sel_length_ == 0 && sel_start_ > 0) {
      --sel_start_;
      sel_length_ = 1;
    }
    if (sel_length_ > 0) ReplaceSelection("");
  } else if (character >= 32) {
    // The selected bytes are about to go, so they don't count: with a limit of 5, a full text with
    // 2 bytes selected still takes one.
    if (max_length > 0 && text_.size() - sel_length_ >= max_length) return;
    const char typed = static_cast<char>(character);
    ReplaceSelection(std::string_view(&typed, 1));
  }
}

void TextBox::KeyUp(int& key, unsigned shift) {
  if (OnKeyUp) OnKeyUp(*this, key, shift);
}

void TextBox::Paint(gfx::Canvas& canvas) {
  canvas.brush = {gfx::MakePixel(255, 255, 255), gfx::Brush::Style::kSolid};
  canvas.pen = {gfx::MakePixel(128, 128, 128), 1, gfx::Pen::Style::kSolid};
  canvas.Rectangle({0, 0, width(), height()});
  if (Application* app = application()) {
    canvas.fonts = &app->fonts();
    canvas.font = font;
    canvas.brush.style = gfx::Brush::Style::kClear;
    canvas.TextOut(3, 2, text_);
  }
}

}  // namespace varendal::ui
