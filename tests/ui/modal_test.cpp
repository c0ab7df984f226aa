/*
 * Checks how forms open, block, close and are destroyed, and how an exception leaving a handler is
 * dealt with. ShowModal returns only when its form has closed, while a nested event loop keeps
 * running the remaining script steps, so code after the call marks the end of the wait. Release
 * and closing are requests whose effect can come later, which the tests observe through recorded
 * order, the form list and the log.
 */
#include <gtest/gtest.h>

#include "platform/sys/content_error.h"
#include "platform/ui/image.h"
#include "platform/ui/message_box.h"
#include "platform/ui/timer.h"
#include "tests/ui/ui_harness.h"

namespace varendal::ui {
namespace {

using testing::UiHarness;

// A form with a clickable corner and a 100 ms timer, so that a test can read from ticks how much
// time its timers have seen. Escape closes it.
class Counting : public Form {
 public:
  Counting(Application& app, std::string name) : Form(app, std::move(name)) {
    spot = &Create<Image>(*this, "spot");
    spot->SetBounds(0, 0, 100, 100);
    ticker = &Create<Timer>(*this, "Timer1", 100);
    ticker->OnTimer = [this](Timer&) { ++ticks; };
    OnKeyDown = [this](Form&, int& key, unsigned) {
      if (key == keys::kEscape) Close();
    };
  }
  Image* spot;
  Timer* ticker;
  int ticks = 0;
};

class Box : public Form {
 public:
  explicit Box(Application& app) : Form(app, "TBox") {
    SetClientSize(200, 100);
    CenterClientOnDesktop();
    OnKeyDown = [this](Form&, int& key, unsigned) {
      if (key == keys::kEscape) Close();
    };
  }
};

TEST(ShowModal, WaitsWhileTimersBeneathFireAndFormsBeneathTakeNoInput) {
  UiHarness ui;
  Counting& menu = ui.app.CreateForm<Counting>("TMenu");
  menu.Show();
  int clicks_beneath = 0;
  std::vector<std::string> order;
  menu.spot->OnClick = [&](Control&) {
    ++clicks_beneath;
    // A click that wrongly got through is counted but opens no second box, so the test still ends.
    if (clicks_beneath > 1) return;
    order.push_back("before");
    Box& box = ui.app.CreateForm<Box>();
    box.ShowModal();
    order.push_back("after, ticks " + std::to_string(menu.ticks));
    box.Release();
  };
  int ticks_at_open = -1;
  // The first click's handler stays inside ShowModal until Escape. The second click at (50, 50)
  // misses the centred 200 by 100 box and would hit the menu's image if input were let through.
  // The 1000 ms wait gives the 10 ticks.
  ui.Run({ui.Click(50, 50), [&] { ticks_at_open = menu.ticks; }, ui.Wait(1000), ui.Click(50, 50), ui.Key(keys::kEscape, 27),
          ui.Wait(1)});
  EXPECT_EQ(ticks_at_open, 0);
  EXPECT_EQ(order, (std::vector<std::string>{"before", "after, ticks 10"}));
  EXPECT_EQ(clicks_beneath, 1) << "the form beneath took a click during the modal loop";
  EXPECT_EQ(ui.Log(), (std::vector<std::string>{"open TMenu", "open TBox", "close TBox"}));
}

TEST(ShowModal, NestedLoopsEndInnerFirstAndAnOuterCloseWaitsForTheInner) {
  UiHarness ui;
  Counting& outer = ui.app.CreateForm<Counting>("TOuter");
  std::vector<std::string> order;
  outer.OnShow = [&](Form&) {
    Counting& inner = ui.app.CreateForm<Counting>("TInner");
    // The outer form is closed while the inner loop still runs above it, so its own ShowModal can
    // return only after Escape has ended the inner one. No second Escape is needed.
    inner.OnShow = [&](Form&) { outer.Close(); };  // closing the outer one from inside
    inner.ShowModal();
    order.push_back("inner returned");
    inner.Release();
  };
  ui.Run({[&] {
            outer.ShowModal();
            order.push_back("outer returned");
          },
          ui.Key(keys::kEscape, 27), ui.Wait(1)});
  EXPECT_EQ(order, (std::vector<std::string>{"inner returned", "outer returned"}));
}

TEST(ShowModal, FormsMadeDuringTheLoopTakeInput) {
  UiHarness ui;
  Counting& chooser = ui.app.CreateForm<Counting>("TChooser");
  Counting* board = nullptr;
  int board_clicks = 0;
  // The board is made after the chooser has become modal, so it is not among the forms beneath
  // that are shut off from input.
  chooser.OnShow = [&](Form&) {
    board = &ui.app.CreateForm<Counting>("TBoard");
    board->spot->OnClick = [&](Control&) { ++board_clicks; };
    board->Show();
  };
  ui.Run({[&] { chooser.ShowModal(); }, ui.Click(50, 50), [&] { board->Close(); }, ui.Key(keys::kEscape, 27)});
  EXPECT_EQ(board_clicks, 1);
}

TEST(Release, DestroysTheFormAfterItsHandlerHasRun) {
  UiHarness ui;
  Counting& screen = ui.app.CreateForm<Counting>("TGame");
  screen.Show();
  bool alive_after_release = false;
  screen.spot->OnClick = [&](Control& sender) {
    screen.Release();
    sender.tag = 7;  // the form and its controls are still there
    // Release only marks the form here: it is still listed while the handler runs, and gone by the
    // end of the run.
    alive_after_release = ui.app.Forms().size() == 1;
  };
  // The wait spans five periods of the form's timer, which must not fire once the form is
  // destroyed. From here on the test must not touch screen.
  ui.Run({ui.Click(10, 10), ui.Wait(500)});
  EXPECT_TRUE(alive_after_release);
  EXPECT_TRUE(ui.app.Forms().empty());
  EXPECT_EQ(ui.Log(), (std::vector<std::string>{"open TGame", "close TGame"}));
}

TEST(Close, QueryMayRefuseAndOnCloseMayFree) {
  UiHarness ui;
  Counting& menu = ui.app.CreateForm<Counting>("TMenu");
  int requests = 0;
  menu.OnCloseQuery = [&](Form&) {
    ++requests;
    return false;
  };
  Counting& game = ui.app.CreateForm<Counting>("TGame");
  game.OnClose = [](Form&, Form::CloseAction& action) { action = Form::CloseAction::kFree; };
  menu.Show();
  game.Show();
  // The first request goes to game, shown last, and frees it. The other two reach menu, whose
  // query refuses both, hence two requests counted.
  ui.Run({ui.CloseRequest(), ui.Wait(1), ui.CloseRequest(), ui.CloseRequest(), ui.Wait(1)});
  EXPECT_EQ(ui.app.Forms().size(), 1u);
  EXPECT_EQ(ui.app.Forms()[0], &menu);
  EXPECT_TRUE(menu.visible());
  EXPECT_EQ(requests, 2);
}

TEST(ErrorHandler, AnEscapedErrorEndsTheHandlerShowsTheBoxAndTheProgramRunsOn) {
  UiHarness ui;
  Counting& screen = ui.app.CreateForm<Counting>("TGame");
  screen.Show();
  int clicks = 0;
  std::string top_during_error;
  screen.spot->OnClick = [&](Control&) {
    ++clicks;
    if (clicks == 1) throw sys::ContentError("data1\\data007.dat", "resource jpg/l007: not found");
  };
  // The first click throws and brings up the box, Return dismisses it after 3000 ms (30 ticks),
  // and the second click shows that the handler still works.
  ui.Run({ui.Click(10, 10), [&] { top_during_error = ui.app.TopForm()->class_name(); }, ui.Wait(3000),
          ui.Key(keys::kReturn, 13), ui.Click(10, 10), ui.Wait(1)});
  EXPECT_EQ(top_during_error, "TMessageForm");
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(screen.ticks, 30) << "timers ran on while the error box was up";
  const auto log = ui.Log();
  // Stops the test before log[1] is read from a shorter log.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "error \"data1\\data007.dat\": resource jpg/l007: not found.");
  EXPECT_EQ(ui.app.Forms().size(), 1u);
}

}  // namespace
}  // namespace varendal::ui
