/*
 * Builds a fixed-width dialog from the top down: the wrapped text sets its own height, which
 * places the OK button and then sizes the form. Clicks and keys all end in Form::Close.
 */
#include "platform/ui/message_box.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace varendal::ui {
namespace {

const gfx::FontSpec kBoxFont{"MS Sans Serif", 8, 0, false, gfx::MakePixel(0, 0, 0)};
constexpr int kTextWidth = 320;

}  // namespace

MessageBoxForm::MessageBoxForm(Application& app, const std::string& title, const std::string& text)
    : Form(app, "TMessageForm") {
  logged = false;
  always_on_top = true;
  caption = title;
  SetBorder(Border::kDialog);

  text_ = &Create<Label>(*this, "Message");
  text_->font = kBoxFont;
  text_->word_wrap = true;
  // The width must be set before Lines is called, since wrapping measures against it; the height
  // of 10 is provisional.
  text_->SetBounds(16, 14, kTextWidth, 10);
  text_->SetCaption(text);
  const int lines = static_cast<int>(text_->Lines().size());
  const int text_height = std::max(1, lines) * std::max(1, app.fonts().LineHeight(kBoxFont));
  text_->SetSize(kTextWidth, text_height);

  ok_ = &Create<Panel>(*this, "OK");
  ok_->SetBounds((kTextWidth + 32 - 75) / 2, 14 + text_height + 14, 75, 23);
  Label& ok_caption = Create<Label>(*ok_, "OKCaption");
  ok_caption.font = kBoxFont;
  ok_caption.alignment = Label::Alignment::kCenter;
  ok_caption.SetBounds(0, 4, 75, 16);
  ok_caption.SetCaption("OK");
  ok_->OnClick = [this](Control&) { Close(); };
  // The caption lies over part of the button, so it needs the same click handler.
  ok_caption.OnClick = [this](Control&) { Close(); };

  SetClientSize(kTextWidth + 32, 14 + text_height + 14 + 23 + 12);
  CenterOnDesktop();
  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == keys::kReturn || key == keys::kEscape || key == keys::kSpace) {
      key = 0;
      Close();
    }
  };
}

}  // namespace varendal::ui
