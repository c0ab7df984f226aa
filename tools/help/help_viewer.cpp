#include "tools/help/help_viewer.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/label.h"

namespace varendal::help {
namespace {

constexpr int kMargin = 20;
constexpr int kLineWidth = ui::Application::kDesktopWidth - 2 * kMargin;
constexpr int kTextTop = 70;
constexpr int kTextHeight = ui::Application::kDesktopHeight - kTextTop - kMargin;

}  // namespace

THelpViewer::THelpViewer(ui::Application& app, const content::HelpTopic& topic)
    : Form(app, "THelpViewer"), lines_(topic.lines) {
  caption = "varendal";
  color = gfx::MakePixel(250, 244, 226);
  // The viewer's window is its whole desktop, framed by the window manager: the form fills
  // it, without a frame or title bar of its own.
  SetBorder(Border::kNone);
  SetBounds(0, 0, ui::Application::kDesktopWidth, ui::Application::kDesktopHeight);

  title_ = &ui::Create<ui::Label>(*this, "Title");
  title_->SetBounds(kMargin, 14, kLineWidth, 44);
  title_->alignment = ui::Label::Alignment::kRight;
  title_->font = {"Read01", 24, 0, true, gfx::MakePixel(120, 40, 20)};
  title_->SetCaption(topic.title);

  text_ = &ui::Create<ui::Label>(*this, "Text");
  text_->SetBounds(kMargin, kTextTop, kLineWidth, kTextHeight);
  text_->alignment = ui::Label::Alignment::kRight;
  text_->font = {"Read01", 16, 0, false, gfx::MakePixel(30, 30, 30)};
  // From the line the topic was asked for at, as far as the text lets it stand at the top.
  first_ = static_cast<int>(std::min(topic.first_line, lines_.size()));
  Scroll(0);

  OnKeyDown = [this](Form&, int& key, unsigned) {
    switch (key) {
      case ui::keys::kEscape: this->app().Terminate(); break;
      case ui::keys::kUp: Scroll(-1); break;
      case ui::keys::kDown: Scroll(1); break;
      case 33: Scroll(-visible_lines()); break;  // Page Up
      case 34: Scroll(visible_lines()); break;   // Page Down
      case ui::keys::kHome: Scroll(-static_cast<int>(lines_.size())); break;
      case ui::keys::kEnd: Scroll(static_cast<int>(lines_.size())); break;
      default: break;
    }
  };
  OnClose = [this](Form&, CloseAction&) { this->app().Terminate(); };
}

int THelpViewer::visible_lines() const {
  return std::max(1, kTextHeight / std::max(1, app().fonts().LineHeight(text_->font)));
}

void THelpViewer::Scroll(int by) {
  const int last = std::max(0, static_cast<int>(lines_.size()) - visible_lines());
  first_ = std::clamp(first_ + by, 0, last);
  ShowLines();
}

void THelpViewer::ShowLines() {
  std::string shown;
  const int end = std::min(static_cast<int>(lines_.size()), first_ + visible_lines());
  for (int i = first_; i < end; ++i) {
    if (!shown.empty()) shown += "\r\n";
    shown += lines_[static_cast<std::size_t>(i)];
  }
  text_->SetCaption(shown);
}

}  // namespace varendal::help
