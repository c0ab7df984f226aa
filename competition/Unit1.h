#pragma once

#include <optional>
#include <vector>

#include "competition/competition_state.h"
#include "platform/ui/form.h"
#include "shell/lit_looks.h"

namespace varendal::media {
class MediaPlayer;
}
namespace varendal::shell {
class Shell;
}
namespace varendal::ui {
class Image;
class Label;
class Panel;
class Timer;
}

namespace varendal::competition {

// The rooms hub: a film of six rooms in a ring through which the players walk, with buttons
// for the next and the previous room, the questions of the room in view and the score
// table. Creating it starts a new competition.
class TForm1 : public ui::Form {
 public:
  TForm1(ui::Application& app, shell::Shell& shell, CompetitionState& state);

  int BackSegment() const { return BackSegment_; }

 private:
  struct Segment {
    int from = 0;
    int to = 0;
  };
  void HubCreated();
  void Timer1Timer();
  void NextRoom();
  void PreviousRoom();
  void OpenQuestions();
  void OpenScores();
  void HubExit();
  void PlaySegment(int record);
  void HoverSpot(ui::Image& spot);
  void ClearSpot();
  void ClearBar();

  shell::Shell& shell_;
  CompetitionState& state_;
  ui::Panel* Panel1;
  ui::Label* Label1;
  ui::Panel* Panel2;
  ui::Image* Image1;
  ui::Image* m2;
  ui::Image* Image2;
  ui::Image* Image4;
  ui::Image* Image6;
  ui::Image* Image8;
  std::optional<shell::ButtonPair> exit_;  // out2 under out1
  media::MediaPlayer* Med1;
  ui::Timer* Timer1;

  std::vector<Segment> segments_;
  int BackSegment_ = 7;
  ui::Image* LitSpot = nullptr;
};

}  // namespace varendal::competition
