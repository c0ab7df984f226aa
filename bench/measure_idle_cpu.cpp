// How much processor time the program takes while nothing happens, in a window at factor 1,
// for 10 seconds of wall time each:
//
//  - the bare window: one frame shown, then waiting for events;
//  - the clone-and-jump duel's screen over the menu, waiting for a move;
//  - the cipher puzzle's, the jigsaw's, the sliding puzzle's and the peg game's screens,
//    their clocks ticking every second, and the flanking duel's, the four-in-a-row and the
//    three-in-a-row screens, waiting for a move;
//  - the tile-flipping screen (game15), its clock ticking every second;
//  - the picture naming quiz's screen (game10), its countdown showing a second less every second;
//  - the digit trail's screen (game7), waiting for a move;
//  - the sorting quiz's screen (game4), its name blinking (a change after 1 s, then 0.1 s);
//  - the picture pairs chooser (game13), waiting for the pointer, and its game screen
//    (game13b), its clock ticking every second;
//  - the dice race's board (game2b), its turn marker blinking (one small repaint every 500 ms);
//  - the credits screen (credits), its strip stepping every 200 ms and its lines every 1.3 s;
//  - the player-count screen over the menu, its two wipes stepping every 100 ms each, as it
//    is composed (only what changed) and, for comparison, composed whole at every step.
//
// Run it under a display, e.g. `xvfb-run -a build/bench/measure_idle_cpu`. A waiting backend
// sleeps in the window system; anything near a whole percent means it polls or draws too
// much. The pass lines compare like with like: each other game screen that waits (with its
// clock or blink) costs no more than kAllowedRatio times the duel's screen, or within kSlack
// points of it (both are a small fraction of one percent, where the measure's own noise is of
// that order); the screens that move by design are measured against themselves: the
// player-count screen composed by change takes at most kChangedShare of what the same
// screen takes composed whole. The credits screen, which moves by design too and has no
// whole-composition twin here, is reported only. The program exits with status 1 when a line
// fails.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string_view>

#include "app/competition_screens.h"
#include "app/game_screens.h"
#include "bench/sample_disc_program.h"
#include "competition/competition_state.h"
#include "competition/lab1.h"
#include "games/cipher_phrase/game3.h"
#include "games/clone_and_jump/game1.h"
#include "games/dice_race/game2b.h"
#include "games/digit_trail/game7.h"
#include "games/drop_line/game11.h"
#include "games/drop_line/game12.h"
#include "games/flanking/game6.h"
#include "games/jigsaw/game5.h"
#include "games/peg_solitaire/game9.h"
#include "games/picture_naming/game10.h"
#include "games/picture_pairs/game13.h"
#include "games/picture_pairs/game13b.h"
#include "games/row_taking/game14.h"
#include "games/sliding_puzzle/game8.h"
#include "games/sorting_quiz/game4.h"
#include "games/tile_flip/game15.h"
#include "platform/backend/sdl_backend.h"
#include "platform/ui/timer.h"
#include "shell/about/about.h"
#include "shell/first.h"
#include "shell/med3.h"

namespace {

using namespace varendal;

constexpr std::uint64_t kIdleMs = 10000;
constexpr double kAllowedRatio = 2;
constexpr double kSlack = 0.2;  // percentage points
constexpr double kChangedShare = 0.5;

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

backend::SdlBackendOptions Window() { return {.fullscreen = false, .scale = 1, .window = true}; }

// The share of one core that the process takes from Start on, in percent of the wall time.
class CpuShare {
 public:
  void Start() {
    wall_start_ = std::chrono::steady_clock::now();
    cpu_start_ = ProcessCpuSeconds();
  }
  double Percent() const {
    const double cpu = ProcessCpuSeconds() - cpu_start_;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start_).count();
    return 100.0 * cpu / wall;
  }

 private:
  std::chrono::steady_clock::time_point wall_start_;
  double cpu_start_ = 0;
};

double BareWindow() {
  backend::SdlBackend sdl(Window());
  sdl.PresentAll(gfx::Bitmap(640, 480, gfx::MakePixel(0, 64, 128)));
  CpuShare share;
  share.Start();
  const std::uint64_t deadline = sdl.Now() + kIdleMs;
  while (sdl.Now() < deadline) sdl.WaitEvent(deadline);
  return share.Percent();
}

// The program's screens in a window on the sample disc: the backdrop, the menu above it.
struct WindowProgram {
  explicit WindowProgram(bool full) : disc({VARENDAL_SAMPLE_DISC_DIR}), app(window, fonts), shell(app, disc, effects, 1) {
    if (auto file = disc.Find("read01.ttf")) fonts.RegisterFontFile(*file, "Read01", false);
    if (auto file = disc.Find("read01b.ttf")) fonts.RegisterFontFile(*file, "Read01", true);
    content::LocateScratchDir(shell.scratch());
    app::RegisterGameScreens(shell);
    app::RegisterCompetitionScreens(shell, competition);
    menu = &app.CreateForm<shell::TFfirst>(shell);
    app.CreateForm<shell::Tfmed3>();
    menu->Show();
    app.SetFullComposition(full);
    effects.Open();  // as the program does: its sound thread runs under every screen alike
  }
  // Shows the screen, lets it settle for a second, then measures it waiting; one run of the
  // event loop, ended by a timer.
  double Wait(ui::Form& screen) {
    screen.Show();
    CpuShare share;
    double percent = 0;
    ui::Timer& settled = ui::Create<ui::Timer>(*menu, "Settled", 1000);
    settled.OnTimer = [&](ui::Timer& timer) {
      timer.Stop();
      share.Start();
    };
    ui::Timer& end = ui::Create<ui::Timer>(*menu, "End", 1000 + kIdleMs);
    end.OnTimer = [&](ui::Timer& timer) {
      timer.Stop();
      percent = share.Percent();
      app.Terminate();
    };
    app.Run();
    return percent;
  }

  sys::Disc disc;
  backend::SdlBackend window{Window()};
  text::FontLibrary fonts;
  ui::Application app;
  media::EffectPlayer effects{true};
  shell::Shell shell;
  competition::CompetitionState competition;
  shell::TFfirst* menu = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  try {
    bench::UseOwnRuntimeDir("varendal-measure-idle-cpu");
    // Arguments pick the cases (bare, game, game2b, game3, game4, game5, game6, game7, game8,
    // game9, game10, game11, game12, game13, game13b, game14, game15, wipes-whole, wipes); none:
    // all of them.
    const auto wanted = [&](std::string_view name) {
      return argc < 2 || std::find(argv + 1, argv + argc, name) != argv + argc;
    };
    std::printf("idle CPU over %.0f s each, in %% of one core:\n", static_cast<double>(kIdleMs) / 1000);
    if (wanted("bare")) std::printf("  the bare window:                          %6.3f\n", BareWindow());
    double game = -1;
    if (wanted("game")) {
      WindowProgram program(false);
      game = program.Wait(program.app.CreateForm<games::clone_and_jump::TFgame1>(program.shell));
      std::printf("  the clone-and-jump screen:                %6.3f\n", game);
    }
    // The other game screens, each waited on like the first.
    bool games_pass = true;
    const auto measured = [&](const char* name, const char* what, auto open) {
      if (!wanted(name)) return -1.0;
      WindowProgram program(false);
      const double share = program.Wait(open(program));
      std::printf("  %-42s%6.3f\n", what, share);
      return share;
    };
    const auto other_game = [&](const char* name, const char* what, auto open) {
      const double share = measured(name, what, open);
      if (game >= 0 && share >= 0) games_pass = games_pass && (share <= kAllowedRatio * game || share <= game + kSlack);
    };
    other_game("game3", "the cipher puzzle's screen, clock running:", [](WindowProgram& p) -> ui::Form& {
      return p.app.CreateForm<games::cipher_phrase::TFgame3>(p.shell);
    });
    other_game("game5", "the jigsaw's screen, clock running:", [](WindowProgram& p) -> ui::Form& {
      return p.app.CreateForm<games::jigsaw::TFgame5>(p.shell);
    });
    other_game("game6", "the flanking duel's screen:", [](WindowProgram& p) -> ui::Form& {
      return p.app.CreateForm<games::flanking::TFgame6>(p.shell);
    });
    other_game("game8", "the sliding puzzle's screen, clock on:", [](WindowProgram& p) -> ui::Form& {
      return p.app.CreateForm<games::sliding_puzzle::TFgame8>(p.shell);
    });
    other_game("game9", "the peg game's screen, before a jump:", [](WindowProgram& p) -> ui::Form& {
      return p.app.CreateForm<games::peg_solitaire::TFgame9>(p.shell);
    });
    other_game("game7", "the digit trail's screen, before a move:", [](WindowProgram& p) -> ui::Form& {
      return p.app.CreateForm<games::digit_trail::TFgame7>(p.shell);
    });
    other_game("game11", "the four-in-a-row screen:", [](WindowProgram& p) -> ui::Form& {
      return p.app.CreateForm<games::drop_line::TFgame11>(p.shell);
    });
    other_game("game12", "the three-in-a-row screen:", [](WindowProgram& p) -> ui::Form& {
      return p.app.CreateForm<games::drop_line::Tfgame12>(p.shell);
    });
    other_game("game14", "the row-taking screen:", [](WindowProgram& p) -> ui::Form& {
      return p.app.CreateForm<games::row_taking::TFgame14>(p.shell);
    });
    other_game("game15", "the tile-flipping screen, clock running:", [](WindowProgram& p) -> ui::Form& {
      return p.app.CreateForm<games::tile_flip::TFgame15>(p.shell);
    });
    other_game("game10", "the naming quiz's screen, countdown on:", [](WindowProgram& p) -> ui::Form& {
      return p.app.CreateForm<games::picture_naming::TFgame10>(p.shell);
    });
    other_game("game4", "the sorting quiz's screen, name blinking:", [](WindowProgram& p) -> ui::Form& {
      return p.app.CreateForm<games::sorting_quiz::TFgame4>(p.shell);
    });
    other_game("game13", "the picture pairs chooser:", [](WindowProgram& p) -> ui::Form& {
      return p.app.CreateForm<games::picture_pairs::Tfgame13>(p.shell);
    });
    other_game("game13b", "the picture pairs board, clock running:", [](WindowProgram& p) -> ui::Form& {
      return p.app.CreateForm<games::picture_pairs::Tfgame13b>(p.shell, 1);
    });
    other_game("game2b", "the dice race's board, marker blinking:", [](WindowProgram& p) -> ui::Form& {
      return p.app.CreateForm<games::dice_race::Tfgame2b>(p.shell, 1);
    });
    // "credits": the credits screen, which moves its strip by design: reported only.
    measured("credits", "the credits screen, strip moving:", [](WindowProgram& p) -> ui::Form& {
      return p.app.CreateForm<shell::about::Tfabout>(p.shell);
    });
    if (game >= 0) {
      std::printf("other game screens against the clone-and-jump screen: needs <= %.0fx or <= %.1f points more: %s\n",
                  kAllowedRatio, kSlack, games_pass ? "pass" : "FAIL");
    }
    double wipes = -1;
    double wipes_whole = -1;
    for (bool full : {true, false}) {
      if (!wanted(full ? "wipes-whole" : "wipes")) continue;
      WindowProgram program(full);
      const double share = program.Wait(program.app.CreateForm<competition::Tlab11>(program.shell, program.competition));
      std::printf("  the player-count screen%s %6.3f\n", full ? ", composed whole: " : ":                 ", share);
      (full ? wipes_whole : wipes) = share;
    }
    bool pass = games_pass;
    if (wipes >= 0 && wipes_whole >= 0) {
      const bool wipes_pass = wipes <= kChangedShare * wipes_whole;
      std::printf("player-count screen composed by change against composed whole: needs <= %.1fx: %s\n",
                  kChangedShare, wipes_pass ? "pass" : "FAIL");
      pass = pass && wipes_pass;
    }
    return pass ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "measure_idle_cpu: %s\n", error.what());
    return 1;
  }
}
