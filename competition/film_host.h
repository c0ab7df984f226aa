#pragma once

namespace varendal::competition {

// A question screen as the reward films see it: while the film prompt or the film screen is
// open, its feedback wait, its panel alternation and its character animation stand still.
class FilmHost {
 public:
  virtual ~FilmHost() = default;
  virtual void PauseForFilm() = 0;
  virtual void ResumeAfterFilm() = 0;
};

}  // namespace varendal::competition
