/*
 * Runs a top-level window's geometry, frame, focus and its way from shown to hidden or released.
 * Only the outer bounds are stored; client sizes are derived through FrameWidth and TitleHeight,
 * which layout and painting share. Show and Hide switch visibility and report it to the
 * Application, while Close first asks the handlers and then ends in Hide or Release. The modal
 * loop itself is the Application's: closing only sets modal_done_.
 */
#include "platform/ui/form.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/text_box.h"

namespace varendal::ui {
namespace {

// Lists a control before its descendants, in child order. A hidden child is skipped with its whole
// subtree, but an unfocusable one is still searched.
void CollectFocusable(Control& control, std::vector<Control*>& out) {
  for (const auto& child : control.children()) {
    if (!child->visible()) continue;
    if (child->focusable()) out.push_back(child.get());
    CollectFocusable(*child, out);
  }
}

}  // namespace

Form::Form(Application& app, std::string class_name)
    : Control(nullptr, class_name), app_(app), class_name_(std::move(class_name)) {
  SetVisible(false);
  SetBounds(0, 0, Application::kDesktopWidth, Application::kDesktopHeight);
}

Form::~Form() {
  // The controls go while the form is still a form, so that they can leave the
  // application (timers, capture, focus) on their way out.
  focused_ = nullptr;
  while (!children_.empty()) children_.pop_back();
  if (visible()) app_.InvalidateArea(bounds());
  app_.ForgetControl(this);
}

void Form::SetBorder(Border border) {
  // Both sizes are read under the old border, because the getters depend on border_. A 640x480
  // borderless form thus becomes 646x505 outside with a title bar.
  const int width = client_width();
  const int height = client_height();
  border_ = border;
  SetClientSize(width, height);
}

int Form::FrameWidth() const { return border_ == Border::kNone ? 0 : 3; }
int Form::TitleHeight() const { return border_ == Border::kNone ? 0 : 19; }

gfx::Rect Form::ClientRect() const {
  return {left() + FrameWidth(), top() + FrameWidth() + TitleHeight(), client_width(), client_height()};
}

int Form::client_width() const { return std::max(0, width() - 2 * FrameWidth()); }
int Form::client_height() const { return std::max(0, height() - 2 * FrameWidth() - TitleHeight()); }

void Form::SetClientSize(int width, int height) {
  SetSize(width + 2 * FrameWidth(), height + 2 * FrameWidth() + TitleHeight());
}

void Form::CenterClientOnDesktop() {
  const int client_left = (Application::kDesktopWidth - client_width()) / 2;
  const int client_top = (Application::kDesktopHeight - client_height()) / 2;
  // Steps back from the client corner to the outer one: a 352x76 client with a title bar belongs
  // at (144, 202), so the window goes to (141, 180).
  SetPosition(client_left - FrameWidth(), client_top - FrameWidth() - TitleHeight());
}

void Form::CenterOnDesktop() {
  SetPosition((Application::kDesktopWidth - width()) / 2, (Application::kDesktopHeight - height()) / 2);
}

void Form::Show() {
  if (released_) return;
  if (visible()) {
    // A form already on screen is only passed to the Application again, with no second log entry
    // or OnShow.
    app_.FormShown(*this);
    return;
  }
  SetVisible(true);
  if (logged) app_.Log("open " + class_name_);
  app_.FormShown(*this);
  if (OnShow) OnShow(*this);
}

void Form::Hide() {
  if (!visible()) return;
  SetVisible(false);
  if (logged) app_.Log("close " + class_name_);
  app_.FormHidden(*this);
}

void Form::ShowModal() { app_.RunModal(*this); }

void Form::Close() {
  if (OnCloseQuery && !OnCloseQuery(*this)) return;
  // Hiding is the default when OnClose is unset or leaves the action alone; kNone keeps the form
  // open.
  CloseAction action = CloseAction::kHide;
  if (OnClose) OnClose(*this, action);
  if (action == CloseAction::kNone) return;
  if (action == CloseAction::kFree) {
    Release();
    return;
  }
  Hide();
  if (modal_depth_ > 0) modal_done_ = true;
}

void Form::Release() {
  // Set before Hide, so the Application already finds the form released in FormHidden, and a later
  // Show does nothing.
  released_ = true;
  Hide();
  if (modal_depth_ > 0) modal_done_ = true;
}

void Form::SetFocus(Control* control) {
  if (focused_ == control) return;
  // Stored before OnEnter runs, so the handler sees the new focus. A null control clears the focus
  // and calls no handler.
  focused_ = control;  // the focus is not drawn
  if (auto* box = dynamic_cast<TextBox*>(control); box && box->OnEnter) box->OnEnter(*box);
}

void Form::FocusNext(bool backwards) {
  std::vector<Control*> order;
  CollectFocusable(*this, order);
  if (order.empty()) return;
  auto it = std::find(order.begin(), order.end(), focused_);
  // With no focus, or a focused control that is now hidden, either direction starts at the first
  // control.
  std::size_t index = 0;
  if (it != order.end()) {
    const auto at = static_cast<std::size_t>(it - order.begin());
    // Adding the size first keeps the unsigned index from wrapping below zero: backwards from 0
    // among 3 gives (0 + 3 - 1) % 3 = 2.
    index = backwards ? (at + order.size() - 1) % order.size() : (at + 1) % order.size();
  }
  SetFocus(order[index]);
}

gfx::Rect Form::CloseButtonRect() const {
  if (border_ == Border::kNone) return {};
  // In client coordinates: the title bar lies above the client area.
  return {client_width() - 18, -TitleHeight() + 2, 16, 14};
}

bool Form::opaque() const { return gfx::AlphaOf(color) == 0xFF; }

void Form::Paint(gfx::Canvas& canvas) {
  const int frame = FrameWidth();
  const gfx::Rect client{frame, frame + TitleHeight(), client_width(), client_height()};
  if (border_ != Border::kNone) PaintFrame(canvas);
  canvas.brush = {color, gfx::Brush::Style::kSolid};
  canvas.FillRect(client);
}

void Form::PaintFrame(gfx::Canvas& canvas) {
  // A plain frame, a title bar with the caption and a close button.
  const int frame = FrameWidth();
  canvas.pen = {gfx::MakePixel(64, 64, 64), 1, gfx::Pen::Style::kSolid};
  canvas.brush = {gfx::MakePixel(192, 192, 192), gfx::Brush::Style::kSolid};
  canvas.Rectangle({0, 0, width(), height()});
  canvas.brush = {gfx::MakePixel(0, 0, 128), gfx::Brush::Style::kSolid};
  // One pixel less than the title height leaves a grey row between the title bar and the client
  // area.
  canvas.FillRect({frame, frame, width() - 2 * frame, TitleHeight() - 1});
  canvas.font = gfx::FontSpec{"MS Sans Serif", 8, 0, true, gfx::MakePixel(255, 255, 255)};
  canvas.fonts = &app_.fonts();
  canvas.brush.style = gfx::Brush::Style::kClear;
  canvas.TextOut(frame + 4, frame + 2, caption);

  // From client to window coordinates: the button's top of -17 becomes 5.
  const gfx::Rect close = CloseButtonRect().Offset(frame, frame + TitleHeight());
  canvas.brush = {gfx::MakePixel(192, 192, 192), gfx::Brush::Style::kSolid};
  canvas.pen = {gfx::MakePixel(0, 0, 0), 1, gfx::Pen::Style::kSolid};
  canvas.Rectangle(close);
  // The second pass, one pixel to the right, thickens both strokes of the cross.
  for (int d = 0; d < 2; ++d) {
    canvas.MoveTo(close.left + 4 + d, close.top + 3);
    canvas.LineTo(close.right() - 4 + d, close.bottom() - 3);
    canvas.MoveTo(close.right() - 5 + d, close.top + 3);
    canvas.LineTo(close.left + 3 + d, close.bottom() - 3);
  }
}

}  // namespace varendal::ui
