/*
 * Runs the credits screen on two timers. The constructor loads the pictures and the text and
 * builds the controls; then each Timer1 tick moves the lines and each Timer2 tick the strip. The
 * scrollers only work out indices and positions, which ScrollLines and ScrollStrip carry to the
 * labels and the panel. The hidden m1 and ls1 serve as stores for the strip picture and the lines.
 * Exit sets the flag that the close query answers with.
 */
#include "shell/about/about.h"

#include <fstream>
#include <iterator>
#include <string>

#include "platform/gfx/canvas.h"
#include "platform/sys/content_error.h"
#include "platform/sys/whole_file.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panel.h"
#include "platform/ui/place.h"
#include "platform/ui/timer.h"
#include "shell/about/about_layout.h"
#include "shell/shell.h"

namespace varendal::shell::about {
namespace {

namespace at = layout::about;

const gfx::Pixel kBlack = gfx::MakePixel(0, 0, 0);

std::string ReadCreditsText(const sys::Disc& disc) {
  const std::string name = Tfabout::kCreditsFile;
  return sys::ReadWholeFile(disc.Resolve(name), name, sys::kTextFileLimit);
}

}  // namespace

Tfabout::Tfabout(ui::Application& app, Shell& shell) : Form(app, "Tfabout"), shell_(shell) {
  caption = "varendal";
  always_on_top = true;
  SetClientSize(at::kWidth, at::kHeight);
  CenterClientOnDesktop();

  ui::Image& Image1 = ui::Place<ui::Image>(*this, "Image1", at::kBackground);
  shell_.LoadArt(Image1, class_name());
  Image1.OnMouseMove = [this](ui::Control&, unsigned, int, int) { exit_->Darken(); };

  pan = &ui::Place<ui::Panel>(*this, "pan", at::kStripArea);
  pan->SetColor(kBlack);
  m1 = &ui::Place<ui::Image>(*this, "m1", {0, 0, at::kStripWidth, at::kStripHeight});
  shell_.LoadArt(*m1, class_name());
  m1->Hide();
  // The column width comes from the loaded picture, so LoadArt must run first: 1500 pixels give
  // 250 columns of 6.
  strip_ = StripScroller(m1->picture().width());
  pan_picture_ = gfx::Bitmap(at::kStripArea.width, at::kStripArea.height, kBlack);

  ui::Panel& Panel4 = ui::Place<ui::Panel>(*this, "Panel4", at::kLinePanel);
  Panel4.SetColor(kBlack);
  const gfx::FontSpec font{.face = "Read01", .points = 24, .bold = true, .color = gfx::MakePixel(255, 255, 0)};
  for (std::size_t j = 0; j < labels_.size(); ++j) {
    ui::Label& label = ui::Place<ui::Label>(Panel4, at::kLineLabelNames[j], at::kLineLabels[j]);
    label.transparent = true;
    label.SetFont(font);
    label.SetAlignment(ui::Label::Alignment::kCenter);
    label.layout = ui::Label::Layout::kCenter;
    labels_[j] = &label;
  }

  ls1 = &ui::Create<ui::ListBox>(*this, "ls1");
  ls1->Hide();
  ls1->SetItemsFromText(ReadCreditsText(shell_.disc()));
  ls1->OnKeyDown = [this](ui::Control&, int& key, unsigned) {
    if (key == ui::keys::kEscape) Exit();
  };
  // The line count is fixed here, so the list must be filled before.
  lines_ = LineScroller(static_cast<int>(ls1->items.size()));

  exit_.emplace(*this, shell_, class_name(), at::kExitButtons, "out2", "out1", "exit", [this] { Exit(); });

  // The short first interval brings the first line up almost at once; ScrollLines then sets the
  // lasting 1300 ms.
  Timer1 = &ui::Create<ui::Timer>(*this, "Timer1", 10, true);
  Timer1->OnTimer = [this](ui::Timer&) { ScrollLines(); };
  Timer2 = &ui::Create<ui::Timer>(*this, "Timer2", 1, false);
  Timer2->OnTimer = [this](ui::Timer&) { ScrollStrip(); };

  OnActivate = [this](Form&) { Activated(); };
  key_preview = true;
  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape) Exit();
  };
  // Only the exit and Escape close the credits; any other close request does nothing.
  OnCloseQuery = [this](Form&) { return Leaving; };
}

void Tfabout::Activated() {
  strip_.Restart();
  // Shortens only the wait for the first step; ScrollStrip goes back to 200 ms.
  Timer2->SetInterval(1);
  Timer2->Start();
}

void Tfabout::ScrollLines() {
  Timer1->SetInterval(1300);
  lines_.Step();
  for (std::size_t j = 0; j < labels_.size(); ++j) {
    const int line = lines_.LineOf(static_cast<int>(j));
    // Past the end of the list LineOf gives -1, which must not reach the cast below: it would
    // become a huge index.
    if (line < 0) {
      labels_[j]->SetCaption("");
      continue;
    }
    labels_[j]->SetCaption(ls1->items[static_cast<std::size_t>(line)]);
    labels_[j]->Show();
  }
}

void Tfabout::ScrollStrip() {
  Timer2->SetInterval(200);
  const gfx::Bitmap& picture = m1->picture();
  const int h = picture.height();
  // Rows below the strip's height are not drawn over and keep the black that pan_picture_ was made
  // with.
  gfx::Canvas canvas(pan_picture_);
  for (const ColumnCopy& copy : strip_.Step()) {
    canvas.CopyRect({copy.dest_x, 0, copy.width, h}, picture, {copy.source_x, 0, copy.width, h});
  }
  pan->SetPicture(pan_picture_);
}

void Tfabout::Exit() {
  // Escape has a handler on the list and one on the form; the flag keeps the sound and the release
  // to one.
  if (Leaving) return;
  if (shell_.SoundOn) shell_.PlayEffect(1);
  Leaving = true;
  Release();
}

}  // namespace varendal::shell::about
