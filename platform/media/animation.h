#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/ui/control.h"

namespace varendal::media {

// The animation control: plays a silent AVI (uncompressed or RLE8) in a loop in its bounds.
// Setting another file stops the one playing. Errors raise MediaError.
class Animation : public ui::Control {
 public:
  Animation(ui::Control* parent, std::string name);
  ~Animation() override;

  const char* kind() const override { return "Animation"; }
  bool windowed() const override { return true; }

  void SetFile(const std::filesystem::path& file, const std::string& display_name);
  void Play();
  void Stop();
  bool playing() const;

  std::string PictureSize() const override;
  void Paint(gfx::Canvas& canvas) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace varendal::media
