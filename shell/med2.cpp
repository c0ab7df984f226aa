/*
 * Builds the larger message box, with three text labels in one style over a background picture and
 * an exit area. The constructor leaves the texts unset; SetTexts fills them before
 * Shell::ShowMessage3 shows the box.
 */
#include "shell/med2.h"

#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/place.h"
#include "shell/message_tables.h"
#include "shell/shell.h"

namespace varendal::shell {
namespace {

ui::Label& TextLabel(ui::Form& form, const char* name, gfx::Rect bounds) {
  ui::Label& label = ui::Place<ui::Label>(form, name, bounds);
  label.alignment = ui::Label::Alignment::kRight;
  label.font = {"Read01", 24, 0, true, gfx::MakePixel(0, 0, 0)};
  return label;
}

}  // namespace

Tfmed2::Tfmed2(ui::Application& app, Shell& shell) : Form(app, "Tfmed2"), shell_(shell) {
  caption = "varendal";
  always_on_top = true;
  SetBorder(Border::kDialog);
  SetClientSize(399, 250);
  CenterClientOnDesktop();

  Image1 = &ui::Create<ui::Image>(*this, "Image1");
  Image1->SetBounds(0, 0, 409, 250);
  shell_.LoadArt(*Image1, class_name());
  Label3 = &TextLabel(*this, "Label3", {8, 13, 377, 60});
  Label4 = &TextLabel(*this, "Label4", {144, 41, 96, 38});
  Label1 = &TextLabel(*this, "Label1", {15, 73, 368, 169});
  // The exit square lies wholly inside Label1, which spans 15 to 383 across and 73 to 242 down, so
  // it must be created after Label1 to get the clicks.
  Label2 = &ui::Create<ui::Label>(*this, "Label2");
  Label2->SetBounds(15, 197, 35, 35);
  Label2->hint = "exit";
  Label2->SetCursor(2);
  Label2->OnClick = [this](ui::Control&) { Close(); };

  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape) Close();
  };
}

// The two numbers index different tables, so swapping the arguments yields unrelated texts.
void Tfmed2::SetTexts(int result, int verdict) {
  Label1->SetCaption(ResultText(shell_.store(), result));
  Label4->SetCaption(MessageText(shell_.store(), 10));
  Label3->SetCaption(MessageText(shell_.store(), verdict));
}

}  // namespace varendal::shell
