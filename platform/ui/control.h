#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/rect.h"
#include "platform/ui/input_event.h"

namespace varendal::ui {

class Application;
class Form;

// A control of a form: bounds relative to its parent's client area, visibility, a tag,
// a cursor number, a hint, a place in its parent's z-order and mouse events. Containers
// (forms, panels) own their children. Within one parent, windowed controls (panels, memos,
// edits) always lie above graphic ones (images, labels, shapes), whatever their order.
class Control {
 public:
  using ClickHandler = std::function<void(Control& sender)>;
  using MouseButtonHandler = std::function<void(Control& sender, MouseButton button, unsigned shift, int x, int y)>;
  using MouseMoveHandler = std::function<void(Control& sender, unsigned shift, int x, int y)>;

  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // "Image", "Label", ... for the driver's dump.
  virtual const char* kind() const = 0;
  const std::string& name() const { return name_; }

  const gfx::Rect& bounds() const { return bounds_; }
  int left() const { return bounds_.left; }
  int top() const { return bounds_.top; }
  int width() const { return bounds_.width; }
  int height() const { return bounds_.height; }
  virtual void SetBounds(int left, int top, int width, int height);
  void SetPosition(int left, int top) { SetBounds(left, top, width(), height()); }
  void SetSize(int width, int height) { SetBounds(left(), top(), width, height); }

  bool visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  int tag = 0;
  std::string hint;
  int cursor() const { return cursor_; }
  void SetCursor(int cursor);

  Control* parent() const { return parent_; }
  Form* form();
  Application* application();
  // The control's top-left corner on the desktop.
  gfx::Point DesktopOrigin() const;
  // The part of the desktop the control may draw on: its bounds there, clipped by its
  // containers; empty when a container is hidden. Its own visibility does not count.
  gfx::Rect ScreenArea() const;

  // Z-order within the parent.
  void BringToFront();
  void SendToBack();
  // Windowed controls lie above graphic siblings and can hold the keyboard focus.
  virtual bool windowed() const { return false; }
  virtual bool focusable() const { return false; }

  // Children, back to front.
  const std::vector<std::unique_ptr<Control>>& children() const { return children_; }
  // A control of this one or below it, by name without regard to case; nullptr if none.
  Control* Find(std::string_view name);
  template <class T>
  T* FindAs(std::string_view name) {
    return dynamic_cast<T*>(Find(name));
  }

  // Marks the control's area for the next composition (nothing while it is hidden).
  void Invalidate();
  // Brings a picture that follows something outside the toolkit (a film's position) up to
  // date; called just before a composition for the controls registered with
  // Application::AddPictureSource.
  virtual void RefreshPicture() {}

  // Event handlers; handlers may be assigned from other controls' at run time.
  ClickHandler OnClick;
  MouseButtonHandler OnMouseDown;
  MouseMoveHandler OnMouseMove;
  MouseButtonHandler OnMouseUp;
  // Runs the click handler, as a click would.
  void Click();

  // Takes ownership of a child made for this control (see Create), in front of the others.
  Control& Adopt(std::unique_ptr<Control> child);

  // What the driver's dump shows of the control.
  virtual std::string CaptionBytes() const { return {}; }
  virtual std::string PictureSize() const { return "none"; }

  // Draws the control's own content in its own coordinates; children are drawn after it.
  virtual void Paint(gfx::Canvas& canvas);

 protected:
  Control(Control* parent, std::string name);
  virtual void OnVisibilityChanged() {}

 private:
  // Marks the control's area whether or not it is visible (it has just been hidden).
  void MarkArea();

  friend class Form;
  friend class Application;

  Control* parent_;
  std::string name_;
  gfx::Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  int cursor_ = 0;
  std::vector<std::unique_ptr<Control>> children_;
};

// Makes a control of type T as a child of `parent`, in front of its siblings; the parent
// owns it.
template <class T, class... Args>
T& Create(Control& parent, std::string name, Args&&... args) {
  auto child = std::make_unique<T>(&parent, std::move(name), std::forward<Args>(args)...);
  T& made = *child;
  parent.Adopt(std::move(child));
  return made;
}

}  // namespace varendal::ui
