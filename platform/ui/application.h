#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/cursor_image.h"
#include "platform/gfx/font_spec.h"
#include "platform/ui/backend.h"
#include "platform/ui/compositor.h"
#include "platform/ui/event_log.h"
#include "platform/ui/form.h"
#include "platform/ui/tool_tip.h"

namespace varendal::ui {

class Timer;

// The toolkit's application: the forms in z-order, the one event loop and its nested modal
// loops, the timers on the backend's clock, the pointer (capture, hover, hints, cursors),
// the keyboard focus, the top-level error handler and the event log.
//
// Composition: a change to a control marks its own part of the desktop (its bounds, clipped
// by its containers; where it was and where it is when it moves, resizes or hides). Each
// turn of the loop composes only the marked parts, each from nothing (black, then the forms
// back to front, then the tool tip), so the picture is always the one a full composition
// would give. Where an opaque form lies, the forms beneath it are not drawn. Only the
// composed parts travel to the window. A backend without a screen (the headless driver)
// composes only when the picture is asked for (Compose: a shot, a test); just before any
// composition the registered picture sources (films) bring their pictures up to date.
class Application {
 public:
  static constexpr int kDesktopWidth = 640;
  static constexpr int kDesktopHeight = 480;
  // Tool tips show after the pointer rests this long on a control with a hint, and go
  // after the second delay.
  static constexpr std::uint64_t kHintPause = 500;
  static constexpr std::uint64_t kHintHidePause = 2500;

  Application(Backend& backend, gfx::FontRenderer& fonts);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Backend& backend() { return backend_; }
  gfx::FontRenderer& fonts() { return fonts_; }
  EventLog& log() { return log_; }
  // The clock. A handler reads the time its input came, or the time its timer was due when
  // the timer fired a little late: what it starts (a timer, a film) is timed from there, as on
  // the virtual clock, where time stands still while a handler runs; so a session in the
  // window keeps the times its replay keeps. A handler that lets the loop run
  // (ProcessMessages, a modal screen) reads the real time from then on.
  std::uint64_t Now() { return beat_ ? *beat_ : backend_.Now(); }
  void Log(std::string text);

  // Told of every input as it goes to the screens (redraw requests are not input): at the
  // time it came, the time its handlers read; or, for input taken in the middle of a running
  // handler (ProcessMessages), `inside` with the time that handler began. What
  // ProcessMessagesKeepingInput keeps is told when it is handed on.
  std::function<void(const InputEvent& event, std::uint64_t time, bool inside)> on_input;

  // Makes a form of type T (its constructor builds its controls and runs its creation
  // step). An error in the constructor propagates to the caller.
  template <class T, class... Args>
  T& CreateForm(Args&&... args) {
    auto form = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& made = *form;
    AddForm(std::move(form));
    return made;
  }
  // Forms back to front.
  std::vector<Form*> Forms() const;
  // The visible form that takes input and lies on top (the active one), or nullptr.
  Form* ActiveForm() const;
  // The visible form on top of all, whether or not it takes input.
  Form* TopForm() const;

  // Runs the event loop until Terminate.
  void Run();
  // Runs events already waiting and timers already due, then returns.
  void ProcessMessages();
  // The same for timers, repaints and redraw requests, but the input waiting (mouse, keys,
  // close requests) is kept, in the order it came: the event loop hands it on once the
  // running handler has ended. A modal loop opened meanwhile (an error box) takes only the
  // input that comes after it; what was kept goes to the loop it came to, when that loop
  // runs again. For a long handler that lets the screen live while the user must not act.
  void ProcessMessagesKeepingInput();
  // Input kept by ProcessMessagesKeepingInput and not yet handed on.
  std::size_t kept_input() const { return kept_.size(); }
  void Terminate();
  bool terminated() const { return terminated_; }

  // The screen-wide cursor table: slot n holds a cursor once set; unset slots, 0 and
  // negative numbers show the default arrow.
  void SetCursorSlot(int slot, gfx::CursorImage cursor);
  void ClearCursorSlot(int slot);
  const gfx::CursorImage* CursorSlot(int slot) const;

  // Shows `message` in the toolkit's error box (modal) and logs "error <message>".
  void ShowError(const std::string& message);
  // The system message box: a title, a text and an OK button; waits until it closes.
  void ShowSystemMessage(const std::string& caption, const std::string& text);
  // The system beep.
  void Beep();

  // Composes what changed and shows it now (nothing on a backend that shows no pictures).
  void Repaint();
  // The whole desktop changed.
  void Invalidate() { compositor_.Invalidate(); }
  // This area of the desktop changed.
  void InvalidateArea(const gfx::Rect& area) { compositor_.InvalidateArea(area); }
  // The desktop as last composed.
  const gfx::Bitmap& desktop() const { return compositor_.desktop(); }
  // Brings the desktop up to date, composing what changed, and returns it.
  const gfx::Bitmap& Compose();
  // The whole desktop composed from nothing into a picture of its own (what Compose must
  // match); the desktop and what is marked stay as they are.
  gfx::Bitmap ComposeFromScratch() { return compositor_.ComposeFromScratch(forms_, tip_); }
  // For measurements: compose the whole desktop with every form at each change.
  void SetFullComposition(bool full) { compositor_.SetFullComposition(full); }
  const Compositor::Stats& composition_stats() const { return compositor_.stats(); }
  // Controls whose RefreshPicture runs just before each composition.
  void AddPictureSource(Control& control);
  void RemovePictureSource(Control& control);

  // The control under a desktop point in the forms that take input, or nullptr.
  Control* ControlAt(int x, int y) const;
  // The pointer's desktop position.
  gfx::Point pointer() const { return pointer_; }
  // The tool tip shown now, if any: its text (empty: none) and its place.
  const std::string& shown_hint() const { return tip_.text; }
  const gfx::Rect& hint_rect() const { return tip_.rect; }

  // Used by controls and forms.
  void RegisterTimer(Timer* timer);
  void UnregisterTimer(Timer* timer);
  void ForgetControl(Control* control);
  void FormShown(Form& form);
  void FormHidden(Form& form);
  void RunModal(Form& form);
  bool TakesInput(const Form& form) const;

 private:
  struct HandlerScope;

  void AddForm(std::unique_ptr<Form> form);
  // One turn of the loop: waits for an event or the next due timer and handles it.
  void Step(bool wait);
  // What ProcessMessages does after the events: due timers, hints, released forms, the
  // active form, the picture and the pointer.
  void RunDueWork();
  // The next event for the loop running now: input kept for this loop (or an outer one
  // that has ended) first, then the backend's.
  std::optional<InputEvent> NextEvent(bool wait);
  void Dispatch(const InputEvent& event);
  void DispatchMouse(const InputEvent& event);
  void DispatchKey(const InputEvent& event);
  // Fires the timers due by now, the earliest first. A periodic timer keeps its beat: one
  // that fires late by less than its interval is next due one interval after it was due, not
  // after it fired; one later than that starts a new beat from now (missed beats are not
  // made up).
  void FireDueTimers();
  std::optional<std::uint64_t> NextDeadline() const;
  void UpdateHint();
  void HideHint();
  // The cursor the pointer shows: the slot of the control under it (or holding it) or of the
  // nearest container that sets one.
  const gfx::CursorImage* PointerCursor() const;
  void UpdateCursor();
  void UpdateActivation();
  void ReapReleasedForms();
  void RaiseForm(Form& form);
  // Runs a handler; an exception ends it and is shown in the error box.
  template <class F>
  void Guarded(Form* form, F&& handler);
  void ReportException(std::exception_ptr error);

  Backend& backend_;
  gfx::FontRenderer& fonts_;
  EventLog log_;
  std::vector<std::unique_ptr<Form>> forms_;  // back to front
  std::vector<Timer*> timers_;
  std::map<int, gfx::CursorImage> cursors_;
  // Forms that take no input while a modal loop runs, one set per nested loop.
  std::vector<std::vector<Form*>> modal_disabled_;
  Compositor compositor_;
  std::vector<Control*> picture_sources_;
  bool terminated_ = false;
  // The time the running handler's input came or its timer was due (see Now), or nothing.
  std::optional<std::uint64_t> beat_;
  // The time the innermost running handler began, as the virtual clock has it (its input's
  // time, its timer's due time), or nothing outside handlers.
  std::optional<std::uint64_t> handler_began_;
  bool reporting_error_ = false;
  // Input kept while a long handler ran, each with the depth of the modal loop it came to.
  struct KeptInput {
    InputEvent event;
    std::size_t depth;
  };
  std::deque<KeptInput> kept_;

  gfx::Point pointer_;
  Control* captured_ = nullptr;
  Control* hovered_ = nullptr;
  std::uint64_t hover_since_ = 0;
  ToolTip tip_;
  std::uint64_t hint_shown_at_ = 0;
  bool hint_done_ = false;  // shown and hidden for this control already
  const gfx::CursorImage* shown_cursor_ = nullptr;
  bool cursor_known_ = false;
  Form* active_ = nullptr;
};

}  // namespace varendal::ui
