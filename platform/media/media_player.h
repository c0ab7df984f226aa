#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/control.h"

namespace varendal::ui {
class Panel;
}

namespace varendal::media {

// The films' player, with the verbs the screens use: a file name, Open, Play with optional
// from and to positions, Stop, Close, Position and Length (milliseconds, the default unit
// of the MPEG video device), and a display panel into which the film's pictures are scaled.
// The container is recognised by its content (the films are ".dat" files). Playing is
// asynchronous on the application's clock, picture and sound in step; at the end the last
// picture stays in the panel. Errors raise MediaError.
//
// It is a non-visual control of its form. With `decode` false (the headless backend) the
// film is opened, its length read and its first picture decoded, and from then on only the
// position moves with the clock, so a script can wait a film out exactly; the picture at
// the position is decoded only when the desktop is composed (a shot), so the picture is
// still the one a window would show.
class MediaPlayer : public ui::Control {
 public:
  MediaPlayer(ui::Control* parent, std::string name);
  ~MediaPlayer() override;

  const char* kind() const override { return "MediaPlayer"; }

  // Whether pictures and sound are decoded while playing; set before Open.
  static void SetDecoding(bool decode);
  // Whether a film that finds the sound device closed opens it on SDL's silent driver.
  static void SetSilent(bool silent);

  std::filesystem::path file_name;  // the file on this machine
  std::string display_name;         // how errors and the log name it ("data1\GAME0.dat")
  void SetDisplay(ui::Panel* panel);

  void Open();
  void Play(std::optional<std::uint64_t> from = std::nullopt, std::optional<std::uint64_t> to = std::nullopt);
  void Stop();
  void Close();
  bool is_open() const;
  bool playing() const;
  std::uint64_t Position() const;
  void SetPosition(std::uint64_t position);
  std::uint64_t Length() const;

  // Without decoding while playing: the display shows the picture at the position.
  void RefreshPicture() override;

 private:
  void Tick();
  void ShowPictureAt(std::uint64_t at);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace varendal::media
