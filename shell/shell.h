#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "content/content_store.h"
#include "content/scratch_location.h"
#include "platform/gfx/bitmap.h"
#include "platform/sys/disc.h"
#include "platform/sys/random_source.h"

namespace varendal::media {
class EffectPlayer;
}
namespace varendal::ui {
class Application;
class Image;
}

namespace varendal::shell {

// What every screen shares: the disc and its content store, the scratch directory, the
// sound switch and the effects, the message boxes, the help viewer, the random source and
// the screens' artwork.
class Shell {
 public:
  // Starts the help viewer on a help file at a topic, without waiting for it.
  using HelpViewer = std::function<void(const std::filesystem::path& file, const std::string& topic)>;

  Shell(ui::Application& app, const sys::Disc& disc, media::EffectPlayer& effects, std::uint64_t seed);

  ui::Application& app() { return app_; }
  const sys::Disc& disc() const { return disc_; }
  content::ContentStore& store() { return store_; }
  content::ScratchLocation& scratch() { return scratch_; }
  sys::RandomSource& random() { return random_; }

  bool SoundOn = true;
  bool OpenedFromMenu = false;

  // Plays effect N ("wave\waveN.wav"), cutting off the one still sounding. Callers test
  // SoundOn first. A missing or unreadable file plays nothing and is logged; this returns
  // normally either way.
  void PlayEffect(int number);
  // The system beep, a tone that cuts off no effect; logged as "beep" (or "beep failed:
  // CAUSE"), and it returns normally either way.
  void Beep();

  // The modal message boxes with texts of the message and result tables.
  void ShowMessage1(int number);
  void ShowMessage3(int result, int verdict);

  // Opens the help file "VARENDAL.HLP" at the topic with that context string.
  void OpenHelp(const std::string& topic);
  HelpViewer help_viewer;

  // The picture of a control by design: "art\FORMCLASS\CONTROL.png". A missing or bad file
  // leaves the control without a picture and is logged once.
  std::optional<gfx::Bitmap> Art(const std::string& form_class, const std::string& control);
  // The same, put into the image; returns whether there was a picture.
  bool LoadArt(ui::Image& image, const std::string& form_class);

  // The screens of the menu entries, by entry number; an entry without one opens nothing.
  std::map<int, std::function<void()>> screens;

 private:
  ui::Application& app_;
  const sys::Disc& disc_;
  media::EffectPlayer& effects_;
  content::ScratchLocation scratch_;
  content::ContentStore store_;
  sys::RandomSource random_;
  std::set<std::string> missing_art_;
};

}  // namespace varendal::shell
