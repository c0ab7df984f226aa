/*
 * Builds a small fixed-size box with a background picture, a text and a clickable exit area. The
 * constructor sets no text, so SetText has to run before the box is shown, as Shell::ShowMessage1
 * does.
 */
#include "shell/med1.h"

#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/message_tables.h"
#include "shell/shell.h"

namespace varendal::shell {

Tfmed1::Tfmed1(ui::Application& app, Shell& shell) : Form(app, "Tfmed1"), shell_(shell) {
  caption = "varendal";
  always_on_top = true;
  SetBorder(Border::kSingle);
  SetClientSize(299, 100);
  CenterClientOnDesktop();

  Image1 = &ui::Create<ui::Image>(*this, "Image1");
  Image1->SetBounds(0, 0, 299, 100);
  Image1->stretch = true;
  shell_.LoadArt(*Image1, class_name());

  Label1 = &ui::Create<ui::Label>(*this, "Label1");
  Label1->SetBounds(11, 12, 275, 74);
  Label1->alignment = ui::Label::Alignment::kRight;
  Label1->font = {"Read01", 19, 0, true, gfx::MakePixel(0, 0, 0)};

  // This area overlaps Label1, so it is created later to lie above it and get the clicks.
  Label2 = &ui::Create<ui::Label>(*this, "Label2");
  Label2->SetBounds(16, 55, 33, 34);
  Label2->hint = "exit";
  Label2->SetCursor(2);
  Label2->OnClick = [this](ui::Control&) { Close(); };

  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape) Close();
  };
}

void Tfmed1::SetText(int number) { Label1->SetCaption(MessageText(shell_.store(), number)); }

}  // namespace varendal::shell
