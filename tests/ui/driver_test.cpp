/*
 * Runs scripted commands through the driver against small forms on a headless backend and compares
 * the complete printed output. Commands come from a string stream, the application loop carries
 * them out, and handlers answer through the application's log, whose lines carry the clock time in
 * milliseconds. Time advances by the script's waits, which makes the expected times exact. One
 * form covers ordinary commands and the control dump, the other covers input delivered while a
 * handler is still running.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "platform/backend/driver.h"
#include "platform/gfx/png_file.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/ui_harness.h"

namespace varendal::ui {
namespace {

class Clock : public Form {
 public:
  explicit Clock(Application& app) : Form(app, "TClock") {
    button = &Create<Image>(*this, "mg1");
    button->SetBounds(10, 10, 40, 20);
    button->SetCursor(2);
    // The constructor's parameter hides the app() accessor and is not captured, hence the explicit
    // this.
    button->OnClick = [this](Control&) { this->app().Log("clicked"); };
    seconds = &Create<Label>(*this, "tl2");
    seconds->SetBounds(100, 10, 50, 20);
    // Must be a number from the start, because the timer handler parses the caption and writes
    // back the next value.
    seconds->SetCaption("0");
    // A container in a container: each child's place is relative to its parent.
    Panel& board = Create<Panel>(*this, "pm1");
    board.SetBounds(200, 100, 300, 200);
    Create<Image>(board, "m1").SetBounds(5, 6, 20, 20);
    Panel& tray = Create<Panel>(board, "pm2");
    // Lies at 250,160 within the form, yet the dump prints 50 60, its place in the parent panel.
    tray.SetBounds(50, 60, 100, 80);
    Create<Image>(tray, "m2").SetBounds(1, 2, 3, 4);
    Timer& timer = Create<Timer>(*this, "Timer1", 1000);
    timer.OnTimer = [this](Timer&) { seconds->SetCaption(std::to_string(std::stoi(seconds->caption()) + 1)); };
    OnKeyDown = [this](Form&, int& key, unsigned) {
      if (key == keys::kEscape) this->app().Log("escape");
    };
  }
  Image* button;
  Label* seconds;
};

TEST(Driver, PlaysCommandsAndPrintsTheLogWithTimes) {
  testing::TempDir dir;
  backend::HeadlessBackend backend;
  testing::BoxFonts fonts;
  Application app(backend, fonts);
  app.CreateForm<Clock>().Show();
  // The wait of 2500 lets the 1000 ms timer fire twice, so the label reads "2". The click at 20,15
  // hits the button, whose bounds run from 10,10 to 50,30. The click after quit must leave no
  // trace in the output.
  std::istringstream in("# a comment\n\nwait 2500\nclick 20 15\nget tl2\nkey Escape\nfrobnicate 1\nseed 42\nshot " +
                        (dir / "shot.png").string() + "\ndump\nquit\nclick 20 15\n");
  std::ostringstream out;
  backend::Driver driver(app, backend, in, out);
  std::uint64_t seeded = 0;
  driver.on_seed = [&](std::uint64_t seed) { seeded = seed; };
  app.Run();
  // Log entries start with the time, while replies to get and dump do not. The dump indents two
  // spaces per nesting level and lists the timer too, as a hidden control without size.
  EXPECT_EQ(out.str(),
            "2500 clicked\n"
            "Label tl2 100 10 50 20 visible \"2\" 0 none\n"
            "2500 escape\n"
            "? frobnicate 1\n"
            "Form TClock 0 0 640 480 visible \"\" 0 none\n"
            "  Image mg1 10 10 40 20 visible \"\" 2 none\n"
            "  Label tl2 100 10 50 20 visible \"2\" 0 none\n"
            "  Panel pm1 200 100 300 200 visible \"\" 0 none\n"
            "    Image m1 5 6 20 20 visible \"\" 0 none\n"
            "    Panel pm2 50 60 100 80 visible \"\" 0 none\n"
            "      Image m2 1 2 3 4 visible \"\" 0 none\n"
            "  Timer Timer1 0 0 0 0 hidden \"\" 0 none\n");
  EXPECT_EQ(seeded, 42u);
  EXPECT_EQ(gfx::ReadPng(dir / "shot.png", "shot").width(), 640);
}

// A form whose timer runs a long handler that lets the loop run in its middle, as a film's
// copy does.
class Copier : public Form {
 public:
  explicit Copier(Application& app) : Form(app, "TCopier") {
    SetBounds(0, 0, 640, 480);
    Image& button = Create<Image>(*this, "mg1");
    button.SetBounds(10, 10, 40, 20);
    button.OnClick = [this](Control&) { this->app().Log("clicked"); };
    Timer& timer = Create<Timer>(*this, "Timer1", 500);
    timer.OnTimer = [this](Timer& t) {
      // Stopping first keeps the timer from firing again, so the copy runs once and cannot
      // re-enter itself while messages are processed.
      t.Stop();
      copying = true;
      this->app().ProcessMessages();
      copying = false;
      this->app().Log("copied");
    };
    OnKeyDown = [this](Form&, int& key, unsigned) {
      if (key == keys::kEscape) this->app().Log(copying ? "escape while copying" : "escape");
    };
  }
  // True only around the nested message processing, so the key handler can tell which loop
  // delivered the key.
  bool copying = false;
};

// "meanwhile" input waits for the next handler that looks for input in its middle; what no
// handler takes goes to the program once the clock has moved on.
TEST(Driver, MeanwhileInputGoesToTheNextHandlerThatLooksForIt) {
  backend::HeadlessBackend backend;
  testing::BoxFonts fonts;
  Application app(backend, fonts);
  app.CreateForm<Copier>().Show();
  // The wait of 499 stops one millisecond short of the timer, so Escape is already held back when
  // the handler runs at 500. The later click finds no such handler, since the timer is stopped,
  // and arrives at 600 after the next wait. Escape without "meanwhile" is delivered at once, ahead
  // of that click.
  std::istringstream in("wait 499\nmeanwhile key Escape\nwait 1\nmeanwhile click 20 15\nkey Escape\n"
                        "wait 100\nmeanwhile quit\nquit\n");
  std::ostringstream out;
  backend::Driver driver(app, backend, in, out);
  app.Run();
  EXPECT_EQ(out.str(),
            "500 escape while copying\n"
            "500 copied\n"
            "500 escape\n"
            "600 clicked\n"
            "? meanwhile quit\n");
}

}  // namespace
}  // namespace varendal::ui
