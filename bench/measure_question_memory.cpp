// The memory of the one-player question screen over a long round: the resident size after
// the first question has been answered and after a hundred, on the sample disc's set of room
// 1 at easy, each question answered (right and wrong in turn), its looks and animation shown
// and the four seconds of the feedback wait run out, the screen composed after every step.
// The program exits with status 1 when the hundredth leaves more than 5 MB above the first.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/sample_disc_program.h"
#include "competition/U12.h"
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

void AnswerOne(bench::SampleDiscProgram& program, competition::TFRM12& screen, bool right) {
  const int answer = screen.round().correct_answer();
  screen.Find(kButtons[(right ? answer : answer % 3 + 1) - 1])->Click();
  program.app.Compose();
  for (int tick = 0; tick < 4; ++tick) {
    program.backend.Advance(1000);
    program.app.ProcessMessages();
    program.app.Compose();
  }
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
  const double hundredth = ResidentMb();
  const int answered = state.Scores.single(1, 1).answered;
  const bool pass = answered == 100 && hundredth - first <= kAllowedGrowthMb;
  std::printf("%s: resident %.1f MB after the first question, %.1f MB after %d (growth %.1f MB, allowed %.0f MB)\n",
              pass ? "PASS" : "FAIL", first, hundredth, answered, hundredth - first, kAllowedGrowthMb);
  return pass ? 0 : 1;
}
