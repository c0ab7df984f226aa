/*
 * Holds the control tree and turns changes into marked desktop areas; nothing is painted here.
 * Invalidate and MarkArea climb the parent links to the form to reach the application, work out
 * the clipped area with ScreenArea and pass it to InvalidateArea. Without a form at the root, a
 * change is kept but marks nothing.
 */
#include "platform/ui/control.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace varendal::ui {
namespace {

// Folds only A to Z; other bytes must match exactly, and names of different lengths never match.
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

}  // namespace

Control::Control(Control* parent, std::string name) : parent_(parent), name_(std::move(name)) {}

Control::~Control() {
  // Children go first, so that each can still reach the application through its parent.
  while (!children_.empty()) children_.pop_back();
  // A form has already lost its Form part here, so form() finds none and the block is skipped for
  // it. Other controls are reported because the application keeps bare pointers to controls.
  if (Application* app = application()) {
    Invalidate();
    app->ForgetControl(this);
  }
}

Form* Control::form() {
  Control* control = this;
  while (control->parent_) control = control->parent_;
  return dynamic_cast<Form*>(control);
}

Application* Control::application() {
  Form* top = form();
  return top ? &top->app() : nullptr;
}

gfx::Point Control::DesktopOrigin() const {
  if (!parent_) return {bounds_.left, bounds_.top};
  gfx::Point origin = parent_->DesktopOrigin();
  if (const auto* owner = dynamic_cast<const Form*>(parent_)) {
    const gfx::Rect client = owner->ClientRect();
    // The client rectangle is on the desktop already, so it replaces the form's origin. With it at
    // (104, 123), a panel at (10, 20) lies at (114, 143), and a label at (5, 5) in that panel at
    // (119, 148).
    origin = {client.left, client.top};
  }
  return {origin.x + bounds_.left, origin.y + bounds_.top};
}

gfx::Rect Control::ScreenArea() const {
  if (!parent_) return bounds_;
  if (!parent_->visible_) return {};
  // A form's children are clipped to its client area, a container's to its bounds.
  gfx::Rect clip = parent_->ScreenArea();
  if (const auto* owner = dynamic_cast<const Form*>(parent_)) clip = clip.Intersect(owner->ClientRect());
  const gfx::Point origin = DesktopOrigin();
  return gfx::Rect{origin.x, origin.y, bounds_.width, bounds_.height}.Intersect(clip);
}

void Control::SetBounds(int left, int top, int width, int height) {
  const gfx::Rect next{left, top, std::max(0, width), std::max(0, height)};
  if (next == bounds_) return;
  Invalidate();  // where it was
  bounds_ = next;
  Invalidate();
}

void Control::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  // The hook sees the new visible_; marking comes last, so it uses the bounds the hook leaves.
  OnVisibilityChanged();
  MarkArea();
}

void Control::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Invalidate();
}

void Control::SetCursor(int cursor) {
  cursor_ = cursor;  // the pointer's look is settled on the next turn of the event loop
}

void Control::BringToFront() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
  // Bringing B to the front of A, B, C gives A, C, B. The search must find the control, so Adopt
  // has to come first.
  std::rotate(it, it + 1, siblings.end());
  Invalidate();
}

void Control::SendToBack() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
  // Sending C to the back of A, B, C gives C, A, B.
  std::rotate(siblings.begin(), it, it + 1);
  Invalidate();
}

// Direct children win over deeper ones; after them the subtrees are searched one by one, back to
// front. The control itself is not compared.
Control* Control::Find(std::string_view name) {
  for (const auto& child : children_) {
    if (SameName(child->name_, name)) return child.get();
  }
  for (const auto& child : children_) {
    if (Control* found = child->Find(name)) return found;
  }
  return nullptr;
}

void Control::Invalidate() {
  if (visible_) MarkArea();
}

void Control::MarkArea() {
  Application* app = application();
  if (!app) return;
  const gfx::Rect area = ScreenArea();
  if (!area.empty()) app->InvalidateArea(area);
}

void Control::Click() {
  if (OnClick) OnClick(*this);
}

Control& Control::Adopt(std::unique_ptr<Control> child) {
  // Checked before the list is touched, so a refused child leaves this control unchanged.
  if (!child || child->parent_ != this) throw std::logic_error("a control is adopted by the parent it was made for");
  children_.push_back(std::move(child));
  children_.back()->Invalidate();
  return *children_.back();
}

void Control::Paint(gfx::Canvas&) {}

}  // namespace varendal::ui
