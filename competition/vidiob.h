#pragma once

#include "competition/competition_state.h"
#include "platform/ui/form.h"

namespace varendal::shell {
class Shell;
}
namespace varendal::ui {
class Image;
class Label;
}

namespace varendal::competition {

class FilmHost;

// The film prompt: tells the player which reward film of the current series comes next and
// asks whether to watch it. Opening it pauses the question screen and counts the film as
// offered; watching plays it on the film screen, declining gives the film back, so that it
// is offered again at the next reward. Shown modally; it closes after either.
class Tfvidiob : public ui::Form {
 public:
  Tfvidiob(ui::Application& app, shell::Shell& shell, CompetitionState& state, FilmHost& host);

  // The film now offered.
  int OfferedFilm() const { return OfferedFilm_; }

 private:
  void Label1Click();
  void Decline();

  shell::Shell& shell_;
  CompetitionState& state_;
  FilmHost& host_;
  ui::Image* Image1;
  ui::Label* Label3;
  ui::Label* Label4;
  ui::Label* Label5;
  ui::Label* Label1;
  ui::Label* Label2;

  int OfferedFilm_ = 0;
  bool Done = false;  // watched or declined: a later close request changes nothing
};

}  // namespace varendal::competition
