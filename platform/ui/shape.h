#pragma once

#include <string>

#include "platform/gfx/canvas.h"
#include "platform/ui/control.h"

namespace varendal::ui {

// A rectangle drawn with a pen and a brush (solid, clear, or a diagonal-cross hatch whose
// gaps show what lies beneath).
class Shape : public Control {
 public:
  Shape(Control* parent, std::string name);

  const char* kind() const override { return "Shape"; }

  gfx::Pen pen;
  gfx::Brush brush;
  void SetBrush(const gfx::Brush& b) { brush = b; Invalidate(); }
  void SetPen(const gfx::Pen& p) { pen = p; Invalidate(); }

  void Paint(gfx::Canvas& canvas) override;
};

}  // namespace varendal::ui
