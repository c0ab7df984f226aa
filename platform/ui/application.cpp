/*
 * Runs the event loop of a windowing toolkit: it owns the forms, routes input to them, fires
 * timers, shows hints and cursors and repaints the desktop. Step is one turn of the loop, and
 * modal forms run the same Step in a nested loop. forms_ is ordered from bottom to top, which hit
 * testing and activation rely on, and modal_disabled_ holds one set of blocked forms per running
 * modal loop. Input, timer and activation handlers go through Guarded, which marks their form
 * busy, so a released form is destroyed only once its handlers and modal loops have returned.
 */
#include "platform/ui/application.h"

#include <algorithm>
#include <utility>

#include "platform/ui/list_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"

namespace varendal::ui {
namespace {

// The control of `container` (or below it) at a point in the container's client
// coordinates; windowed children lie above graphic ones.
Control* HitTest(Control& container, int x, int y) {
  // Walked backwards, so that of two overlapping siblings the later one wins.
  const auto& children = container.children();
  for (bool windowed : {true, false}) {
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      Control& child = **it;
      // A hidden or disabled child is passed over, so the point falls through to whatever lies
      // beneath it.
      if (child.windowed() != windowed || !child.visible() || !child.enabled()) continue;
      if (!child.bounds().Contains(x, y)) continue;
      // The point moves into the child's own coordinates: x = 50 over a child at left 40 becomes
      // 10.
      if (Control* inner = HitTest(child, x - child.left(), y - child.top())) return inner;
      return &child;
    }
  }
  return nullptr;
}

std::string WithFinalPeriod(std::string message) {
  // As the old platform's error box did: a message that does not end in punctuation gets a period.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

}  // namespace

Application::Application(Backend& backend, gfx::FontRenderer& fonts)
    : backend_(backend), fonts_(fonts), compositor_(fonts, kDesktopWidth, kDesktopHeight) {}

Application::~Application() {
  // Forms go one by one, each while the application is whole.
  while (!forms_.empty()) {
    // The form leaves the list before it is destroyed, so code that its destruction calls walks
    // only the forms that remain.
    std::unique_ptr<Form> last = std::move(forms_.back());
    forms_.pop_back();
    last.reset();
  }
}

void Application::Log(std::string text) { log_.Add(Now(), std::move(text)); }

void Application::AddForm(std::unique_ptr<Form> form) {
  forms_.push_back(std::move(form));
  // Raising sorts the new form into its group, beneath any forms that stay on top.
  RaiseForm(*forms_.back());
}

// Bottom form first. The pointers are borrowed and last only as long as the forms do.
std::vector<Form*> Application::Forms() const {
  std::vector<Form*> forms;
  forms.reserve(forms_.size());
  for (const auto& form : forms_) forms.push_back(form.get());
  return forms;
}

bool Application::TakesInput(const Form& form) const {
  if (!form.visible() || !form.enabled() || form.released_) return false;
  // Every level counts, not just the innermost. The sets are taken when a loop begins, so a form
  // added later is in none of them and can take input.
  for (const auto& disabled : modal_disabled_) {
    if (std::find(disabled.begin(), disabled.end(), &form) != disabled.end()) return false;
  }
  return true;
}

Form* Application::ActiveForm() const {
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
    if (TakesInput(**it)) return it->get();
  }
  return nullptr;
}

// Unlike ActiveForm, this also finds a form that a modal loop has blocked.
Form* Application::TopForm() const {
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
    if ((*it)->visible()) return it->get();
  }
  return nullptr;
}

void Application::RaiseForm(Form& form) {
  auto it = std::find_if(forms_.begin(), forms_.end(), [&](const auto& f) { return f.get() == &form; });
  if (it == forms_.end()) return;
  // Moves the form to the end and keeps the order of the rest: raising B in A B C D gives A C D B.
  // If D stays on top, the partition below then makes it A C B D.
  std::rotate(it, it + 1, forms_.end());
  // Forms that stay on top lie above the others, each group in its own order.
  std::stable_partition(forms_.begin(), forms_.end(), [](const auto& f) { return !f->always_on_top; });
  form.Invalidate();
}

void Application::FormShown(Form& form) {
  RaiseForm(form);
  UpdateActivation();
}

// A hidden form must not keep the mouse or a hint, and activation may have to pass to another
// form.
void Application::FormHidden(Form& form) {
  const auto inside = [&](Control* control) { return control && control->form() == &form; };
  if (inside(captured_)) captured_ = nullptr;
  if (inside(hovered_)) {
    hovered_ = nullptr;
    HideHint();
  }
  UpdateActivation();
}

// Clears the borrowed pointers to a control that are kept here and in the forms' focus. It has to
// run before the control's memory goes, or later input and painting would follow a dead pointer.
void Application::ForgetControl(Control* control) {
  if (captured_ == control) captured_ = nullptr;
  if (hovered_ == control) {
    hovered_ = nullptr;
    HideHint();
  }
  if (active_ == control) active_ = nullptr;
  for (auto& disabled : modal_disabled_) std::erase(disabled, control);
  for (const auto& form : forms_) {
    if (form && form->focused_ == control) form->focused_ = nullptr;
  }
  std::erase(picture_sources_, control);
}

void Application::AddPictureSource(Control& control) {
  // A control is listed once however often it is added, so Compose refreshes it once per picture.
  if (std::find(picture_sources_.begin(), picture_sources_.end(), &control) == picture_sources_.end()) {
    picture_sources_.push_back(&control);
  }
}

void Application::RemovePictureSource(Control& control) { std::erase(picture_sources_, &control); }

void Application::RegisterTimer(Timer* timer) { timers_.push_back(timer); }

void Application::UnregisterTimer(Timer* timer) { std::erase(timers_, timer); }

void Application::SetCursorSlot(int slot, gfx::CursorImage cursor) {
  cursors_[slot] = std::move(cursor);
  // A new image in an old slot can have the same address, which UpdateCursor would take for no
  // change; clearing the flag forces it to be set again.
  cursor_known_ = false;
}

void Application::ClearCursorSlot(int slot) {
  cursors_.erase(slot);
  // shown_cursor_ may now point to the erased image, so it must not be compared again.
  cursor_known_ = false;
}

const gfx::CursorImage* Application::CursorSlot(int slot) const {
  auto found = cursors_.find(slot);
  // Slots of 0 and below give no image, even if one was stored there.
  return slot > 0 && found != cursors_.end() ? &found->second : nullptr;
}

// Only sets a flag; Run and the modal loops see it before their next Step.
void Application::Terminate() { terminated_ = true; }

void Application::Run() {
  while (!terminated_) Step(true);
}

// Lets a long handler serve the loop: it dispatches what is waiting, without blocking for more,
// and then does the work that a turn of the loop would do.
void Application::ProcessMessages() {
  beat_.reset();  // a long handler that lets the loop run goes on the real clock
  while (auto event = NextEvent(false)) {
    FireDueTimers();
    if (on_input && event->kind != InputEvent::Kind::kRedraw) {
      // Inside a handler the input is reported at the time that handler began, with true to mark
      // it as nested; otherwise at the present time with false.
      on_input(*event, handler_began_.value_or(backend_.Now()), handler_began_.has_value());
    }
    Dispatch(*event);
  }
  RunDueWork();
}

// Like ProcessMessages, but input is put aside for a later NextEvent, so no input handler runs in
// the middle of the caller's work.
void Application::ProcessMessagesKeepingInput() {
  beat_.reset();
  while (auto event = backend_.PollEvent()) {
    if (event->kind == InputEvent::Kind::kRedraw) {
      Dispatch(*event);
    } else {
      // The modal depth is stored too, so that a dialog opened later does not receive input meant
      // for the forms below it.
      kept_.push_back({*event, modal_disabled_.size()});
    }
  }
  RunDueWork();
}

void Application::RunDueWork() {
  FireDueTimers();
  UpdateHint();
  // Released forms go before activation and painting, so neither deals with a form that is about
  // to vanish.
  ReapReleasedForms();
  UpdateActivation();
  Repaint();
  UpdateCursor();
}

std::optional<InputEvent> Application::NextEvent(bool wait) {
  // Input kept at depth 1 waits while a loop at depth 2 runs and is delivered once the depth is
  // back to 1. Only the front is tested, which preserves the order of kept input; meanwhile new
  // events still come from the backend.
  if (!kept_.empty() && kept_.front().depth >= modal_disabled_.size()) {
    const InputEvent event = kept_.front().event;
    kept_.pop_front();
    return event;
  }
  return wait ? backend_.WaitEvent(NextDeadline()) : backend_.PollEvent();
}

void Application::RunModal(Form& form) {
  // A form already in a modal loop cannot start another, and a released one cannot start any.
  if (form.modal_depth_ > 0 || form.released_) return;
  std::vector<Form*> disabled;
  for (const auto& other : forms_) {
    if (other.get() != &form) disabled.push_back(other.get());
  }
  modal_disabled_.push_back(std::move(disabled));
  const std::size_t level = modal_disabled_.size();
  // The raised depth keeps ReapReleasedForms from destroying the form while this function still
  // uses it.
  ++form.modal_depth_;
  // An earlier run may have left this true, which would end the loop at once.
  form.modal_done_ = false;
  // The other forms are already blocked at this point, so activation caused by showing the form
  // passes them over.
  form.Show();
  while (!form.modal_done_ && !form.released_ && !terminated_) Step(true);
  --form.modal_depth_;
  // Loops end in the reverse order they began, so this loop's set is the last one.
  if (modal_disabled_.size() >= level) modal_disabled_.resize(level - 1);
  if (!form.released_) form.Hide();
  UpdateActivation();
}

void Application::Step(bool wait) {
  beat_.reset();
  ReapReleasedForms();
  UpdateActivation();
  // Painted before the wait, so the screen shows the result of the last turn while the loop is
  // idle.
  Repaint();
  UpdateCursor();
  if (const std::optional<InputEvent> event = NextEvent(wait)) {
    const std::uint64_t taken = backend_.Now();
    // The timers that fell due before the input came run before it, as on the virtual clock,
    // where time stops at each deadline on its way to the input.
    FireDueTimers();
    if (on_input && event->kind != InputEvent::Kind::kRedraw) on_input(*event, taken, false);
    // The outer start time is put back after Dispatch, since a modal loop can run this Step inside
    // another handler.
    const std::optional<std::uint64_t> outer = std::exchange(handler_began_, taken);
    beat_ = taken;
    Dispatch(*event);
    beat_.reset();
    handler_began_ = outer;
  }
  FireDueTimers();
  UpdateHint();
}

// Gives the earliest time at which a timer or the hint needs attention, or nothing when the loop
// may wait for input alone.
std::optional<std::uint64_t> Application::NextDeadline() const {
  std::optional<std::uint64_t> next;
  const auto consider = [&](std::uint64_t at) { next = next ? std::min(*next, at) : at; };
  for (const Timer* timer : timers_) {
    // A timer without a handler is left out: FireDueTimers would not move its due time, and the
    // loop would wake for it again and again.
    if (timer->running() && timer->OnTimer) consider(timer->due());
  }
  // Only a hint that can show is waited for (as UpdateHint decides): one of a form beneath a
  // modal screen would be due for ever and the loop would never wait again.
  if (hovered_ && !hovered_->hint.empty() && hovered_->form() && TakesInput(*hovered_->form())) {
    // At most one of these two applies: the hint is still to appear, or it is shown and has to go.
    if (tip_.text.empty() && !hint_done_) consider(hover_since_ + kHintPause);
    if (!tip_.text.empty()) consider(hint_shown_at_ + kHintHidePause);
  }
  return next;
}

void Application::FireDueTimers() {
  beat_.reset();
  const std::uint64_t now = backend_.Now();
  // Collected first, because handlers may add or remove timers and so change the list.
  std::vector<Timer*> due;
  for (Timer* timer : timers_) {
    if (timer->running() && timer->OnTimer && timer->due() <= now) due.push_back(timer);
  }
  // Timers due at the same time keep the order in which they were registered.
  std::stable_sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) { return a->due() < b->due(); });
  for (Timer* timer : due) {
    // An earlier handler may have stopped, removed or rescheduled this one.
    if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) continue;
    if (!timer->running() || !timer->OnTimer || timer->due() > now) continue;
    const std::uint64_t was_due = timer->due();
    const bool on_beat = now - was_due < timer->interval();
    // Less than one interval late keeps the rhythm: due 1000, interval 100, now 1050 gives 1100.
    // Later than that, missed beats are dropped: now 1250 gives 1350. This comes before the
    // handler, since a nested loop in it would otherwise find the timer still due.
    timer->due_ = (on_beat ? was_due : now) + timer->interval();
    if (on_beat) beat_ = was_due;
    const std::optional<std::uint64_t> outer = std::exchange(handler_began_, was_due);
    Guarded(timer->form(), [&] {
      auto handler = timer->OnTimer;  // the handler may replace itself
      handler(*timer);
    });
    beat_.reset();
    handler_began_ = outer;
  }
}

// Runs a handler so that an exception ends in an error report and not in the loop. The form stays
// busy until that report returns, so it cannot be destroyed while the error box is open; a null
// form is allowed.
template <class F>
void Application::Guarded(Form* form, F&& handler) {
  if (form) ++form->busy_;
  try {
    handler();
  } catch (...) {
    ReportException(std::current_exception());
  }
  if (form) --form->busy_;
}

void Application::ReportException(std::exception_ptr error) {
  // This text stands for anything thrown that is not a std::exception.
  std::string message = "unknown error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
  }
  ShowError(message);
}

void Application::ShowError(const std::string& message) {
  const std::string text = WithFinalPeriod(message);
  Log("error " + text);
  // An error raised while the box is open, or after termination, is only logged, so error boxes do
  // not pile up.
  if (reporting_error_ || terminated_) return;
  reporting_error_ = true;
  try {
    MessageBoxForm& box = CreateForm<MessageBoxForm>("varendal", text);
    box.ShowModal();
    box.Release();
  } catch (...) {
  }
  reporting_error_ = false;
}

void Application::ShowSystemMessage(const std::string& caption, const std::string& text) {
  Log("messagebox " + text);
  MessageBoxForm& box = CreateForm<MessageBoxForm>(caption, text);
  box.ShowModal();
  box.Release();
}

void Application::Beep() { Log("beep"); }

void Application::Dispatch(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::kMouseMove:
    case InputEvent::Kind::kMouseDown:
    case InputEvent::Kind::kMouseUp: DispatchMouse(event); break;
    case InputEvent::Kind::kKeyDown:
    case InputEvent::Kind::kKeyUp:
    case InputEvent::Kind::kCharacter: DispatchKey(event); break;
    case InputEvent::Kind::kClose:
      // Closing goes to the topmost form that takes input, so a dialog is asked before the forms
      // it blocks.
      if (Form* form = ActiveForm()) Guarded(form, [&] { form->Close(); });
      break;
    case InputEvent::Kind::kQuit: Terminate(); break;
    // Only marks the picture as stale; the next Repaint draws it.
    case InputEvent::Kind::kRedraw: compositor_.Invalidate(); break;
  }
}

Control* Application::ControlAt(int x, int y) const {
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
    Form& form = **it;
    if (!form.visible() || !form.bounds().Contains(x, y)) continue;
    // A form that takes no input still covers what lies beneath it.
    if (!TakesInput(form)) return nullptr;
    const gfx::Rect client = form.ClientRect();
    // A point on the frame, outside the client area, belongs to the form itself.
    if (!client.Contains(x, y)) return &form;
    if (Control* hit = HitTest(form, x - client.left, y - client.top)) return hit;
    return &form;
  }
  return nullptr;
}

void Application::DispatchMouse(const InputEvent& event) {
  pointer_ = {event.x, event.y};
  Control* under = ControlAt(event.x, event.y);
  // After a press the captured control receives the mouse until the release, even when the pointer
  // has left it.
  Control* target = captured_ ? captured_ : under;
  if (target != hovered_) {
    hovered_ = target;
    // A change of control restarts the pause before a hint and allows one again.
    hover_since_ = Now();
    hint_done_ = false;
    HideHint();
  }
  if (!target) return;
  const gfx::Point origin = target->DesktopOrigin();
  // With an origin of (100, 80), an event at (130, 95) becomes (30, 15).
  gfx::Point local{event.x - origin.x, event.y - origin.y};
  if (auto* form = dynamic_cast<Form*>(target)) {
    const gfx::Rect client = form->ClientRect();
    // A form counts from its client area, so points above that area have a negative y.
    local = {event.x - client.left, event.y - client.top};
  }
  Form* owner = target->form();

  switch (event.kind) {
    case InputEvent::Kind::kMouseMove:
      if (target->OnMouseMove) Guarded(owner, [&] { target->OnMouseMove(*target, event.shift, local.x, local.y); });
      break;
    case InputEvent::Kind::kMouseDown:
      HideHint();
      // A press also uses up the hint until the pointer reaches another control.
      hint_done_ = true;
      captured_ = target;
      if (owner && target->focusable()) owner->SetFocus(target);
      if (target->OnMouseDown) {
        Guarded(owner, [&] { target->OnMouseDown(*target, event.button, event.shift, local.x, local.y); });
      }
      break;
    case InputEvent::Kind::kMouseUp: {
      const bool pressed_here = captured_ == target;
      // Capture ends before the handlers run, because a click may open a modal loop that needs the
      // mouse for its own controls.
      captured_ = nullptr;
      Guarded(owner, [&] {
        if (auto* form = dynamic_cast<Form*>(target); form && form == under &&
            form->CloseButtonRect().Contains(local.x, local.y)) {
          form->Close();
          return;
        }
        // The click comes first, then the release, as on the old platform.
        if (pressed_here && under == target && event.button == MouseButton::kLeft) target->Click();
        if (target->OnMouseUp) target->OnMouseUp(*target, event.button, event.shift, local.x, local.y);
      });
      break;
    }
    default: break;
  }
}

void Application::DispatchKey(const InputEvent& event) {
  Form* form = ActiveForm();
  if (!form) return;
  HideHint();
  Guarded(form, [&] {
    Control* focus = form->focused();
    auto* box = dynamic_cast<TextBox*>(focus);
    auto* list = dynamic_cast<ListBox*>(focus);
    // With key_preview the form sees keys before the focused control; without any focus it is the
    // one that gets them.
    const bool form_first = form->key_preview || !focus;
    switch (event.kind) {
      case InputEvent::Kind::kKeyDown: {
        int key = event.key;
        if (form_first && form->OnKeyDown) form->OnKeyDown(*form, key, event.shift);
        // A key that is 0 after the form's handler goes no further, neither to Tab handling nor to
        // the focused control.
        if (key == 0) return;
        if (key == keys::kTab && focus) {
          form->FocusNext((event.shift & shift::kShift) != 0);
          return;
        }
        if (box) box->KeyDown(key, event.shift);
        if (list && list->OnKeyDown) list->OnKeyDown(*list, key, event.shift);
        break;
      }
      case InputEvent::Kind::kCharacter: {
        unsigned char character = event.character;
        if (form_first && form->OnKeyPress) form->OnKeyPress(*form, character);
        // The Tab character is dropped because moving the focus belongs to the key press above.
        if (character == 0 || character == '\t') return;
        if (box) box->KeyPress(character);
        break;
      }
      case InputEvent::Kind::kKeyUp: {
        int key = event.key;
        if (form_first && form->OnKeyUp) form->OnKeyUp(*form, key, event.shift);
        if (key == 0) return;
        if (box) box->KeyUp(key, event.shift);
        break;
      }
      default: break;
    }
  });
}

// Takes a hint through its stages: waiting while tip_ is empty, shown once kHintPause has passed,
// and done after kHintHidePause, until the pointer changes control. The conditions must match
// those of NextDeadline, or the loop would wake too late or without need.
void Application::UpdateHint() {
  const std::uint64_t now = Now();
  const bool has_hint = hovered_ && !hovered_->hint.empty() && hovered_->form() && TakesInput(*hovered_->form());
  if (!has_hint) {
    HideHint();
    return;
  }
  if (tip_.text.empty() && !hint_done_ && now >= hover_since_ + kHintPause) {
    tip_ = PlaceToolTip(hovered_->hint, pointer_, PointerCursor(), fonts_, kDesktopWidth, kDesktopHeight);
    hint_shown_at_ = now;
    compositor_.InvalidateArea(tip_.rect);
  } else if (!tip_.text.empty() && now >= hint_shown_at_ + kHintHidePause) {
    HideHint();
    hint_done_ = true;
  }
}

void Application::HideHint() {
  if (tip_.text.empty()) return;
  // The area is marked before tip_ is emptied, since its rectangle is lost afterwards.
  compositor_.InvalidateArea(tip_.rect);
  tip_ = {};
}

const gfx::CursorImage* Application::PointerCursor() const {
  int number = 0;
  // The nearest control with a cursor number other than 0 decides, so a child without one takes
  // its parent's.
  for (Control* c = captured_ ? captured_ : hovered_; c && number == 0; c = c->parent()) number = c->cursor();
  return CursorSlot(number);
}

void Application::UpdateCursor() {
  const gfx::CursorImage* cursor = PointerCursor();
  // Spares the backend a call when nothing changed; the pointers are compared only while
  // cursor_known_ vouches for the old one.
  if (cursor_known_ && cursor == shown_cursor_) return;
  backend_.SetCursor(cursor);
  shown_cursor_ = cursor;
  cursor_known_ = true;
}

void Application::UpdateActivation() {
  Form* next = ActiveForm();
  if (next == active_) return;
  Form* previous = active_;
  // Set before the handlers, so that a loop run inside one sees the new state and does not report
  // the same change twice.
  active_ = next;
  if (previous && previous->OnDeactivate) Guarded(previous, [&] { previous->OnDeactivate(*previous); });
  // The deactivation handler may have changed the active form, in which case this activation is
  // out of date and is skipped.
  if (next && active_ == next && next->OnActivate) Guarded(next, [&] { next->OnActivate(*next); });
}

void Application::ReapReleasedForms() {
  for (std::size_t i = 0; i < forms_.size();) {
    Form& form = *forms_[i];
    // A busy or modal form stays for a later pass, because code further up the stack still refers
    // to it.
    if (form.released_ && form.busy_ == 0 && form.modal_depth_ == 0) {
      // Taken out of the list before it is destroyed, so its destruction meets a list without it.
      // The index stays, as the next form has moved into this place.
      std::unique_ptr<Form> gone = std::move(forms_[i]);
      forms_.erase(forms_.begin() + static_cast<std::ptrdiff_t>(i));
      gone.reset();
      continue;
    }
    ++i;
  }
}

void Application::Repaint() {
  // A backend without pictures skips composing too, so picture sources are not refreshed from
  // here.
  if (!backend_.ShowsPictures()) return;
  Compose();
  if (compositor_.unshown().empty()) return;
  backend_.Present(compositor_.desktop(), compositor_.unshown());
  // Clears the unshown area only after it has been presented, so a picture composed elsewhere is
  // still shown by the next Repaint.
  compositor_.Shown();
}

const gfx::Bitmap& Application::Compose() {
  // A source may add or remove sources (a film that closes), so the list is copied first.
  const std::vector<Control*> sources = picture_sources_;
  for (Control* source : sources) {
    // Tested before use, since an earlier refresh may have removed this source and the copy would
    // still hold its pointer.
    if (std::find(picture_sources_.begin(), picture_sources_.end(), source) != picture_sources_.end()) {
      source->RefreshPicture();
    }
  }
  compositor_.Compose(forms_, tip_);
  return compositor_.desktop();
}

}  // namespace varendal::ui
