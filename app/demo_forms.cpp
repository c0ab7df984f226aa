/*
 * Builds a main form and a small modal box in code, with their pictures painted pixel by pixel
 * instead of loaded. Two exit images share one rectangle, and mouse moves over the backdrop and
 * the plain image swap which of them is in front, with exit_lit_ holding the current state.
 * Clicking the spot runs the box modally, while Escape, a close request and the lit image all end
 * the application through Leave.
 */
#include "app/demo_forms.h"

#include <cmath>

#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"

namespace varendal::app {
namespace {

using gfx::MakePixel;

gfx::Bitmap Backdrop(int width, int height) {
  gfx::Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The sine is shifted into 0 to 1, which keeps red within 20 to 60 and blue within 90 to
      // 190. Green depends on the row alone: at height 480 it runs from 30 at the top to 30 + 479
      // * 60 / 480 = 89 at the bottom, so no channel overflows its byte.
      const double wave = 0.5 + 0.5 * std::sin(x * 0.02 + y * 0.013);
      picture.set(x, y, MakePixel(static_cast<std::uint8_t>(20 + 40 * wave), static_cast<std::uint8_t>(30 + y * 60 / height),
                                  static_cast<std::uint8_t>(90 + 100 * wave)));
    }
  }
  return picture;
}

// A round button with a cross, plain or lit.
gfx::Bitmap ExitPicture(bool lit) {
  gfx::Bitmap picture(50, 50, MakePixel(255, 0, 255));  // the bottom-left colour is left out
  const gfx::Pixel ring = lit ? MakePixel(255, 220, 90) : MakePixel(150, 120, 60);
  const gfx::Pixel inside = lit ? MakePixel(200, 40, 40) : MakePixel(110, 30, 30);
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 50; ++x) {
      // 24.5 is the middle of pixels 0 to 49, so the disc is symmetric. Pixel (46, 24) lies about
      // 21.5 away and gets the ring colour; the corner (0, 0) lies about 34.6 away and keeps the
      // magenta.
      const double d = std::hypot(x - 24.5, y - 24.5);
      if (d < 20) picture.set(x, y, inside);
      else if (d < 23) picture.set(x, y, ring);
    }
  }
  gfx::Canvas canvas(picture);
  // The cross is drawn last, over the disc. Its ends lie at most about 13.4 from the middle, well
  // inside the radius of 20.
  canvas.pen = {MakePixel(255, 255, 255), 3, gfx::Pen::Style::kSolid};
  canvas.MoveTo(16, 16);
  canvas.LineTo(34, 34);
  canvas.MoveTo(34, 16);
  canvas.LineTo(16, 34);
  return picture;
}

gfx::FontSpec DisplayFont(int points, gfx::Pixel color) { return {"Read01", points, 0, true, color}; }

}  // namespace

TDemoMain::TDemoMain(ui::Application& app) : Form(app, "TDemoMain") {
  caption = "varendal";
  color = MakePixel(0, 0, 0);
  m1 = &ui::Create<ui::Image>(*this, "m1");
  m1->SetBounds(0, 0, 640, 480);
  m1->SetPicture(Backdrop(640, 480));
  m1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { m1MouseMove(); };

  Label1 = &ui::Create<ui::Label>(*this, "Label1");
  Label1->SetBounds(120, 60, 400, 40);
  Label1->font = DisplayFont(24, MakePixel(255, 230, 120));
  Label1->alignment = ui::Label::Alignment::kRight;
  Label1->SetCaption("varendal");

  tl2 = &ui::Create<ui::Label>(*this, "tl2");
  tl2->SetBounds(20, 420, 100, 30);
  tl2->font = DisplayFont(18, MakePixel(255, 255, 255));
  tl2->SetCaption("0");

  mg1 = &ui::Create<ui::Image>(*this, "mg1");
  mg1->SetBounds(220, 200, 200, 80);
  gfx::Bitmap spot(200, 80, MakePixel(40, 110, 70));
  mg1->SetPicture(spot);
  mg1->SetCursor(2);
  mg1->hint = "open";
  mg1->OnClick = [this](ui::Control&) { mg1Click(); };

  // The lit picture has the same bounds as out1 and is made first, so out1 starts in front and
  // gets the first mouse move. Only the lit one handles a click.
  out2 = &ui::Create<ui::Image>(*this, "out2");
  out2->SetBounds(553, 412, 50, 50);
  out2->SetPicture(ExitPicture(true));
  out2->center = true;
  out2->transparent = true;
  out2->hint = "exit";
  out2->SetCursor(2);
  out2->OnClick = [this](ui::Control&) { Leave(); };
  out1 = &ui::Create<ui::Image>(*this, "out1");
  out1->SetBounds(553, 412, 50, 50);
  out1->SetPicture(ExitPicture(false));
  out1->center = true;
  out1->transparent = true;
  out1->SetCursor(2);
  out1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { out1MouseMove(); };

  Timer1 = &ui::Create<ui::Timer>(*this, "Timer1", 1000);
  Timer1->OnTimer = [this](ui::Timer&) { Timer1Timer(); };

  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape) Leave();
  };
  // Returning false refuses the close itself; the form goes away because Leave ends the
  // application.
  OnCloseQuery = [this](Form&) {
    Leave();
    return false;
  };
  CenterOnDesktop();
}

// The flag lets repeated moves return early, so the stacking order changes only when the pointer
// enters.
void TDemoMain::out1MouseMove() {
  if (exit_lit_) return;
  exit_lit_ = true;
  out2->BringToFront();
}

// The backdrop gets moves only once the pointer is off the images above it, which serves as the
// sign that it left the exit.
void TDemoMain::m1MouseMove() {
  if (!exit_lit_) return;
  exit_lit_ = false;
  out2->SendToBack();
}

void TDemoMain::mg1Click() {
  TDemoBox& box = app().CreateForm<TDemoBox>();
  box.ShowModal();
  // ShowModal comes back once the box is closed, so the box must not be released before this
  // point.
  box.Release();
}

// Counts timer ticks rather than reading a clock. The increment comes first, so the first tick
// replaces the initial "0" with "1".
void TDemoMain::Timer1Timer() { tl2->SetCaption(std::to_string(++seconds_)); }

void TDemoMain::Leave() { app().Terminate(); }

TDemoBox::TDemoBox(ui::Application& app) : Form(app, "TDemoBox") {
  caption = "varendal";
  always_on_top = true;
  SetBorder(Border::kSingle);
  SetClientSize(299, 100);
  CenterClientOnDesktop();
  color = MakePixel(230, 220, 190);
  ui::Label& text = ui::Create<ui::Label>(*this, "Label1");
  text.SetBounds(11, 12, 275, 74);
  text.font = DisplayFont(19, MakePixel(0, 0, 0));
  text.alignment = ui::Label::Alignment::kRight;
  text.SetCaption("varendal");
  ui::Label& exit = ui::Create<ui::Label>(*this, "Label2");
  exit.SetBounds(16, 55, 33, 34);
  exit.hint = "exit";
  exit.SetCursor(2);
  exit.SetTransparent(false);
  exit.SetColor(MakePixel(150, 60, 40));
  // Close ends just this box and lets mg1Click go on, unlike Leave in the main form.
  exit.OnClick = [this](ui::Control&) { Close(); };
  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape) Close();
  };
}

}  // namespace varendal::app
