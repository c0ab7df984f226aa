/*
 * Checks which hint text and which cursor the application reports as the pointer moves, rests and
 * presses. The tests put images on a form, run a list of input and wait steps through the event
 * loop, and take readings between them. The readings are compared after the loop has ended, so
 * each expected entry belongs to the look at the same position.
 */
#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/timer.h"
#include "tests/ui/ui_harness.h"

namespace varendal::ui {
namespace {

using testing::UiHarness;

TEST(Hints, ShowAfterTheRestingPauseAndGoAfterTheHidePause) {
  UiHarness ui;
  Form& form = ui.app.CreateForm<Form>("TMenu");
  Image& exit = Create<Image>(form, "out2");
  exit.SetBounds(553, 412, 50, 50);
  exit.hint = "exit";
  form.Show();
  std::vector<std::string> shown;
  const auto look = [&] { shown.push_back(ui.app.shown_hint()); };
  // The first four looks fall 499, 500, 2999 and 3000 ms after the first move: the hint comes at
  // 500 and goes 2500 later. Leaving for (10, 10) and coming back earns a new hint after another
  // 500, and a press removes it.
  ui.Run({ui.Move(560, 420), ui.Wait(499), look, ui.Wait(1), look, ui.Wait(2499), look, ui.Wait(1), look,
          ui.Move(561, 421), ui.Wait(3000), look, ui.Move(10, 10), ui.Move(560, 420), ui.Wait(500), look,
          ui.Down(560, 420), look});
  EXPECT_EQ(shown, (std::vector<std::string>{"", "exit", "exit", "", "", "exit", ""}));
}

// Ends the loop with a quit when it keeps asking for events that are due at once without time
// passing (a loop spinning for ever), so that such a test fails instead of hanging.
class SpinGuard : public backend::HeadlessBackend {
 public:
  std::optional<InputEvent> WaitEvent(std::optional<std::uint64_t> deadline) override {
    // A wait without a deadline, or with a later one, resets the count, so only an unbroken run of
    // overdue waits trips the guard.
    due_at_once_ = deadline && *deadline <= Now() ? due_at_once_ + 1 : 0;
    if (due_at_once_ > 1000) {
      spun = true;
      InputEvent quit;
      quit.kind = InputEvent::Kind::kQuit;
      return quit;
    }
    return HeadlessBackend::WaitEvent(deadline);
  }
  bool spun = false;

 private:
  int due_at_once_ = 0;
};

TEST(Hints, AHintBeneathAModalScreenIsNotWaitedFor) {
  SpinGuard backend;
  testing::BoxFonts fonts;
  Application app(backend, fonts);
  Form& menu = app.CreateForm<Form>("TMenu");
  Image& exit = Create<Image>(menu, "out2");
  exit.SetBounds(553, 412, 50, 50);
  exit.hint = "exit";
  // The pointer rests on the exit when a modal screen opens, before its hint is due.
  Timer& opener = Create<Timer>(menu, "Timer1", 100);
  Form* box = nullptr;
  opener.OnTimer = [&](Timer&) {
    // ShowModal runs a loop in which timers still fire, so without this stop the timer would open
    // another box 100 ms later.
    opener.Stop();
    box = &app.CreateForm<Form>("TBox");
    box->ShowModal();
    box->Release();
  };
  menu.Show();
  std::vector<std::string> shown;
  // The box opens at 100, during the first wait. The next wait carries the clock to 1200, well
  // past 500, when the hint would have been due.
  std::vector<std::function<void()>> steps = {
      [&] { backend.Queue(InputEvent{InputEvent::Kind::kMouseMove, 560, 420}); },
      [&] { backend.Wait(200); },
      [&] { backend.Wait(1000); },
      [&] { shown.push_back(app.shown_hint()); },
      [&] { box->Close(); },
      [&] { backend.Wait(500); },
      [&] { shown.push_back(app.shown_hint()); },
  };
  std::size_t next = 0;
  backend.SetScript([&](backend::HeadlessBackend&) {
    if (next >= steps.size()) return false;
    // The index moves on before the step runs.
    steps[next++]();
    return true;
  });
  app.Run();
  EXPECT_FALSE(backend.spun);
  EXPECT_EQ(shown, (std::vector<std::string>{"", "exit"})) << "no hint beneath the modal screen, the hint after it";
}

TEST(Cursors, TheControlUnderThePointerPicksItsSlot) {
  UiHarness ui;
  Form& form = ui.app.CreateForm<Form>("TMenu");
  Image& hand = Create<Image>(form, "mg1");
  hand.SetBounds(0, 0, 10, 10);
  hand.SetCursor(2);
  Image& unset = Create<Image>(form, "mg2");
  unset.SetBounds(20, 0, 10, 10);
  unset.SetCursor(5);
  form.Show();
  ui.app.SetCursorSlot(2, gfx::CursorImage{gfx::Bitmap(32, 32), 5, 1});
  std::vector<const gfx::CursorImage*> seen;
  const auto look = [&] { seen.push_back(ui.backend.cursor()); };
  ui.Run({ui.Move(5, 5), ui.Wait(1), look, ui.Move(25, 5), ui.Wait(1), look, ui.Move(100, 100), ui.Wait(1), look});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], ui.app.CursorSlot(2));
  // Without this check, two null pointers would satisfy the comparison above.
  EXPECT_NE(seen[0], nullptr);
  EXPECT_EQ(seen[1], nullptr) << "slot 5 was never loaded: the default arrow";
  EXPECT_EQ(seen[2], nullptr);
}

}  // namespace
}  // namespace varendal::ui
