/*
 * Builds what score table screens share: the black form with its background art, the exit button
 * and the labels for counts and names. The exit button, Escape and a close request all end in
 * Leave, which releases the form once. Counts are placed first in the unanswered colour, and
 * ShowCount then fills them in.
 */
#include "competition/score_table.h"

#include <string>

#include "competition/score_table_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/place.h"
#include "shell/shell.h"

namespace varendal::competition {
namespace {

namespace at = layout::score_table;

gfx::FontSpec Read01(int pixels, gfx::Pixel color) {
  return gfx::FontSpec{.face = "Read01", .pixels = pixels, .bold = true, .color = color};
}

}  // namespace

ScoreTable::ScoreTable(ui::Application& app, shell::Shell& shell, const char* class_name, const gfx::Rect& exit_buttons)
    : Form(app, class_name), shell_(shell) {
  caption = "varendal";
  color = gfx::MakePixel(0, 0, 0);
  SetBounds(0, 0, at::kWidth, at::kHeight);
  Image1 = &ui::Place<ui::Image>(*this, "Image1", at::kBackground);
  shell_.LoadArt(*Image1, this->class_name());
  exit_.emplace(*this, shell_, this->class_name(), exit_buttons, "out2", "out1", "exit", [this] { Leave(); });
  // Moving the pointer over the background darkens the exit button again.
  Image1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { exit_->Darken(); };

  OnShow = [this](Form&) {
    // The size is set before centring, so that the form is centred at its shown height.
    SetSize(at::kWidth, at::kShownHeight);
    CenterOnDesktop();
  };
  key_preview = true;
  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape) Leave();
  };
  // A close request leaves as the exit button does.
  OnCloseQuery = [this](Form&) {
    Leave();
    // Refuses the close itself, because Leave has already released the form.
    return false;
  };
}

ui::Label& ScoreTable::PlaceCount(const std::string& name, const gfx::Rect& r) {
  ui::Label& label = ui::Place<ui::Label>(*this, name.c_str(), r);
  label.transparent = true;
  label.alignment = ui::Label::Alignment::kCenter;
  label.font = Read01(19, kUnanswered);
  return label;
}

ui::Label& ScoreTable::PlaceName(const char* name, const gfx::Rect& r, const std::string& player_name) {
  ui::Label& label = ui::Place<ui::Label>(*this, name, r);
  label.transparent = true;
  label.alignment = ui::Label::Alignment::kRight;
  label.font = Read01(21, kAnswered);
  label.SetCaption(player_name);
  return label;
}

// Shows 12 answered and 9 correct as "12/9". The colour changes only for a count above 0 and is
// never set back here, so an untouched room keeps the colour from PlaceCount.
void ScoreTable::ShowCount(ui::Label& label, int answered, int correct) {
  std::string text = std::to_string(answered);
  text += '/';
  text += std::to_string(correct);
  label.SetCaption(text);
  if (answered > 0) label.font.color = kAnswered;
  label.Invalidate();
}

void ScoreTable::Leave() {
  // A second request, such as Escape followed by a close, must not play the effect or release the
  // form again.
  if (released()) return;
  if (shell_.SoundOn) shell_.PlayEffect(1);
  Release();
}

}  // namespace varendal::competition
