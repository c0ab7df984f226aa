#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/message_box.h"
#include "platform/ui/timer.h"
#include "tests/ui/ui_harness.h"

// A long handler that lets timers and repaints run between its steps but keeps the user's
// input for afterwards.
namespace varendal::ui {
namespace {

using testing::UiHarness;

// A form whose button runs a handler of `steps` steps; before each step `between_steps`
// runs (a test lets time pass or input come there), then the application runs what is
// pending, keeping input.
class LongTask : public Form {
 public:
  LongTask(Application& app, int steps) : Form(app, "TLong") {
    SetBounds(0, 0, 640, 480);
    button = &Create<Image>(*this, "button");
    button->SetBounds(10, 10, 50, 50);
    other = &Create<Image>(*this, "other");
    other->SetBounds(100, 10, 50, 50);
    ticker = &Create<Timer>(*this, "Timer1", 25);
    ticker->OnTimer = [this](Timer&) { log.push_back(running ? "tick while running" : "tick"); };
    button->OnClick = [this, steps](Control&) {
      log.push_back("task starts");
      running = true;
      for (int i = 1; i <= steps; ++i) {
        if (between_steps) between_steps(i);
        application()->ProcessMessagesKeepingInput();
      }
      running = false;
      log.push_back("task ends");
    };
    other->OnClick = [this](Control&) { log.push_back(running ? "other clicked while running" : "other clicked"); };
    key_preview = true;
    OnKeyDown = [this](Form&, int& key, unsigned) {
      log.push_back(std::string(running ? "key while running " : "key ") + std::to_string(key));
    };
    OnCloseQuery = [this](Form&) {
      log.push_back(running ? "close while running" : "close");
      return false;
    };
  }
  Image* button;
  Image* other;
  Timer* ticker;
  std::function<void(int step)> between_steps;
  bool running = false;
  std::vector<std::string> log;
};

TEST(KeptInput, TimersRunDuringTheTaskAndInputWaitsUntilItEndsInItsOrder) {
  UiHarness ui;
  LongTask& task = ui.app.CreateForm<LongTask>(20);
  task.Show();
  task.between_steps = [&](int step) {
    ui.backend.Advance(10);
    if (step != 3) return;
    ui.Key(keys::kEscape)();
    ui.Click(120, 30)();  // on `other`
    ui.CloseRequest()();
    ui.Key('A')();
  };
  std::size_t kept_at_end = 0;
  ui.Run({ui.Click(30, 30), [&] { kept_at_end = ui.app.kept_input(); }});
  const std::vector<std::string> after = {"task ends", "key 27", "other clicked", "close", "key 65"};
  const auto tail = static_cast<long>(after.size());
  ASSERT_GE(task.log.size(), after.size() + 1);
  EXPECT_EQ(task.log.front(), "task starts");
  // 20 steps of 10 ms: the 25 ms timer keeps its beat (due at 25, 50, 75 ...) and fires at
  // the first step on or after it: 30, 50, 80, 100, 130, 150, 180, 200.
  EXPECT_EQ(std::vector<std::string>(task.log.begin() + 1, task.log.end() - tail),
            std::vector<std::string>(8, "tick while running"));
  EXPECT_EQ(std::vector<std::string>(task.log.end() - tail, task.log.end()), after);
  EXPECT_EQ(kept_at_end, 0u) << "all kept input was handed on";
}

// The input hook hears each input as it goes to the screens: ordinary input at its time,
// input kept during a task when it is handed on, and input a handler takes in its middle
// with the time that handler began.
TEST(KeptInput, TheInputHookHearsInputWhenItGoesToTheScreens) {
  UiHarness ui;
  LongTask& task = ui.app.CreateForm<LongTask>(3);
  task.Show();
  task.ticker->Stop();
  task.between_steps = [&](int step) {
    ui.backend.Advance(10);
    if (step == 2) ui.Key('A')();
  };
  Timer& copy = Create<Timer>(task, "Timer2", 100, false);
  copy.OnTimer = [&](Timer& t) {
    t.Stop();
    ui.backend.Advance(20);
    ui.CloseRequest()();
    ui.app.ProcessMessages();
  };
  std::vector<std::string> heard;
  ui.app.on_input = [&](const InputEvent& event, std::uint64_t time, bool inside) {
    std::string line = std::to_string(static_cast<int>(event.kind));
    line += ' ';
    line += std::to_string(time);
    if (inside) line += " inside";
    heard.push_back(line);
  };
  const auto kind = [](InputEvent::Kind k, const char* rest) {
    std::string line = std::to_string(static_cast<int>(k));
    line += rest;
    return line;
  };
  ui.Run({ui.Click(30, 30), [&] { copy.Start(); }, ui.Wait(200)});
  EXPECT_EQ(heard, (std::vector<std::string>{
                       kind(InputEvent::Kind::kMouseMove, " 0"), kind(InputEvent::Kind::kMouseDown, " 0"),
                       kind(InputEvent::Kind::kMouseUp, " 0"),
                       // the key came at 20, in the task's middle, and went to the form when the task ended
                       kind(InputEvent::Kind::kKeyDown, " 30"), kind(InputEvent::Kind::kKeyUp, " 30"),
                       // the close came at 150, in the middle of the copy that began at 130
                       kind(InputEvent::Kind::kClose, " 130 inside"),
                       // the script's end, 200 ms after the copy was started
                       kind(InputEvent::Kind::kQuit, " 230")}));
}

TEST(KeptInput, RepaintsAndRedrawRequestsRunDuringTheTask) {
  UiHarness ui;
  ui.backend.SetShowsPictures(true);
  LongTask& task = ui.app.CreateForm<LongTask>(6);
  task.Show();
  // Each step moves `other` by one pixel and shows just where it was and where it is.
  std::vector<std::vector<gfx::Rect>> shown;
  task.between_steps = [&](int step) {
    if (step > 1) shown.push_back(ui.backend.last_changed());
    if (step == 4) {
      InputEvent redraw;
      redraw.kind = InputEvent::Kind::kRedraw;
      ui.backend.Queue(redraw);
    }
    task.other->SetPosition(100 + step, 10);
  };
  ui.Run({ui.Click(30, 30)});
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0], (std::vector<gfx::Rect>{{100, 10, 51, 50}}));
  EXPECT_EQ(shown[1], (std::vector<gfx::Rect>{{101, 10, 51, 50}}));
  // The redraw request came with the fourth step: the whole desktop went to the window.
  EXPECT_EQ(shown[3], (std::vector<gfx::Rect>{{0, 0, 640, 480}}));
  EXPECT_EQ(shown[4], (std::vector<gfx::Rect>{{104, 10, 51, 50}}));
  EXPECT_EQ(task.log.back(), "task ends");
}

TEST(KeptInput, AnErrorBoxDuringTheTaskTakesTheInputAfterItAndTheFormTheInputBefore) {
  UiHarness ui;
  LongTask& task = ui.app.CreateForm<LongTask>(10);
  task.Show();
  task.ticker->OnTimer = [&](Timer& t) {
    t.Stop();
    ui.app.ShowError("the box");
    task.log.push_back("box closed");
  };
  task.between_steps = [&](int step) {
    ui.backend.Advance(10);
    if (step == 1) ui.Key(keys::kEscape)();  // before the box: meant for the form
  };
  int asked_while_box_up = 0;
  ui.Run({ui.Click(30, 30), [&] {
            // The box waits for its own input: Return closes it.
            asked_while_box_up += ui.app.TopForm() != &task;
            ui.Key(keys::kReturn)();
          }});
  EXPECT_EQ(asked_while_box_up, 1);
  EXPECT_EQ(task.log, (std::vector<std::string>{"task starts", "box closed", "task ends", "key 27"}));
  const auto log = ui.Log();
  EXPECT_NE(std::find(log.begin(), log.end(), "error the box."), log.end());
}

}  // namespace
}  // namespace varendal::ui
