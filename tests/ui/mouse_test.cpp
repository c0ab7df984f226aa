#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "tests/ui/ui_harness.h"

namespace varendal::ui {
namespace {

using testing::UiHarness;

// A screen of the usual make: a background, controls over it, a panel with a child.
class Screen : public Form {
 public:
  explicit Screen(Application& app) : Form(app, "TScreen") {
    background = &Create<Image>(*this, "m1");
    background->SetBounds(0, 0, 640, 480);
    panel = &Create<Panel>(*this, "pm1");
    panel->SetBounds(100, 100, 200, 200);
    tile = &Create<Image>(*panel, "tile");
    tile->SetBounds(10, 10, 48, 48);
    label = &Create<Label>(*this, "Label6");  // made after the panel, yet beneath it
    label->SetBounds(90, 90, 100, 30);
    hidden = &Create<Image>(*this, "hidden");
    hidden->SetBounds(0, 0, 50, 50);
    hidden->Hide();
    spot = &Create<Image>(*this, "spot");
    spot->SetBounds(20, 20, 10, 10);
  }
  Image* background;
  Panel* panel;
  Image* tile;
  Label* label;
  Image* hidden;
  Image* spot;
};

TEST(HitTesting, TopmostVisibleControlWithWindowedAboveGraphic) {
  UiHarness ui;
  Screen& screen = ui.app.CreateForm<Screen>();
  screen.Show();
  const struct {
    int x, y;
    const char* name;
  } cases[] = {
      {5, 5, "m1"},        // the hidden image on top takes nothing
      {25, 25, "spot"},    // an image without a picture still takes the mouse
      {95, 95, "Label6"},  // a transparent label over the background
      {105, 105, "pm1"},   // the panel lies above the label made after it
      {115, 115, "tile"},  // the panel's child, in panel coordinates
      {400, 400, "m1"},
  };
  for (const auto& c : cases) {
    Control* hit = ui.app.ControlAt(c.x, c.y);
    ASSERT_NE(hit, nullptr) << c.name;
    EXPECT_EQ(hit->name(), c.name) << c.x << "," << c.y;
  }
  screen.spot->BringToFront();
  screen.hidden->Show();
  EXPECT_EQ(ui.app.ControlAt(25, 25)->name(), "spot");
  screen.spot->SendToBack();
  EXPECT_EQ(ui.app.ControlAt(25, 25)->name(), "hidden");
  screen.panel->SendToBack();  // still above every graphic control
  EXPECT_EQ(ui.app.ControlAt(105, 105)->name(), "pm1");
}

TEST(MouseCapture, PressedControlKeepsMovesAndReleaseAndClicksOnlyInside) {
  UiHarness ui;
  Screen& screen = ui.app.CreateForm<Screen>();
  screen.Show();
  std::vector<std::string> seen;
  const auto record = [&](const char* what) {
    return [&, what](Control& c, unsigned, int x, int y) {
      seen.push_back(std::string(what) + " " + c.name() + " " + std::to_string(x) + "," + std::to_string(y));
    };
  };
  for (Control* c : {static_cast<Control*>(screen.tile), static_cast<Control*>(screen.spot)}) {
    c->OnMouseMove = record("move");
    c->OnMouseDown = [&](Control& s, MouseButton, unsigned, int x, int y) { record("down")(s, 0, x, y); };
    c->OnMouseUp = [&](Control& s, MouseButton, unsigned, int x, int y) { record("up")(s, 0, x, y); };
    c->OnClick = [&](Control& s) { seen.push_back("click " + s.name()); };
  }
  ui.Run({ui.Down(120, 120), ui.Move(25, 25), ui.Up(25, 25), ui.Down(22, 22), ui.Up(24, 24)});
  EXPECT_EQ(seen, (std::vector<std::string>{"down tile 10,10", "move tile -85,-85", "up tile -85,-85",
                                            "down spot 2,2", "click spot", "up spot 4,4"}));
}

TEST(MouseCapture, RightButtonReleasesWithoutClick) {
  UiHarness ui;
  Screen& screen = ui.app.CreateForm<Screen>();
  screen.Show();
  int clicks = 0;
  screen.spot->OnClick = [&](Control&) { ++clicks; };
  ui.Run({ui.Down(25, 25, MouseButton::kRight), ui.Up(25, 25, MouseButton::kRight), ui.Click(25, 25)});
  EXPECT_EQ(clicks, 1);
}

// The exit pair's lit look: over the plain picture the lit one comes to the front; only
// movement over the background sends it back.
TEST(LitLook, PairSwapStaysLitUntilTheBackgroundIsCrossed) {
  UiHarness ui;
  Screen& screen = ui.app.CreateForm<Screen>();
  Image& out2 = Create<Image>(screen, "out2");
  out2.SetBounds(500, 400, 50, 50);
  Image& out1 = Create<Image>(screen, "out1");
  out1.SetBounds(500, 400, 50, 50);
  Image& other = Create<Image>(screen, "other");
  other.SetBounds(560, 400, 50, 50);
  bool lit = false;
  out1.OnMouseMove = [&](Control&, unsigned, int, int) {
    if (!lit) {
      lit = true;
      out2.BringToFront();
    }
  };
  screen.background->OnMouseMove = [&](Control&, unsigned, int, int) {
    if (lit) {
      lit = false;
      out2.SendToBack();
    }
  };
  screen.Show();
  std::vector<std::string> under;
  const auto look = [&] { under.push_back(ui.app.ControlAt(510, 410)->name()); };
  ui.Run({ui.Move(510, 410), look, ui.Move(570, 410), look, ui.Move(300, 50), look});
  EXPECT_EQ(under, (std::vector<std::string>{"out2", "out2", "out1"}));
}

}  // namespace
}  // namespace varendal::ui
