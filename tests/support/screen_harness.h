#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/scratch_location.h"
#include "platform/gfx/bitmap.h"
#include "platform/media/effect_player.h"
#include "platform/sys/disc.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/shell.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/ui_harness.h"

namespace varendal::testing {

// Sets the private directory before anything looks for it.
struct RuntimeDir {
  RuntimeDir() { ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1); }
  TempDir dir;
};

// Screens on the headless backend, on the sample disc (after any folders given); Open makes
// one as the menu opens it, with OpenedFromMenu set.
class ScreenHarness {
 public:
  explicit ScreenHarness(std::vector<std::filesystem::path> folders = {})
      : disc(WithSampleDisc(std::move(folders))), shell(ui.app, disc, effects, 7) {
    content::LocateScratchDir(shell.scratch());
  }

  template <class Screen>
  Screen& Open() {
    shell.OpenedFromMenu = true;
    Screen& screen = ui.app.CreateForm<Screen>(shell);
    screen.Show();
    return screen;
  }

  // The log without the notes of missing artwork.
  std::vector<std::string> Events() {
    std::vector<std::string> events;
    for (const std::string& line : ui.app.log().Texts()) {
      if (line.rfind("art ", 0) != 0) events.push_back(line);
    }
    return events;
  }
  void ClearLog() { ui.app.log().Clear(); }

  // The composed desktop.
  const gfx::Bitmap& Screen() { return ui.app.Compose(); }

  RuntimeDir runtime;
  UiHarness ui;
  sys::Disc disc;
  media::EffectPlayer effects{true};
  shell::Shell shell;

 private:
  static std::vector<std::filesystem::path> WithSampleDisc(std::vector<std::filesystem::path> folders) {
    folders.emplace_back(VARENDAL_SAMPLE_DISC_DIR);
    return folders;
  }
};

// One screen of a test on the headless backend: Play opens it as the menu does, runs the
// steps and ends the loop; Get finds its controls by name.
template <class Screen>
class ScreenSession {
 public:
  using Step = UiHarness::Step;

  // On the disc folders given, before the sample disc.
  explicit ScreenSession(std::vector<std::filesystem::path> folders = {}) : h(std::move(folders)) {}

  void Play(std::vector<Step> steps) {
    steps.insert(steps.begin(), [this] { screen = &h.template Open<Screen>(); });
    h.ui.Run(std::move(steps));
  }
  template <class T = ui::Control>
  T& Get(const char* name) {
    T* found = screen->template FindAs<T>(name);
    if (!found) {
      std::string what = "no control ";
      what += name;
      throw std::runtime_error(what);
    }
    return *found;
  }
  std::string Caption(const char* label) { return Get<ui::Label>(label).caption(); }
  // How many lines of the log are exactly `line`.
  int Count(const std::string& line) {
    const auto events = h.Events();
    return static_cast<int>(std::count(events.begin(), events.end(), line));
  }
  // The effects of the log, in their order.
  std::vector<std::string> Effects() {
    std::vector<std::string> effects;
    for (const std::string& e : h.Events()) {
      if (e.rfind("effect ", 0) == 0) effects.push_back(e);
    }
    return effects;
  }
  // Closes the one-text message box by Escape when it is on top; whether it was.
  bool CloseMessageBox() {
    ui::Form* top = h.ui.app.TopForm();
    if (!top || top->class_name() != "Tfmed1") return false;
    h.ui.Key(ui::keys::kEscape)();
    return true;
  }

  ScreenHarness h;
  Screen* screen = nullptr;
};

// Whether two pictures hold the same pixels in two rectangles of the same size.
inline bool SamePixels(const gfx::Bitmap& a, gfx::Rect in_a, const gfx::Bitmap& b, gfx::Point in_b) {
  for (int y = 0; y < in_a.height; ++y) {
    for (int x = 0; x < in_a.width; ++x) {
      if (a.at(in_a.left + x, in_a.top + y) != b.at(in_b.x + x, in_b.y + y)) return false;
    }
  }
  return true;
}

}  // namespace varendal::testing
