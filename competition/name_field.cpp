#include "competition/name_field.h"

#include <algorithm>
#include <utility>

#include "platform/ui/form.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/place.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"

namespace varendal::competition {
namespace {

constexpr gfx::Pixel kFuchsia = gfx::MakePixel(255, 0, 255);
// What the buffer would take by itself; the shaped text is set as a whole and not held to it.
constexpr std::size_t kBufferMaxLength = 15;
// With nothing typed, the bar stands this far left of the label's right edge.
constexpr int kEmptyCaretInset = 2;

}  // namespace

gfx::FontSpec NameFont() { return gfx::FontSpec{.face = "Read01", .pixels = 19, .bold = true}; }

ui::Memo& AddNameBuffer(ui::Form& form, const char* name, const gfx::Rect& at) {
  ui::Memo& buffer = ui::Place<ui::Memo>(form, name, at);
  buffer.font = NameFont();
  buffer.max_length = kBufferMaxLength;
  return buffer;
}

ui::Label& AddNameLabel(ui::Form& form, const char* name, const gfx::Rect& at) {
  ui::Label& label = ui::Place<ui::Label>(form, name, at);
  label.alignment = ui::Label::Alignment::kRight;
  label.font = NameFont();
  label.transparent = false;
  label.color = kNameLabelColor;
  return label;
}

ui::Shape& AddCaretBar(ui::Form& form, const ui::Label& first_label) {
  ui::Shape& bar = ui::Create<ui::Shape>(form, "Shp1");
  bar.SetBounds(first_label.left() + first_label.width() - kEmptyCaretInset, first_label.top() + 1, 1, 25);
  // One pixel wide, the bar is all outline: the pen is fuchsia too.
  bar.pen = {kFuchsia, 1, gfx::Pen::Style::kSolid};
  bar.brush = {kFuchsia, gfx::Brush::Style::kSolid};
  return bar;
}

void ParkOutOfView(ui::Memo& buffer, const ui::Form& form) {
  buffer.SetPosition(buffer.left(), form.top() + form.height() + 5);
}

NameField::NameField(ui::Memo& buffer, ui::Label& label, ui::Shape& caret_bar, textentry::ShapingTables tables,
                     std::function<void()> leave)
    : buffer_(buffer), label_(label), caret_bar_(caret_bar), shaping_(std::move(tables)), leave_(std::move(leave)) {
  shaping_.SetWidthLimit(label_.width(), [&label](std::string_view glyphs) { return label.TextWidth(glyphs); });
  buffer_.OnKeyDown = [this](ui::Control&, int& key, unsigned) { KeyDown(key); };
  buffer_.OnKeyPress = [this](ui::Control&, unsigned char& character) { KeyPress(character); };
  buffer_.OnChange = [this](ui::Control&) { ShowText(); };
}

const std::string& NameField::text() const { return buffer_.text(); }

int NameField::LabelRight() const { return label_.left() + label_.width(); }

void NameField::KeyDown(int& key) {
  const int selection = static_cast<int>(buffer_.sel_length());
  switch (key) {
    case ui::keys::kEscape:
      key = 0;
      leave_();
      return;
    case ui::keys::kEnd: shaping_.CaretEnd(); break;
    case ui::keys::kHome: shaping_.CaretHome(); break;
    case ui::keys::kLeft: shaping_.CaretLeft(); break;
    case ui::keys::kRight: shaping_.CaretRight(); break;
    case ui::keys::kDelete:
      // Swallowed first: a bad table field ends the handler with the buffer as it was.
      key = 0;
      shaping_.DeleteAfterCaret(selection);
      StoreText();
      return;
    case ui::keys::kBackspace:
      // The character 8 that follows runs the deletion.
      shaping_.pending = textentry::ShapingField::PendingDeletion::kBackspace;
      return;
    default: return;
  }
  key = 0;
  StoreCaret();
}

void NameField::KeyPress(unsigned char& character) {
  const unsigned char typed = character;
  character = 0;
  // Escape's character types nothing: its key has left the screen already, or closed the
  // error box that stood over it.
  if (typed == ui::keys::kReturn || typed == ui::keys::kEscape) return;
  shaping_.KeyPress(typed, static_cast<int>(buffer_.sel_length()));
  StoreText();
}

void NameField::StoreText() {
  // As a text box does, setting the text it holds already changes nothing.
  if (buffer_.text() != shaping_.text()) buffer_.SetText(shaping_.text());
  StoreCaret();
}

void NameField::StoreCaret() { buffer_.SetSelStart(static_cast<std::size_t>(shaping_.caret())); }

void NameField::ShowText() {
  label_.SetCaption(buffer_.text());
  caret_bar_.SetPosition(LabelRight() - label_.TextWidth(label_.caption()), caret_bar_.top());
}

void NameField::BlinkCaret() {
  caret_bar_.SetVisible(!caret_bar_.visible());
  const std::string& caption = label_.caption();
  const std::size_t caret = std::min(buffer_.sel_start(), caption.size());
  const int left = caption.empty() ? LabelRight() - kEmptyCaretInset
                                   : LabelRight() - label_.TextWidth(std::string_view(caption).substr(caret));
  caret_bar_.SetBounds(left, label_.top() + 1, caret_bar_.width(), label_.height() - 2);
}

}  // namespace varendal::competition
