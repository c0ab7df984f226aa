/*
 * Holds a picture and paints it stretched, centred or at the top-left corner. SetPicture,
 * ClearPicture and PictureCanvas reset opaque_known_ when they change or open the picture, so
 * Paint scans the pixels again only when it needs the answer.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <utility>

#include "platform/ui/application.h"

namespace varendal::ui {

Image::Image(Control* parent, std::string name) : Control(parent, std::move(name)) {}

void Image::SetPicture(gfx::Bitmap picture) {
  picture_ = std::move(picture);
  opaque_known_ = -1;
  if (auto_size && !picture_.empty()) SetSize(picture_.width(), picture_.height());
  Invalidate();
}

void Image::ClearPicture() {
  if (picture_.empty()) return;
  picture_ = gfx::Bitmap();
  opaque_known_ = -1;
  Invalidate();
}

gfx::Canvas Image::PictureCanvas() {
  if (picture_.empty()) picture_ = gfx::Bitmap(std::max(1, width()), std::max(1, height()), gfx::MakePixel(255, 255, 255));
  opaque_known_ = -1;
  Invalidate();
  gfx::Canvas canvas(picture_);
  if (Application* app = application()) canvas.fonts = &app->fonts();
  return canvas;
}

std::string Image::PictureSize() const {
  if (picture_.empty()) return "none";
  return std::to_string(picture_.width()) + "x" + std::to_string(picture_.height());
}

bool Image::PictureIsOpaque() const {
  // One pixel that is not fully opaque settles the answer as 0, which is then kept until the next
  // reset.
  if (opaque_known_ < 0) {
    const auto& pixels = picture_.pixels();
    opaque_known_ = std::all_of(pixels.begin(), pixels.end(), [](gfx::Pixel p) { return gfx::AlphaOf(p) == 0xFF; }) ? 1 : 0;
  }
  return opaque_known_ == 1;
}

void Image::Paint(gfx::Canvas& canvas) {
  if (picture_.empty()) return;
  gfx::Pixel key = 0;
  const gfx::Pixel* transparent_color = nullptr;
  // The corner colour is left out only if the whole picture is opaque; one with alpha relies on
  // blending.
  if (transparent && PictureIsOpaque()) {
    key = picture_.at(0, picture_.height() - 1);
    transparent_color = &key;
  }
  if (stretch) {
    canvas.StretchDraw({0, 0, width(), height()}, picture_, transparent_color);
  } else if (center) {
    // Stretch takes precedence over centre. A larger picture gets a negative offset: 140 wide in
    // 100 starts at -20.
    canvas.Draw((width() - picture_.width()) / 2, (height() - picture_.height()) / 2, picture_, transparent_color);
  } else {
    canvas.Draw(0, 0, picture_, transparent_color);
  }
}

}  // namespace varendal::ui
