#pragma once

#include <functional>
#include <string>

#include "competition/competition_layout.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/font_spec.h"
#include "platform/gfx/rect.h"
#include "textentry/shaping_field.h"

namespace varendal::ui {
class Form;
class Label;
class Memo;
class Shape;
}

namespace varendal::competition {

// Names are typed into a buffer that the player never sees and shown, shaped, in a label
// in the display face: "Read01" bold, 19 pixels.
gfx::FontSpec NameFont();

// The controls of a name field, made on `form` in front of what it holds already.
ui::Memo& AddNameBuffer(ui::Form& form, const char* name, const gfx::Rect& at);
ui::Label& AddNameLabel(ui::Form& form, const char* name, const gfx::Rect& at);
// The caret bar `Shp1`, 1x25 fuchsia, shared by every field of a screen; it starts at the
// empty first label's caret place.
ui::Shape& AddCaretBar(ui::Form& form, const ui::Label& first_label);
// Moves a buffer out of view: its top 5 pixels below the window's bottom edge.
void ParkOutOfView(ui::Memo& buffer, const ui::Form& form);

// One name field: a buffer that takes the keys, the label that shows its text and the
// caret bar that marks the caret in it, around the shaping field that turns the keys into
// joined glyphs. The buffer never inserts by itself: every key goes through the shaping
// field, which then writes its text and caret back into the buffer. Names are capped at the
// label's width.
class NameField {
 public:
  // Wires the buffer's key-down, key-press and change events; Escape in the buffer runs
  // `leave`, the screen's exit.
  NameField(ui::Memo& buffer, ui::Label& label, ui::Shape& caret_bar, textentry::ShapingTables tables,
            std::function<void()> leave);
  NameField(const NameField&) = delete;
  NameField& operator=(const NameField&) = delete;

  ui::Memo& buffer() { return buffer_; }
  ui::Label& label() { return label_; }
  const textentry::ShapingField& shaping() const { return shaping_; }
  // The name as typed: the buffer's text.
  const std::string& text() const;

  // The label takes the buffer's text; the caret bar goes to the text's left end.
  void ShowText();
  // The blink timer's step: the bar shows or hides, and stands at the caret.
  void BlinkCaret();

 private:
  void KeyDown(int& key);
  void KeyPress(unsigned char& character);
  // The shaping field's text and caret into the buffer (the buffer's change shows it).
  void StoreText();
  void StoreCaret();
  int LabelRight() const;

  ui::Memo& buffer_;
  ui::Label& label_;
  ui::Shape& caret_bar_;
  textentry::ShapingField shaping_;
  std::function<void()> leave_;
};

}  // namespace varendal::competition
