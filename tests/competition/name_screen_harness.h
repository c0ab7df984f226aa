#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "competition/competition_state.h"
#include "content/scratch_location.h"
#include "platform/backend/driver_keys.h"
#include "platform/media/effect_player.h"
#include "platform/sys/disc.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "shell/shell.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/ui_harness.h"

namespace varendal::testing {

// A name screen on the headless backend, on the sample disc (after any folders given),
// shown modally by a plain form that stands for the player-count screen. Text is measured
// by the box fonts: 7 pixels a glyph.
template <class Screen>
class NameScreenHarness {
 public:
  using Step = UiHarness::Step;

  explicit NameScreenHarness(std::vector<std::filesystem::path> folders = {})
      : disc(WithSampleDisc(std::move(folders))), shell(ui.app, disc, effects, 7) {
    content::LocateScratchDir(shell.scratch());
    opener = &ui.app.CreateForm<ui::Form>(std::string("Tlab11"));
    opener->Show();
  }

  // Opens the screen modally, as the player-count screen does, runs the steps and ends the
  // loop. `modal_returned` tells whether the screen's loop ended.
  void Run(std::vector<Step> steps) {
    steps.insert(steps.begin(), [this] {
      screen = &ui.app.CreateForm<Screen>(shell, state, *opener);
      screen->ShowModal();
      modal_returned = true;
    });
    ui.Run(std::move(steps));
  }

  // Typing, key by key, as a US keyboard types it: key down, character, key up.
  Step Type(const std::string& keys) {
    return [this, keys] {
      for (const char c : keys) {
        const auto key = backend::DriverKeyTyping(static_cast<unsigned char>(c));
        if (!key) throw std::invalid_argument("no key types that character");
        ui.Key(key->code, key->character, key->shift ? ui::shift::kShift : 0)();
      }
    };
  }
  Step Key(int code, unsigned char character = 0) { return ui.Key(code, character); }
  // A click at a point of the screen's client area.
  Step ClickAt(int x, int y) {
    return [this, x, y] { ui.Click(screen->ClientRect().left + x, screen->ClientRect().top + y)(); };
  }
  Step MoveTo(int x, int y) {
    return [this, x, y] { ui.Move(screen->ClientRect().left + x, screen->ClientRect().top + y)(); };
  }
  Step Wait(std::uint64_t ms) { return ui.Wait(ms); }

  template <class T = ui::Control>
  T& Get(const char* name) {
    T* found = screen->template FindAs<T>(name);
    if (!found) throw std::runtime_error(std::string("no control ") + name);
    return *found;
  }

  // The log without the notes of missing artwork.
  std::vector<std::string> Events() {
    std::vector<std::string> events;
    for (const std::string& line : ui.app.log().Texts()) {
      if (line.rfind("art ", 0) != 0) events.push_back(line);
    }
    return events;
  }
  bool Logged(const std::string& line) {
    const auto events = Events();
    return std::find(events.begin(), events.end(), line) != events.end();
  }

 private:
  static std::vector<std::filesystem::path> WithSampleDisc(std::vector<std::filesystem::path> folders) {
    folders.emplace_back(VARENDAL_SAMPLE_DISC_DIR);
    return folders;
  }

 public:
  // The private directory is set before anything looks for it.
  struct RuntimeDir {
    RuntimeDir() { ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1); }
    TempDir dir;
  } runtime;
  UiHarness ui;
  sys::Disc disc;
  media::EffectPlayer effects{true};
  shell::Shell shell;
  competition::CompetitionState state;
  ui::Form* opener = nullptr;
  Screen* screen = nullptr;
  bool modal_returned = false;
};

}  // namespace varendal::testing
