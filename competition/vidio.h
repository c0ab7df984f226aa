#pragma once

#include <filesystem>

#include "competition/competition_state.h"
#include "platform/ui/form.h"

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

class FilmHost;

// The FilmCounter of the current series and film slot: the number of the film last offered.
int& OfferedFilmCounter(CompetitionState& state);

// The film screen: 100 ms after it opens it copies the film now offered out of its pack into
// the scratch file "~~~.mpg" and plays it in its panel, where the last picture stays when it
// ends. It cannot be closed while the film is being prepared; closing it removes the scratch
// file and resumes the question screen. A film that cannot be prepared or started is logged
// and leaves the screen closable.
class TFvidio : public ui::Form {
 public:
  TFvidio(ui::Application& app, shell::Shell& shell, CompetitionState& state, FilmHost& host);

  bool preparing() const { return Preparing; }

 private:
  void Timer1Timer();
  void StartFilm();
  bool LeaveFilm();

  shell::Shell& shell_;
  CompetitionState& state_;
  FilmHost& host_;
  ui::Image* Image1;
  ui::Panel* Panel1;
  ui::Label* Label1;
  media::MediaPlayer* Med1;
  ui::Timer* Timer1;

  bool Preparing = false;
  bool Left = false;  // the film closed and the question screen resumed
  std::filesystem::path ScratchFilm;
};

}  // namespace varendal::competition
