/*
 * Splits text into items and paints them from the top on white, one line height apart, until the
 * bottom of the box is reached.
 */
#include "platform/ui/list_box.h"

#include <utility>

#include "platform/ui/application.h"

namespace varendal::ui {

ListBox::ListBox(Control* parent, std::string name) : Control(parent, std::move(name)) {}

void ListBox::SetItemsFromText(std::string_view text) {
  items.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", i);
    // Text after the last line end becomes an item, but a final line end adds none: "a\r\n\r\nb\n"
    // gives "a", "" and "b".
    if (end == std::string_view::npos) {
      items.emplace_back(text.substr(i));
      break;
    }
    items.emplace_back(text.substr(i, end - i));
    i = end + 1;
    if (text[end] == '\r' && i < text.size() && text[i] == '\n') ++i;
  }
  Invalidate();
}

void ListBox::Paint(gfx::Canvas& canvas) {
  canvas.brush = {gfx::MakePixel(255, 255, 255), gfx::Brush::Style::kSolid};
  canvas.FillRect({0, 0, width(), height()});
  Application* app = application();
  if (!app) return;
  canvas.fonts = &app->fonts();
  canvas.font = font;
  canvas.brush.style = gfx::Brush::Style::kClear;
  // A line height of 0 would keep every row at the top, and the height test would never end the
  // loop.
  const int line = std::max(1, app->fonts().LineHeight(font));
  for (std::size_t i = 0; i < items.size() && static_cast<int>(i) * line < height(); ++i) {
    canvas.TextOut(2, static_cast<int>(i) * line, items[i]);
  }
}

}  // namespace varendal::ui
