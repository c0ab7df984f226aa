/*
 * Sets up a disabled black window covering the desktop and shows it straight from the constructor.
 */
#include "shell/med3.h"

#include "platform/ui/application.h"

namespace varendal::shell {

Tfmed3::Tfmed3(ui::Application& app) : Form(app, "Tfmed3") {
  logged = false;
  color = gfx::MakePixel(0, 0, 0);
  SetEnabled(false);
  SetBounds(0, 0, ui::Application::kDesktopWidth, ui::Application::kDesktopHeight);  // maximized
  Show();
}

}  // namespace varendal::shell
