/*
 * Checks the path of a key press: a form with key_preview sees it first, then the focused control,
 * and without a focused control the form gets it. Handlers take the key or character by reference,
 * and setting it to 0 stops it there. Each test sets focus before running its keys and reads the
 * resulting text or call order afterwards.
 */
#include <gtest/gtest.h>

#include "platform/ui/text_box.h"
#include "tests/ui/ui_harness.h"

namespace varendal::ui {
namespace {

using testing::UiHarness;

class NameScreen : public Form {
 public:
  explicit NameScreen(Application& app) : Form(app, "TNames") {
    me1 = &Create<Memo>(*this, "me1");
    me1->SetBounds(10, 500, 100, 20);  // parked below the form, as the name screens do
    me2 = &Create<Memo>(*this, "me2");
    me2->SetBounds(10, 520, 100, 20);
  }
  Memo* me1;
  Memo* me2;
};

TEST(Keyboard, FocusedMemoEditsWhatItsHandlersPassOn) {
  UiHarness ui;
  NameScreen& screen = ui.app.CreateForm<NameScreen>();
  screen.Show();
  screen.SetFocus(screen.me1);
  screen.me1->OnKeyPress = [](Control&, unsigned char& c) {
    if (c == 'x') c = 0;  // swallowed
  };
  // The text goes "a", "ab", then Left and c give "acb"; Backspace at the end leaves "ac", and
  // Delete at the start leaves "c".
  ui.Run({ui.Key('A', 'a'), ui.Key('X', 'x'), ui.Key('B', 'b'), ui.Key(keys::kLeft), ui.Key('C', 'c'),
          ui.Key(keys::kEnd), ui.Key(keys::kBackspace, 8), ui.Key(keys::kHome), ui.Key(keys::kDelete)});
  EXPECT_EQ(screen.me1->text(), "c");
  EXPECT_EQ(screen.me1->sel_start(), 0u);
}

TEST(Keyboard, KeyPreviewSeesKeysFirstAndTabSwitchesFields) {
  UiHarness ui;
  NameScreen& screen = ui.app.CreateForm<NameScreen>();
  screen.key_preview = true;
  std::vector<std::string> seen;
  screen.OnKeyDown = [&](Form&, int& key, unsigned) {
    seen.push_back("form " + std::to_string(key));
    if (key == keys::kEscape) key = 0;
  };
  screen.me1->OnKeyDown = [&](Control&, int& key, unsigned) { seen.push_back("me1 " + std::to_string(key)); };
  screen.me2->OnEnter = [&](Control&) { seen.push_back("enter me2"); };
  screen.Show();
  screen.SetFocus(screen.me1);
  ui.Run({ui.Key(keys::kEscape, 27), ui.Key(keys::kRight), ui.Key(keys::kTab, 9), ui.Key('Q', 'q')});
  // No "me1 27" follows "form 27" because the form zeroed Escape. Tab reaches the form's preview
  // but not me1's handler, and q then lands in me2.
  EXPECT_EQ(seen, (std::vector<std::string>{"form 27", "form 39", "me1 39", "form 9", "enter me2", "form 81"}));
  EXPECT_EQ(screen.me2->text(), "q");
  EXPECT_EQ(screen.me1->text(), "");
}

TEST(Keyboard, WithoutAFocusedControlTheFormGetsEveryKey) {
  UiHarness ui;
  Form& form = ui.app.CreateForm<Form>("TGame");
  std::string typed;
  form.OnKeyPress = [&](Form&, unsigned char& c) { typed += static_cast<char>(c); };
  int escapes = 0;
  form.OnKeyDown = [&](Form&, int& key, unsigned) { escapes += key == keys::kEscape; };
  form.Show();
  ui.Run({ui.Key('1', '1'), ui.Key(keys::kEscape, 27), ui.Key('8', '8')});
  // The literal is split because an 8 directly after \x1b would be read as another hex digit.
  EXPECT_EQ(typed, "1\x1b" "8");
  EXPECT_EQ(escapes, 1);
}

}  // namespace
}  // namespace varendal::ui
