#pragma once

#include <functional>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/ui/control.h"

namespace varendal::ui {

class Application;

// A top-level window on the 640x480 desktop. Its bounds are the outer window; the client
// area lies inside the frame (borderless forms: the same). Children are placed in client
// coordinates. A form is made by Application::CreateForm and owned by the application.
class Form : public Control {
 public:
  enum class Border { kNone, kSingle, kDialog };  // the last two have a title bar
  enum class CloseAction { kNone, kHide, kFree };

  Form(Application& app, std::string class_name);
  ~Form() override;

  const char* kind() const override { return "Form"; }
  const std::string& class_name() const { return class_name_; }
  Application& app() const { return app_; }

  std::string caption;
  gfx::Pixel color = gfx::MakePixel(192, 192, 192);
  bool always_on_top = false;
  // The form sees keys before its focused control.
  bool key_preview = false;
  // Showing and hiding the form is reported to the event log ("open X", "close X").
  bool logged = true;

  Border border() const { return border_; }
  void SetBorder(Border border);
  // Frame thickness and title bar height of the border style.
  int FrameWidth() const;
  int TitleHeight() const;
  gfx::Rect ClientRect() const;  // in desktop coordinates
  int client_width() const;
  int client_height() const;
  void SetClientSize(int width, int height);
  // Places the form so that its client area is centred on the desktop (halves rounded down).
  void CenterClientOnDesktop();
  // Places the whole window centred on the desktop.
  void CenterOnDesktop();

  void Show();
  void Hide();
  // Shows the form and runs a nested event loop until it closes; timers of every form keep
  // firing. Forms that exist when it starts take no input meanwhile; forms made later do.
  void ShowModal();
  bool showing_modal() const { return modal_depth_ > 0; }
  // Asks the form to close: the close query may refuse; OnClose decides hide or free.
  void Close();
  // Destroys the form once no event handler of it is running any more.
  void Release();
  bool released() const { return released_; }

  // Keyboard focus within the form.
  Control* focused() const { return focused_; }
  void SetFocus(Control* control);
  void FocusNext(bool backwards);

  std::function<void(Form&)> OnShow;
  std::function<void(Form&)> OnActivate;
  std::function<void(Form&)> OnDeactivate;
  std::function<bool(Form&)> OnCloseQuery;  // false refuses the close
  std::function<void(Form&, CloseAction&)> OnClose;
  std::function<void(Form&, int& key, unsigned shift)> OnKeyDown;
  std::function<void(Form&, unsigned char& character)> OnKeyPress;
  std::function<void(Form&, int& key, unsigned shift)> OnKeyUp;

  void Paint(gfx::Canvas& canvas) override;
  // Whether the form's painting covers its whole bounds without showing anything beneath
  // (its colour is opaque): then the forms below it are not drawn where it lies.
  virtual bool opaque() const;
  // The close button of the title bar, in client coordinates (empty without a title bar).
  gfx::Rect CloseButtonRect() const;

 private:
  friend class Application;
  void PaintFrame(gfx::Canvas& canvas);

  Application& app_;
  std::string class_name_;
  Border border_ = Border::kNone;
  int modal_depth_ = 0;
  bool modal_done_ = false;
  bool released_ = false;
  bool shown_once_ = false;
  int busy_ = 0;  // event handlers of the form now running
  Control* focused_ = nullptr;
};

}  // namespace varendal::ui
