#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/font_spec.h"
#include "platform/ui/control.h"

namespace varendal::ui {

// A text. The caption is a byte string (glyph codes of the display font for Arabic texts);
// CR LF breaks lines and each line is aligned on its own. Transparent labels show what lies
// beneath; opaque ones fill their bounds with `color` first. Drawing on a label's canvas
// lasts until the label is hidden or shown again.
class Label : public Control {
 public:
  enum class Alignment { kLeft, kRight, kCenter };
  // Where the lines stand between the top and the bottom.
  enum class Layout { kTop, kCenter };

  Label(Control* parent, std::string name);

  const char* kind() const override { return "Label"; }

  const std::string& caption() const { return caption_; }
  void SetCaption(std::string caption);

  Alignment alignment = Alignment::kLeft;
  Layout layout = Layout::kTop;
  bool transparent = true;
  gfx::Pixel color = gfx::MakePixel(192, 192, 192);
  gfx::FontSpec font;
  // "&" marks the next character as the accelerator and is not drawn; "&&" shows one "&".
  bool show_accel_char = false;
  // Breaks lines at blanks to fit the width.
  bool word_wrap = false;
  void SetFont(const gfx::FontSpec& spec) { font = spec; Invalidate(); }
  void SetColor(gfx::Pixel c) { color = c; Invalidate(); }
  void SetTransparent(bool on) { transparent = on; Invalidate(); }
  void SetAlignment(Alignment a) { alignment = a; Invalidate(); }

  // The caption's lines as drawn (accelerator markers removed, wrapped).
  std::vector<std::string> Lines();
  int TextWidth(std::string_view text);

  // A canvas over the label, for drawing that lasts until the next hide or show.
  gfx::Canvas OverlayCanvas();

  std::string CaptionBytes() const override { return caption_; }
  void Paint(gfx::Canvas& canvas) override;

 protected:
  void OnVisibilityChanged() override { overlay_.reset(); }

 private:
  std::string caption_;
  std::optional<gfx::Bitmap> overlay_;
};

}  // namespace varendal::ui
