/*
 * Builds a small disc in a temporary directory and drives the shell's message boxes and effect
 * playback on it through scripted UI steps. The tests hand Run a list of steps, such as opening a
 * box, reading its labels and pressing Escape, and check what was collected once Run has returned.
 * The fixture's members exist before SetUp writes the disc's files, so the disc object is
 * constructed over a folder that is still empty.
 */
#include <gtest/gtest.h>

#include "content/number_table.h"
#include "platform/sys/content_error.h"
#include "platform/backend/headless_backend.h"
#include "platform/media/effect_player.h"
#include "platform/ui/application.h"
#include "platform/ui/label.h"
#include "shell/shell.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/ui_harness.h"
#include "tools/disc/pack_writer.h"
#include "tools/disc/table_writer.h"

namespace varendal::shell {
namespace {

// A disc with a message table whose record k is the text "mK" and a result table whose
// record k is "rK", all end to end in their pack texts.
class MessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    disc::PackWriter pack;
    for (const auto& [name, prefix, count] : {std::tuple{"data053", "m", 40}, std::tuple{"data054", "r", 5}}) {
      std::string all;
      disc::TableWriter table;
      for (int k = 1; k <= count; ++k) {
        const std::string text = prefix + std::to_string(k);
        // The offset is taken before the text is appended, so it counts from zero: m1 to m9 fill
        // 18 bytes and m10 to m26 another 51, which puts m27 at offset 69 with length 3.
        table.Record({static_cast<int>(all.size()), static_cast<int>(text.size())});
        all += text;
      }
      // The closing NUL comes after the last record's text, so no record's length counts it.
      all.push_back('\0');
      pack.AddResource("date", name, {all.begin(), all.end()});
      disc_.Write(std::string("data2/") + name, table.Text());
    }
    std::filesystem::create_directories(disc_ / "data1");
    pack.WriteTo(disc_ / "data1" / "data016.dat");
  }

  // The log without the notes of the fixture disc's missing artwork.
  std::vector<std::string> Events() {
    std::vector<std::string> events;
    for (const std::string& line : ui_.Log()) {
      if (line.rfind("art ", 0) != 0) events.push_back(line);
    }
    return events;
  }

  // With no form open or no such label the result is "(none)", so a test fails on its comparison
  // and not on a null pointer.
  std::string CaptionOfTop(const char* label) {
    ui::Form* top = ui_.app.TopForm();
    auto* found = top ? top->FindAs<ui::Label>(label) : nullptr;
    return found ? found->caption() : "(none)";
  }

  // Declared ahead of the disc, which is built from its path; destruction runs in reverse, so the
  // folder outlives the objects below.
  testing::TempDir disc_;
  sys::Disc disc{{disc_.path()}};
  testing::UiHarness ui_;
  media::EffectPlayer effects{true};
  Shell shell{ui_.app, disc, effects, 1};
};

TEST_F(MessageBoxTest, Message27ComesFromTheFieldsAt417And425) {
  const content::NumberTable table = shell.store().LoadNumberTable("data2\\data053");
  const int offset = table.NumberField(417);
  const int length = table.NumberField(425);
  std::string shown;
  ui_.Run({[&] { shell.ShowMessage1(27); }, [&] { shown = CaptionOfTop("Label1"); }, ui_.Key(ui::keys::kEscape, 27)});
  EXPECT_EQ(shown, "m27");
  EXPECT_EQ(shell.store().LoadPackText("data1\\data016.dat", "data053").substr(static_cast<std::size_t>(offset),
                                                                               static_cast<std::size_t>(length)),
            "m27");
  EXPECT_EQ(Events(), (std::vector<std::string>{"message1 27", "open Tfmed1", "close Tfmed1"}));
}

TEST_F(MessageBoxTest, EscapeTheExitSpotAndTheCloseButtonEachCloseTheBox) {
  // The one-text box: client 299x100 centred, so its client area starts at (170, 190).
  const struct {
    // The second click lands at (190, 250), inside the client area; the third at (459, 180), ten
    // pixels above its top edge.
    const char* how;
    testing::UiHarness::Step step;
  } ways[] = {
      {"Escape", ui_.Key(ui::keys::kEscape, 27)},
      {"Label2", ui_.Click(170 + 20, 190 + 60)},
      {"close button", ui_.Click(170 + 299 - 10, 190 - 10)},
  };
  std::vector<int> returned;
  std::vector<testing::UiHarness::Step> steps;
  for (int i = 0; i < 3; ++i) {
    // The steps run after this loop has ended, so the index is captured by value.
    steps.push_back([&, i] {
      shell.ShowMessage1(5);
      returned.push_back(i);
    });
    steps.push_back(ways[i].step);
    steps.push_back(ui_.Wait(10));
  }
  ui_.Run(steps);
  EXPECT_EQ(returned, (std::vector<int>{0, 1, 2}));
}

TEST_F(MessageBoxTest, TheThreeTextBoxShowsResultHeadingAndVerdict) {
  std::vector<std::string> shown;
  ui_.Run({[&] { shell.ShowMessage3(4, 13); },
           [&] { shown = {CaptionOfTop("Label1"), CaptionOfTop("Label4"), CaptionOfTop("Label3")}; },
           ui_.Key(ui::keys::kEscape, 27)});
  EXPECT_EQ(shown, (std::vector<std::string>{"r4", "m10", "m13"}));
  EXPECT_EQ(Events().front(), "message3 4 13");
}

TEST_F(MessageBoxTest, AMissingTableIsAContentErrorAndNoBoxStays) {
  std::filesystem::remove(disc_ / "data2" / "data054");
  bool raised = false;
  ui_.Run({[&] {
    // Caught inside the step, so the exception does not have to pass through Run; the flag stays
    // false if the message names another file.
    try {
      shell.ShowMessage3(1, 7);
    } catch (const sys::ContentError& error) {
      raised = std::string(error.what()).find("data2\\data054") != std::string::npos;
    }
  }, ui_.Wait(10)});
  EXPECT_TRUE(raised);
  EXPECT_TRUE(ui_.app.Forms().empty());
}

TEST_F(MessageBoxTest, AMissingEffectIsLoggedAndPlayEffectReturns) {
  // Two different failures: effect 97 has no file on this disc, while effect 5 has one whose
  // content is no sound.
  disc_.Write("wave/wave5.wav", "not a wave file");
  ui_.Run({[&] {
    shell.PlayEffect(97);
    shell.PlayEffect(5);
  }});
  const auto log = Events();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].rfind("effect 97 failed: ", 0), 0u) << log[0];
  EXPECT_NE(log[0].find("wave\\wave97.wav"), std::string::npos) << log[0];
  EXPECT_EQ(log[1].rfind("effect 5 failed: ", 0), 0u) << log[1];
}

}  // namespace
}  // namespace varendal::shell
