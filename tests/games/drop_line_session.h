#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "games/drop_line/drop_screen.h"
#include "platform/ui/image.h"
#include "tests/support/screen_harness.h"

// A drop game's screen on the headless backend and the steps that play it.
namespace varendal::games::drop_line {

template <class Screen>
class DropSession : public testing::ScreenSession<Screen> {
 public:
  using Step = testing::UiHarness::Step;
  using Base = testing::ScreenSession<Screen>;
  using Base::h;
  using Base::screen;

  ui::Image& Tile(int square) { return screen->board().tile(square); }
  // The middle of a square's tile on the desktop.
  gfx::Point Centre(int square) {
    const gfx::Point at = Tile(square).DesktopOrigin();
    return {at.x + 24, at.y + 24};
  }
  Step ClickSquare(int square) {
    return [this, square] {
      const gfx::Point at = Centre(square);
      h.ui.Click(at.x, at.y)();
    };
  }
  // A drop into the column by a click on its bottom square, and the fall to its end.
  std::vector<Step> DropAndLand(int column) { return {ClickSquare(8 * column), h.ui.Wait(700)}; }
  std::vector<Step> Drops(const std::vector<int>& columns) {
    std::vector<Step> steps;
    for (int column : columns) {
      for (Step& step : DropAndLand(column)) steps.push_back(std::move(step));
    }
    return steps;
  }
  // Closes the message box when one is up.
  Step CloseMessage() {
    return [this] {
      ui::Form* top = h.ui.app.TopForm();
      if (top && top->class_name() == "Tfmed1") h.ui.Key(ui::keys::kEscape)();
    };
  }
  // Whether a tile shows the cover of an open square.
  bool Covered(int square) {
    const ui::Image& cover = this->template Get<ui::Image>("ma1");
    return testing::SamePixels(Tile(square).picture(), {0, 0, 48, 48}, cover.picture(), {0, 0});
  }
  // Whether a tile shows its own part of the picture in its upper left corner (away from
  // the owner's cross).
  bool Revealed(int square) {
    const gfx::Rect& at = Tile(square).bounds();
    return testing::SamePixels(Tile(square).picture(), {0, 0, 10, 10}, this->template Get<ui::Image>("m1").picture(),
                               {at.left, at.top});
  }
  int PixelsOf(int square, gfx::Pixel colour) {
    const auto& pixels = Tile(square).picture().pixels();
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
  }
  // The effect that came just before a line of the log.
  int EffectBefore(const std::string& line) {
    const auto events = h.Events();
    const auto at = std::find(events.begin(), events.end(), line);
    if (at == events.begin() || at == events.end()) return 0;
    const std::string& before = *(at - 1);
    return before.rfind("effect ", 0) == 0 ? std::stoi(before.substr(7)) : 0;
  }
};

}  // namespace varendal::games::drop_line
