// varendal-help [--font FILE] [--bold-font FILE] [--scale N] HELPFILE TOPIC: shows one topic
// of the program's help file in a window of its own, at the program's scale.
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/backend/sdl_backend.h"
#include "platform/sys/whole_file.h"
#include "platform/text/font_library.h"
#include "platform/ui/application.h"
#include "content/help_file.h"
#include "tools/help/help_viewer.h"
#include "tools/help/help_viewer_arguments.h"
#include "tools/help/help_viewer_topic.h"

int main(int argc, char** argv) {
  using namespace varendal;
  help::HelpViewerArguments args;
  try {
    args = help::ParseHelpViewerArguments(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const help::HelpViewerArgumentsError& error) {
    std::cerr << "varendal-help: " << error.message << '\n' << help::kHelpViewerUsage;
    return 2;
  }
  text::FontLibrary fonts;
  if (args.font) fonts.RegisterFontFile(*args.font, "Read01", false);
  if (args.bold_font) fonts.RegisterFontFile(*args.bold_font, "Read01", true);
  // A help file that cannot be read, is broken or lacks the topic is said in the viewer's
  // window (the toolkit's error box) as well as on the standard error.
  content::HelpTopic topic;
  std::string failure;
  try {
    const std::string bytes = sys::ReadWholeFile(args.help_file, args.help_file, sys::kHelpFileLimit);
    topic = help::LoadHelpTopic(bytes, args.help_file, args.topic);
  } catch (const std::exception& error) {
    failure = error.what();
    std::cerr << "varendal-help: " << failure << '\n';
  }
  try {
    backend::SdlBackendOptions window;
    window.window = true;
    window.fullscreen = false;
    window.scale = args.scale;
    backend::SdlBackend backend(window);
    ui::Application app(backend, fonts);
    if (!failure.empty()) {
      app.ShowError(failure);
      return 1;
    }
    app.CreateForm<help::THelpViewer>(topic).Show();
    app.Run();
  } catch (const std::exception& error) {
    std::cerr << "varendal-help: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
