#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/backend/headless_backend.h"
#include "platform/gfx/font_spec.h"
#include "platform/ui/application.h"

namespace varendal::testing {

// Text drawn as one filled 6x10 box a byte, 7 pixels apart, on lines 12 pixels high, so
// that tests of the toolkit do not hang on a font file.
class BoxFonts : public gfx::FontRenderer {
 public:
  int TextWidth(const gfx::FontSpec&, std::string_view text) override { return 7 * static_cast<int>(text.size()); }
  int LineHeight(const gfx::FontSpec&) override { return 12; }
  void DrawText(gfx::Bitmap& target, const gfx::Rect& clip, int x, int y, const gfx::FontSpec& font,
                std::string_view text) override {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const gfx::Rect box = gfx::Rect{x + 7 * static_cast<int>(i), y + 1, 6, 10}.Intersect(clip);
      for (int py = box.top; py < box.bottom(); ++py)
        for (int px = box.left; px < box.right(); ++px)
          if (px >= 0 && py >= 0 && px < target.width() && py < target.height()) target.set(px, py, font.color);
    }
  }
};

// An application on the headless backend, driven by a script of steps that run whenever
// the program waits for input.
class UiHarness {
 public:
  using Step = std::function<void()>;

  UiHarness() : app(backend, fonts) {
    backend.SetScript([this](backend::HeadlessBackend&) {
      if (next_ >= steps_.size()) return false;
      steps_[next_++]();
      return true;
    });
  }

  // Runs the steps, then ends the program's loop.
  void Run(std::vector<Step> steps) {
    steps_ = std::move(steps);
    next_ = 0;
    app.Run();
  }

  Step Wait(std::uint64_t ms) {
    return [this, ms] { backend.Wait(ms); };
  }
  Step Move(int x, int y) { return Mouse(ui::InputEvent::Kind::kMouseMove, x, y); }
  Step Down(int x, int y, ui::MouseButton button = ui::MouseButton::kLeft) {
    return Mouse(ui::InputEvent::Kind::kMouseDown, x, y, button);
  }
  Step Up(int x, int y, ui::MouseButton button = ui::MouseButton::kLeft) {
    return Mouse(ui::InputEvent::Kind::kMouseUp, x, y, button);
  }
  Step Click(int x, int y) {
    return [this, x, y] {
      Mouse(ui::InputEvent::Kind::kMouseMove, x, y)();
      Mouse(ui::InputEvent::Kind::kMouseDown, x, y)();
      Mouse(ui::InputEvent::Kind::kMouseUp, x, y)();
    };
  }
  // A key press: key down, the character it types (if any), key up.
  Step Key(int code, unsigned char character = 0, unsigned shift = 0) {
    return [this, code, character, shift] {
      ui::InputEvent event;
      event.kind = ui::InputEvent::Kind::kKeyDown;
      event.key = code;
      event.shift = shift;
      backend.Queue(event);
      if (character) {
        event.kind = ui::InputEvent::Kind::kCharacter;
        event.character = character;
        backend.Queue(event);
      }
      event.kind = ui::InputEvent::Kind::kKeyUp;
      backend.Queue(event);
    };
  }
  Step CloseRequest() {
    return [this] {
      ui::InputEvent event;
      event.kind = ui::InputEvent::Kind::kClose;
      backend.Queue(event);
    };
  }

  std::vector<std::string> Log() { return app.log().Texts(); }

  backend::HeadlessBackend backend;
  BoxFonts fonts;
  ui::Application app;

 private:
  Step Mouse(ui::InputEvent::Kind kind, int x, int y, ui::MouseButton button = ui::MouseButton::kLeft) {
    return [this, kind, x, y, button] {
      ui::InputEvent event;
      event.kind = kind;
      event.x = x;
      event.y = y;
      event.button = button;
      backend.Queue(event);
    };
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
};

}  // namespace varendal::testing
