#pragma once

#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/ui/control.h"

namespace varendal::ui {

// A windowed container: a plain rectangle of `color` (no bevel, no caption) whose children
// are placed in its coordinates and clipped to it. It lies above the graphic controls of
// its parent.
class Panel : public Control {
 public:
  Panel(Control* parent, std::string name);

  const char* kind() const override { return "Panel"; }
  bool windowed() const override { return true; }

  gfx::Pixel color = gfx::MakePixel(192, 192, 192);
  void SetColor(gfx::Pixel c) { color = c; Invalidate(); }

  // A picture shown scaled into the whole panel over its colour (a film's display).
  void SetPicture(gfx::Bitmap picture);
  void ClearPicture();
  const gfx::Bitmap& picture() const { return picture_; }
  std::string PictureSize() const override;

  void Paint(gfx::Canvas& canvas) override;

 private:
  gfx::Bitmap picture_;
};

}  // namespace varendal::ui
