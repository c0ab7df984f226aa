// The memory of the one-player question screen over a long round: the resident size after
// the first question and after a hundred and three, on the sample disc's set of room 1 at
// easy. Each question is answered (right and wrong in turn), its looks and animation shown
// and the four seconds of the feedback wait run out, the screen composed after every step;
// the last three are each rewarded with a film, copied out, played to its end in the film
// screen over the paused questions and closed. The program exits with status 1 when the end
// leaves more than 5 MB above the first question.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/sample_disc_program.h"
#include "competition/U12.h"
#include "competition/vidio.h"
#include "competition/competition_state.h"
#include "competition/quiz/film_rules.h"

namespace {

using namespace varendal;

// The answer buttons, l5 to l7.
constexpr const char* kButtons[] = {"l5", "l6", "l7"};

constexpr double kAllowedGrowthMb = 5;

// The resident set of this process in megabytes, from /proc/self/statm.
double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long total = 0, resident = 0;
  statm >> total >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void Click(bench::SampleDiscProgram& program, competition::TFRM12& screen, bool right) {
  const int answer = screen.round().correct_answer();
  screen.Find(kButtons[(right ? answer : answer % 3 + 1) - 1])->Click();
  program.app.Compose();
}

// The four seconds of the feedback wait, composed every second.
void WaitOutFeedback(bench::SampleDiscProgram& program) {
  for (int tick = 0; tick < 4; ++tick) {
    program.backend.Advance(1000);
    program.app.ProcessMessages();
    program.app.Compose();
  }
}

void AnswerOne(bench::SampleDiscProgram& program, competition::TFRM12& screen, bool right) {
  Click(program, screen, right);
  WaitOutFeedback(program);
}

// A question answered right and, as its prompt would, the screen paused and film `number`
// of series 1 shown in the film screen over it, played for 12 s of the clock (longer than
// any sample film), composed every 100 ms, then closed, which resumes the feedback wait.
void AnswerAndWatchFilm(bench::SampleDiscProgram& program, competition::CompetitionState& state,
                        competition::TFRM12& screen, int number) {
  Click(program, screen, true);
  screen.PauseForFilm();
  state.FilmCounter[0][0] = number;
  auto& film = program.app.CreateForm<competition::TFvidio>(program.shell, state, screen);
  film.Show();
  for (int step = 0; step < 120; ++step) {
    program.backend.Advance(100);
    program.app.ProcessMessages();
    program.app.Compose();
  }
  film.Close();
  film.Release();
  program.app.ProcessMessages();
  WaitOutFeedback(program);
}

}  // namespace

int main() {
  bench::UseOwnRuntimeDir("varendal-measure-question-memory");
  bench::SampleDiscProgram program;
  competition::CompetitionState state;
  state.FilmSeries = 1;
  // Every film of the series offered already: no prompt waits for the player.
  state.FilmCounter[0][0] = competition::FilmCount(1);
  auto& screen = program.app.CreateForm<competition::TFRM12>(program.shell, state);
  screen.Show();
  program.backend.Advance(60);
  program.app.ProcessMessages();
  AnswerOne(program, screen, true);
  const double first = ResidentMb();
  for (int k = 1; k < 100; ++k) AnswerOne(program, screen, k % 2 == 0);
  for (int number = 1; number <= 3; ++number) AnswerAndWatchFilm(program, state, screen, number);
  state.FilmCounter[0][0] = competition::FilmCount(1);
  const double hundredth = ResidentMb();
  const int answered = state.Scores.single(1, 1).answered;
  const bool pass = answered == 103 && hundredth - first <= kAllowedGrowthMb;
  std::printf("%s: resident %.1f MB after the first question, %.1f MB after %d and 3 films (growth %.1f MB, allowed %.0f MB)\n",
              pass ? "PASS" : "FAIL", first, hundredth, answered, hundredth - first, kAllowedGrowthMb);
  return pass ? 0 : 1;
}
