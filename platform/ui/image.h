#pragma once

#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/control.h"

namespace varendal::ui {

// A picture box. Without a picture it draws nothing but still takes the mouse (the screens'
// invisible hot spots). Stretch fits the picture to the bounds; centre centres it; a
// transparent picture leaves out its bottom-left pixel's colour (translucent pixels of
// pictures with alpha are always blended).
class Image : public Control {
 public:
  Image(Control* parent, std::string name);

  const char* kind() const override { return "Image"; }

  bool has_picture() const { return !picture_.empty(); }
  const gfx::Bitmap& picture() const { return picture_; }
  void SetPicture(gfx::Bitmap picture);
  // The picture of another image, copied.
  void AssignPicture(const Image& other) { SetPicture(other.picture_); }
  void ClearPicture();

  // A canvas on the picture; an image without one first gets a white picture of its own size.
  gfx::Canvas PictureCanvas();

  bool stretch = false;
  bool center = false;
  bool transparent = false;
  // The control takes the size of every picture it is given.
  bool auto_size = false;
  void SetStretch(bool on) { stretch = on; Invalidate(); }
  void SetTransparent(bool on) { transparent = on; Invalidate(); }

  std::string PictureSize() const override;
  void Paint(gfx::Canvas& canvas) override;

 private:
  bool PictureIsOpaque() const;

  gfx::Bitmap picture_;
  mutable int opaque_known_ = -1;  // -1: not yet computed for this picture
};

}  // namespace varendal::ui
