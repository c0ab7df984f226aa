#pragma once

#include <array>
#include <optional>

#include "platform/ui/form.h"
#include "shell/lit_looks.h"

namespace varendal::ui {
class Image;
class Timer;
}

namespace varendal::shell {

class Shell;

// The main menu: nineteen entries that light up under the pointer; choosing one shows its
// large picture for a second and then opens its screen. It owns the sound switch, the
// shared cursors and the program's only way out, the four-second exit sequence.
class TFfirst : public ui::Form {
 public:
  TFfirst(ui::Application& app, Shell& shell);

  // The cursor files of slots 2 to 7.
  static constexpr std::array<std::pair<int, const char*>, 6> kCursorFiles = {{
      {2, "data1\\data2.cur"},
      {3, "data1\\data3.cur"},
      {4, "data1\\data8.cur"},
      {5, "data1\\data5.cur"},
      {6, "data1\\data6.cur"},
      {7, "data1\\data9.cur"},
  }};

  bool exiting() const { return Exiting; }
  bool dispatch_pending() const { return DispatchPending; }

 private:
  void MenuCreated();
  void MenuShown();
  void LoadCursors();
  void HoverEntry(ui::Image& spot);
  void LeaveEntries();
  void ChooseEntry(ui::Image& spot);
  void DispatchChosen();
  void OpenChosenScreen();
  void BackgroundClicked();
  void StartExit();
  void FinishExit();
  void MuteClicked();
  void SoundClicked();

  Shell& shell_;
  ui::Image* m2;
  ui::Image* mggg19;
  std::array<ui::Image*, 19> large_{};  // MGG1 to MGG18, mgg19
  ui::Image* m1;
  std::array<ui::Image*, 19> spots_{};  // mg1 to mg19
  ui::Image* ms2;
  ui::Image* ms1;
  std::optional<ButtonPair> exit_;  // out2 under out1
  ui::Timer* Timer1;
  ui::Timer* Timer3;

  ui::Image* HighlightedEntry = nullptr;
  int ChosenEntry = 0;
  ui::Image* ChosenPicture = nullptr;
  bool DispatchPending = false;
  bool Exiting = false;
};

}  // namespace varendal::shell
