/*
 * Turns a caption into lines and paints them over an optional background, with the overlay bitmap
 * on top. Lines splits at line ends, drops accelerator markers if asked and then wraps by measured
 * width; Paint calls it afresh, so changes to font, width or caption need no stored layout to be
 * updated. Fonts come from the Application, without which no text is drawn.
 */
#include "platform/ui/label.h"

#include <utility>

#include "platform/ui/application.h"

namespace varendal::ui {
namespace {

// The result has at least one line, even for empty text, and a final line break adds an empty one:
// "a\r\n" gives "a" and "".
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

std::string WithoutAccelerators(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "A&&B &C" becomes "A&B C"; a single "&" at the very end is dropped too.
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += text[i];
  }
  return out;
}

}  // namespace

Label::Label(Control* parent, std::string name) : Control(parent, std::move(name)) {
  font.face = "MS Sans Serif";
}

void Label::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Invalidate();
}

int Label::TextWidth(std::string_view text) {
  Application* app = application();
  // Without an Application the width counts as 0, so wrapping breaks no line in a label of zero or
  // more width.
  return app ? app->fonts().TextWidth(font, text) : 0;
}

std::vector<std::string> Label::Lines() {
  std::vector<std::string> lines = SplitLines(show_accel_char ? WithoutAccelerators(caption_) : caption_);
  if (!word_wrap) return lines;
  std::vector<std::string> wrapped;
  for (const std::string& line : lines) {
    std::string current;
    std::size_t start = 0;
    while (start <= line.size()) {
      std::size_t end = line.find(' ', start);
      if (end == std::string::npos) end = line.size();
      const std::string word = line.substr(start, end - start);
      const std::string candidate = current.empty() ? word : current + " " + word;
      // Words are added while they fit: if "aa bb" fits but "aa bb cc" does not, the lines are "aa
      // bb" and "cc". A single word that is too wide stays whole on its own line. Blanks at the
      // start of a line are lost here, since current is still empty.
      if (!current.empty() && TextWidth(candidate) > width()) {
        wrapped.push_back(current);
        current = word;
      } else {
        current = candidate;
      }
      start = end + 1;
    }
    wrapped.push_back(current);
  }
  return wrapped;
}

gfx::Canvas Label::OverlayCanvas() {
  // The overlay keeps the size the label had at this first call until a visibility change discards
  // it.
  if (!overlay_) overlay_ = gfx::Bitmap(std::max(1, width()), std::max(1, height()), 0);
  Invalidate();
  gfx::Canvas canvas(*overlay_);
  if (Application* app = application()) canvas.fonts = &app->fonts();
  return canvas;
}

void Label::Paint(gfx::Canvas& canvas) {
  if (!transparent) {
    gfx::Brush saved = canvas.brush;
    canvas.brush = {color, gfx::Brush::Style::kSolid};
    canvas.FillRect({0, 0, width(), height()});
    canvas.brush = saved;
  }
  Application* app = application();
  if (app && !caption_.empty()) {
    gfx::FontRenderer& fonts = app->fonts();
    const int line_height = fonts.LineHeight(font);
    const std::vector<std::string> lines = Lines();
    // Centred lines taller than the label overhang it alike above and below.
    int y = layout == Layout::kCenter ? (height() - line_height * static_cast<int>(lines.size())) / 2 : 0;
    for (const std::string& line : lines) {
      int x = 0;
      if (alignment != Alignment::kLeft) {
        // Negative for a line wider than the label: 120 in 100 gives x = -20 when right-aligned
        // and -10 when centred.
        const int free = width() - fonts.TextWidth(font, line);
        x = alignment == Alignment::kRight ? free : free / 2;
      }
      canvas.font = font;
      canvas.fonts = &fonts;
      gfx::Brush saved = canvas.brush;
      canvas.brush.style = gfx::Brush::Style::kClear;
      canvas.TextOut(x, y, line);
      canvas.brush = saved;
      y += line_height;
    }
  }
  if (overlay_) canvas.Draw(0, 0, *overlay_);
}

}  // namespace varendal::ui
