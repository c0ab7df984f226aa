/*
 * Implements the services the screens share: sounds, modal message boxes, help and artwork. Failed
 * sounds and unreadable pictures end as log lines so that a screen can carry on, whereas a message
 * text that cannot be loaded throws to the caller.
 */
#include "shell/shell.h"

#include "platform/gfx/png_file.h"
#include "platform/media/effect_player.h"
#include "platform/sys/content_error.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "shell/med1.h"
#include "shell/med2.h"

namespace varendal::shell {

// The store is built on scratch_, so scratch_ must stay declared before store_ in the class.
Shell::Shell(ui::Application& app, const sys::Disc& disc, media::EffectPlayer& effects, std::uint64_t seed)
    : app_(app), disc_(disc), effects_(effects), store_(disc_, scratch_), random_(seed) {}

// An empty cause means success. Number 98 logs "effect 98", or "effect 98 failed: " followed by
// the quoted file name and the cause.
void Shell::PlayEffect(int number) {
  const std::string name = "wave\\wave" + std::to_string(number) + ".wav";
  std::string cause;
  try {
    if (auto file = disc_.Find(name)) {
      cause = effects_.Play(*file);
      // Named as every content error is, since the cause alone does not tell which file.
      if (!cause.empty()) {
        std::string named = "\"";
        named += name;
        named += "\": ";
        cause = named + cause;
      }
    } else {
      cause = "\"" + name + "\" not found";
    }
  } catch (const std::exception& error) {
    cause = error.what();
  }
  app_.Log(cause.empty() ? "effect " + std::to_string(number) : "effect " + std::to_string(number) + " failed: " + cause);
}

void Shell::Beep() {
  std::string cause;
  try {
    cause = effects_.Beep();
  } catch (const std::exception& error) {
    cause = error.what();
  }
  std::string line = "beep";
  if (!cause.empty()) {
    line += " failed: ";
    line += cause;
  }
  app_.Log(line);
}

void Shell::ShowMessage1(int number) {
  Tfmed1& box = app_.CreateForm<Tfmed1>(*this);
  try {
    box.SetText(number);
  } catch (...) {
    // Without this release the box would be left behind when its text cannot be loaded.
    box.Release();
    throw;
  }
  app_.Log("message1 " + std::to_string(number));
  box.ShowModal();
  // ShowModal returns once the box is closed, so it is released only then.
  box.Release();
}

void Shell::ShowMessage3(int result, int verdict) {
  Tfmed2& box = app_.CreateForm<Tfmed2>(*this);
  try {
    box.SetTexts(result, verdict);
  } catch (...) {
    box.Release();
    throw;
  }
  // Logged after the texts are in place, so the line appears only for a box that is about to be
  // shown.
  app_.Log("message3 " + std::to_string(result) + " " + std::to_string(verdict));
  box.ShowModal();
  box.Release();
}

void Shell::OpenHelp(const std::string& topic) {
  const char* kHelpFile = "VARENDAL.HLP";
  const auto file = disc_.Find(kHelpFile);
  if (!file) {
    app_.Log(std::string("help ") + kHelpFile + " " + topic + " failed: not found");
    return;
  }
  app_.Log(std::string("help ") + kHelpFile + " " + topic);
  // The help line above is logged even when no viewer function is set; the call is then skipped.
  if (help_viewer) help_viewer(*file, topic);
}

std::optional<gfx::Bitmap> Shell::Art(const std::string& form_class, const std::string& control) {
  const std::string name = "art\\" + form_class + "\\" + control + ".png";
  try {
    if (auto file = disc_.Find(name)) return gfx::ReadPng(*file, name);
    // The insert reports true only for a name not yet in the set, so repeated requests log once.
    // Missing and failed files share the set.
    if (missing_art_.insert(name).second) app_.Log("art " + name + " missing");
  } catch (const sys::ContentError& error) {
    if (missing_art_.insert(name).second) app_.Log("art " + name + " failed: " + error.cause());
  }
  return std::nullopt;
}

// On failure the image is left untouched and keeps the picture it had.
bool Shell::LoadArt(ui::Image& image, const std::string& form_class) {
  auto picture = Art(form_class, image.name());
  if (!picture) return false;
  image.SetPicture(std::move(*picture));
  return true;
}

}  // namespace varendal::shell
