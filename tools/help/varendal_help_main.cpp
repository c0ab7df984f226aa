// varendal-help [--font FILE] [--bold-font FILE] HELPFILE TOPIC: shows one topic of the
// program's help file in a window of its own.
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/backend/sdl_backend.h"
#include "platform/text/font_library.h"
#include "platform/ui/application.h"
#include "content/help_file.h"
#include "tools/help/help_viewer.h"

int main(int argc, char** argv) {
  using namespace varendal;
  std::vector<std::string> args(argv + 1, argv + argc);
  text::FontLibrary fonts;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if ((args[i] == "--font" || args[i] == "--bold-font") && i + 1 < args.size()) {
      fonts.RegisterFontFile(args[i + 1], "Read01", args[i] == "--bold-font");
      ++i;
    } else {
      rest.push_back(args[i]);
    }
  }
  if (rest.size() != 2) {
    std::cerr << "usage: varendal-help [--font FILE] [--bold-font FILE] HELPFILE TOPIC\n";
    return 2;
  }
  try {
    std::ifstream in(rest[0], std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + rest[0]);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto topics = content::ParseHelpFile(bytes, rest[0]);
    const auto topic = topics.find(rest[1]);
    if (topic == topics.end()) throw std::runtime_error(rest[0] + ": no topic " + rest[1]);

    backend::SdlBackendOptions window;
    window.window = true;
    window.fullscreen = false;
    backend::SdlBackend backend(window);
    ui::Application app(backend, fonts);
    app.CreateForm<help::THelpViewer>(topic->second).Show();
    app.Run();
  } catch (const std::exception& error) {
    std::cerr << "varendal-help: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
