#include <gtest/gtest.h>

#include "shell/help_launcher.h"

namespace varendal::shell {
namespace {

using Command = std::vector<std::string>;

// What the program's choice of window becomes on the viewer's command line.
TEST(HelpLauncher, HandsTheFontsAndTheProgramsFactorToTheViewer) {
  EXPECT_EQ(HelpViewerCommand("/bin/varendal-help", "/d/VARENDAL.HLP", "cs01", {"/d/read01.ttf", "/d/read01b.ttf", 2}),
            (Command{"/bin/varendal-help", "--font", "/d/read01.ttf", "--bold-font", "/d/read01b.ttf", "--scale", "2",
                     "/d/VARENDAL.HLP", "cs01"}));
  EXPECT_EQ(HelpViewerCommand("varendal-help", "H.HLP", "cs06", {}), (Command{"varendal-help", "H.HLP", "cs06"}))
      << "without a chosen factor the viewer takes the largest that fits, as the program did";
}

}  // namespace
}  // namespace varendal::shell
