#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/font_spec.h"
#include "platform/ui/control.h"

namespace varendal::ui {

// A list of text lines (the credits keep theirs in a hidden one), with the key events of a
// focusable control.
class ListBox : public Control {
 public:
  ListBox(Control* parent, std::string name);

  const char* kind() const override { return "ListBox"; }
  bool windowed() const override { return true; }
  bool focusable() const override { return visible() && enabled(); }

  std::vector<std::string> items;
  // Fills the items from text lines ended by CR LF, CR or LF.
  void SetItemsFromText(std::string_view text);
  gfx::FontSpec font;

  std::function<void(Control& sender, int& key, unsigned shift)> OnKeyDown;

  void Paint(gfx::Canvas& canvas) override;
};

}  // namespace varendal::ui
