/*
 * Runs a quiz round on screen: timer ticks and clicks are passed to `round_`, and its results
 * decide what is drawn, played and started next. Timer1 counts a question down; an accepted answer
 * stops it and starts Timer3, whose ticks end the feedback, show the next question and start
 * Timer1 again. Independently, Timer5 has the score board and the room's picture slide in by
 * turns, moved by tp2 and tp3. The button looks are copied from hidden pictures, and LitButton,
 * ClickedButton and RightButton remember which buttons must be cleared.
 */
#include "competition/question_screen.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "competition/competition_layout.h"
#include "competition/quiz/line_breaking.h"
#include "competition/quiz/question_line.h"
#include "competition/vidiob.h"
#include "content/pack_bitmap.h"
#include "platform/media/animation.h"
#include "platform/media/film_support.h"
#include "platform/sys/content_error.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/place.h"
#include "platform/ui/timer.h"
#include "shell/shell.h"

namespace varendal::competition {
namespace {

namespace at = layout::unit12;

constexpr const char* kRoomPictures = "data1\\data017.dat";
constexpr const char* kIdle = "data1\\game7.avi";
constexpr const char* kHappy = "data1\\game5.avi";
constexpr const char* kSad = "data1\\game6.avi";
constexpr gfx::Pixel kPanelColor = gfx::MakePixel(148, 133, 105);
constexpr gfx::Pixel kPopUpColor = gfx::MakePixel(212, 156, 71);
// Pixels per tick; tp2 passes it as it is and tp3 negated, to match the side its panel comes from.
constexpr int kSlideStep = 10;

// The screen's sizes are pixels, as the name fields' are: a question of two lines at 19 fits
// its 54-pixel label only so.
gfx::FontSpec Read01(int pixels, gfx::Pixel color) {
  return gfx::FontSpec{.face = "Read01", .pixels = pixels, .bold = true, .color = color};
}

ui::Label& PlaceLabel(ui::Control& parent, const char* name, const gfx::Rect& at, const gfx::FontSpec& font,
                      ui::Label::Alignment alignment) {
  ui::Label& label = ui::Place<ui::Label>(parent, name, at);
  label.transparent = true;
  label.font = font;
  label.alignment = alignment;
  return label;
}

}  // namespace

QuestionScreen::QuestionScreen(ui::Application& app, shell::Shell& shell, CompetitionState& state, const Setup& setup)
    : Form(app, setup.class_name),
      shell_(shell),
      state_(state),
      // A missing question table stops the screen being made: the error box reports it.
      questions_(QuestionSet::Load(shell.store(), state.QuestionSet())) {
  caption = "varendal";
  color = gfx::MakePixel(255, 255, 255);
  SetBounds(0, 0, at::kWidth, at::kHeight);
  if (!questions_.text_error().empty()) app.Log("questions " + questions_.text_error());
  // Has to come first, as the calls below use its controls. Its handlers read `round_`, which is
  // made a few lines later, so no timer or mouse event may be handled in between.
  MakeControls(setup);

  if (state_.QuizRoom == 4) decoration_->Show();
  HidePopUp();
  round_.emplace(state_, questions_, shell_.random(), setup.players);
  ShowBoard();
  StartAnimation(kIdle);
  // The panels wait below the small panel; the room's picture slides in first.
  for (ui::Panel* panel : {p2, p3}) panel->SetBounds(0, 200, p1->width(), p1->height());
  SlideRoomPicture();
  // The room's picture is already sliding in, so the first Timer5 tick must bring the score board.
  ScoreBoardNext = true;

  OnShow = [this](Form&) {
    SetSize(at::kWidth, at::kHeight);
    CenterOnDesktop();
  };
  key_preview = true;
  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape) LeaveRound();
  };
  // A close request is refused; the round is left as by the exit button.
  OnCloseQuery = [this](Form&) {
    LeaveRound();
    // LeaveRound releases the form itself when the round allows it, so the close is refused in
    // either case.
    return false;
  };
}

QuestionScreen::~QuestionScreen() = default;

void QuestionScreen::MakeControls(const Setup& setup) {
  // Back to front, as designed: the hidden looks lie behind the background.
  const auto hidden = [this](const char* name, const gfx::Rect& r) {
    // Hidden pictures still serve as sources: the strips for the button looks, `m66` for the
    // progress bar and the score artwork for `pm2`.
    ui::Image& image = ui::Place<ui::Image>(*this, name, r);
    shell_.LoadArt(image, class_name());
    image.Hide();
    return &image;
  };
  const char* strip_names[] = {"mm1", "mm2", "mm3", "mm4"};
  for (std::size_t k = 0; k < strips_.size(); ++k) strips_[k] = hidden(strip_names[k], at::kButtonStrip);
  m66 = hidden("m66", at::kFullProgress);
  score_art_ = hidden(setup.score_art, {0, 0, at::kPanel.width, at::kPanel.height});

  m1 = &ui::Place<ui::Image>(*this, "m1", at::kBackground);
  shell_.LoadArt(*m1, class_name());
  m1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { ClearHighlights(); };
  decoration_ = hidden(setup.decoration, at::kDecoration);
  decoration_->transparent = true;
  Image1 = hidden("Image1", at::kSkipLit);
  // Label1 is made later and lies in front, so a move reaches Image1 where Label1 doesn't cover
  // it, and the light goes off there.
  Image1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { Image1->Hide(); };

  l9 = &PlaceLabel(*this, "l9", setup.question, Read01(19, gfx::MakePixel(255, 255, 255)), ui::Label::Alignment::kRight);
  l9->tag = 5;
  l9->show_accel_char = setup.question_accelerator;
  l9->OnMouseMove = [this](ui::Control&, unsigned, int, int) { ShowLongQuestion(); };
  const char* label_names[] = {"l10", "l11", "l12"};
  const char* button_names[] = {"l5", "l6", "l7"};
  for (int k = 0; k < 3; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // The answers take their font from `l9`, which must therefore exist already. Label and button
    // of an answer both report the same number, 1 to 3.
    ui::Label& answer = PlaceLabel(*this, label_names[i], setup.answers[i], l9->font, ui::Label::Alignment::kRight);
    answer.tag = k + 1;
    answer.SetCursor(2);
    answer.OnClick = [this, k](ui::Control&) { AnswerQuestion(k + 1); };
    answer.OnMouseMove = [this](ui::Control&, unsigned, int, int) { HidePopUp(); };
    answer_labels_[i] = &answer;
    ui::Image& button = ui::Place<ui::Image>(*this, button_names[i], setup.buttons[i]);
    button.tag = k + 1;
    button.SetCursor(2);
    button.OnClick = [this, k](ui::Control&) { AnswerQuestion(k + 1); };
    button.OnMouseMove = [this, k](ui::Control&, unsigned, int, int) { LightButton(k + 1); };
    buttons_[i] = &button;
  }

  l17 = &PlaceLabel(*this, "l17", at::kSeconds, Read01(24, gfx::MakePixel(255, 0, 0)), ui::Label::Alignment::kCenter);
  // Carries no text; it is the surface that DrawProgress paints on.
  m6 = &PlaceLabel(*this, "m6", at::kProgress, {}, ui::Label::Alignment::kLeft);
  Label1 = &ui::Place<ui::Label>(*this, "Label1", at::kSkip);
  Label1->transparent = true;
  Label1->hint = "next question";
  Label1->SetCursor(2);
  Label1->OnClick = [this](ui::Control&) { SkipQuestion(); };
  Label1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { Image1->Show(); };
  exit_.emplace(*this, shell_, class_name(), at::kExitButtons, "out2", "out1", "exit", [this] { LeaveRound(); });

  MakeScorePanel(setup);
  ani = &ui::Place<media::Animation>(*this, "ani", at::kCharacter);

  labcamov = &PlaceLabel(*this, "labcamov", setup.question, Read01(13, gfx::MakePixel(0, 0, 0)), ui::Label::Alignment::kRight);
  labcamov->color = kPopUpColor;
  // Keeps the question as one unbroken line, because the caption of `l9` holds the wrapped text
  // and can't be measured as a whole.
  l2 = &ui::Create<ui::Label>(*this, "l2");
  l2->Hide();

  // Timer1, Timer5 and the first-question timer run from the start; Timer3, tp2 and tp3 wait until
  // an answer or a slide starts them.
  Timer1 = &ui::Create<ui::Timer>(*this, "Timer1", 1000, true);
  Timer1->OnTimer = [this](ui::Timer&) { CountdownTick(); };
  Timer3 = &ui::Create<ui::Timer>(*this, "Timer3", 1000, false);
  Timer3->OnTimer = [this](ui::Timer&) { FeedbackTick(); };
  Timer5 = &ui::Create<ui::Timer>(*this, "Timer5", 4000, true);
  Timer5->OnTimer = [this](ui::Timer&) { SlidePanels(); };
  tp2 = &ui::Create<ui::Timer>(*this, "tp2", 1, false);
  tp2->OnTimer = [this](ui::Timer& t) { SlideStep(*p2, t, kSlideStep); };
  tp3 = &ui::Create<ui::Timer>(*this, "tp3", 1, false);
  tp3->OnTimer = [this](ui::Timer& t) { SlideStep(*p3, t, -kSlideStep); };
  first_question_ = &ui::Create<ui::Timer>(*this, setup.first_question, setup.first_question_delay, true);
  // Fires once. Later questions are shown by the countdown, a skip or the end of the feedback.
  first_question_->OnTimer = [this](ui::Timer& t) {
    t.Stop();
    ShowQuestion();
  };
}

// `p2` and `p3` are children of `p1`, so their positions are relative to it and (0, 0) means fully
// in view. The counts sit on `p2` and slide along with it.
void QuestionScreen::MakeScorePanel(const Setup&) {
  const gfx::Rect whole{0, 0, at::kPanel.width, at::kPanel.height};
  p1 = &ui::Place<ui::Panel>(*this, "p1", at::kPanel);
  p1->color = kPanelColor;
  ui::Place<ui::Image>(*p1, "pm1", whole);
  p2 = &ui::Place<ui::Panel>(*p1, "p2", whole);
  p2->color = kPanelColor;
  pm2 = &ui::Place<ui::Image>(*p2, "pm2", whole);
  const char* count_names[] = {"l14", "l15", "l16"};
  for (std::size_t k = 0; k < counts_.size(); ++k) {
    counts_[k] = &PlaceLabel(*p2, count_names[k], at::kCounts[k], Read01(21, gfx::MakePixel(255, 0, 0)),
                             ui::Label::Alignment::kCenter);
  }
  p3 = &ui::Place<ui::Panel>(*p1, "p3", whole);
  p3->color = kPanelColor;
  pm3 = &ui::Place<ui::Image>(*p3, "pm3", whole);
  pm3->stretch = true;
}

// A file that can't be found or played is logged and the round goes on without that animation.
void QuestionScreen::StartAnimation(const char* file) {
  try {
    ani->SetFile(shell_.disc().Resolve(file), file);
    ani->Play();
    app().Log(std::string("animation ") + file);
  } catch (const std::exception& error) {
    app().Log(std::string("animation ") + file + " failed: " + error.what());
  }
}

void QuestionScreen::PlayEffect(int number) {
  if (shell_.SoundOn) shell_.PlayEffect(number);
}

// --- The question -----------------------------------------------------------------------

void QuestionScreen::ShowQuestion() {
  // Reads the round's current record, so callers let the round move on before they call this.
  l17->SetCaption(std::to_string(round_->time_left()));
  const int record = round_->record();
  const std::string line = QuestionLine(questions_.QuestionText(record), round_->question_number());
  l2->SetCaption(line);
  // Measures with the label's own font and width, so both must be set before the text is wrapped.
  const auto wrap = [](ui::Label& label, std::string_view text) {
    label.SetCaption(WrapLabel(text, label.width(), [&label](std::string_view t) { return label.TextWidth(t); }));
  };
  wrap(*l9, line);
  for (int k = 0; k < 3; ++k) wrap(*answer_labels_[static_cast<std::size_t>(k)], questions_.Answer(record, k + 1));
  QuestionShown();
}

void QuestionScreen::ShowBoard() {
  const BoardNumbers board = round_->board();
  counts_[0]->SetCaption(std::to_string(board.answered));
  counts_[1]->SetCaption(std::to_string(board.correct));
  counts_[2]->SetCaption(std::to_string(board.wrong));
}

void QuestionScreen::DrawProgress() {
  // Limits the strip to the bar: with `m6` 100 pixels wide, a progress width of 120 draws 100.
  const int width = std::min(round_->ProgressWidth(), m6->width());
  if (width <= 0 || !m66->has_picture()) return;
  gfx::Canvas canvas = m6->OverlayCanvas();
  // Offset of the bar inside the full picture, so that the copied part is the one lying at the
  // bar's place. With `m66` at left 40 and `m6` at left 52, copying starts at column 12.
  const int dx = m6->left() - m66->left(), dy = m6->top() - m66->top();
  canvas.CopyRect({0, 0, width, m6->height()}, m66->picture(), {dx, dy, width, m6->height()});
}

// Drawing on the bar lasts until it is hidden.
void QuestionScreen::ClearProgress() {
  m6->Hide();
  m6->Show();
}

void QuestionScreen::CountdownTick() {
  const CountdownEvent event = round_->Tick();
  l17->SetCaption(std::to_string(round_->time_left()));
  DrawProgress();
  if (event == CountdownEvent::kFiveSecondsLeft) PlayEffect(4);
  if (event == CountdownEvent::kTimeUp) PlayEffect(5);
  // kTimeUp plays its effect and leaves the question standing; the screen changes when a tick
  // returns kTimedOut.
  if (event != CountdownEvent::kTimedOut) return;
  HidePopUp();
  ClearProgress();
  ShowBoard();
  ShowQuestion();
}

void QuestionScreen::AnswerQuestion(int button) {
  const AnswerOutcome outcome = round_->Answer(button);
  // A refused answer must change nothing: the timers and looks of the current state stay as they
  // are.
  if (!outcome.accepted) return;
  // FeedbackTick clears the clicked button's picture. If LitButton still named that button,
  // LightButton would take it for lit and not light it again.
  LitButton = 0;
  ClickedButton = outcome.clicked;
  // `on_button` counts from 1 and is turned into an index; `strip` is an index already.
  const auto look = [this](int on_button, int strip) {
    shell::LightFromSheet(*buttons_[static_cast<std::size_t>(on_button - 1)], *strips_[static_cast<std::size_t>(strip)]);
  };
  if (outcome.correct) {
    // The draw is added to the base number: 3 plays effect 414 here and 424 for a wrong answer.
    PlayEffect(411 + shell_.random().Between(0, 4));
    look(outcome.clicked, 1);
    StartAnimation(kHappy);
  } else {
    PlayEffect(421 + shell_.random().Between(0, 4));
    look(outcome.clicked, 2);
    // Set for a wrong answer alone. After a correct one it stays 0, and FeedbackTick has just the
    // clicked button to clear.
    RightButton = outcome.right_answer;
    look(outcome.right_answer, 3);
    StartAnimation(kSad);
  }
  // Without this stop the countdown could time the question out while its answer is still being
  // shown.
  Timer1->Stop();
  Timer3->Start();
  ShowBoard();
  // Comes last because the prompt is modal: looks, counts and the feedback wait must be in place
  // before it opens.
  if (outcome.offer_film) OfferFilm();
}

void QuestionScreen::OfferFilm() {
  if (!media::FilmsPlayable()) return;
  // The prompt holds the feedback wait once it is made: a prompt whose texts cannot be read
  // leaves the wait running, or the screen would stay on this answer for good.
  Tfvidiob& prompt = app().CreateForm<Tfvidiob>(shell_, state_, *this);
  prompt.ShowModal();
  prompt.Release();
}

void QuestionScreen::SkipQuestion() {
  // When the round refuses the skip, nothing on screen changes.
  if (!round_->Skip()) return;
  PlayEffect(43);
  // DrawProgress only paints over what is there, so the old question's longer bar would otherwise
  // remain. Timer1 isn't restarted here, so the first tick of the new question comes when the
  // running period ends.
  ClearProgress();
  l17->SetCaption(std::to_string(round_->time_left()));
  ShowBoard();
  ShowQuestion();
}

void QuestionScreen::FeedbackTick() {
  // Returns early on the ticks before the round ends the wait; the rest runs once per answer.
  if (!round_->FeedbackTick()) return;
  PlayEffect(56);
  HidePopUp();
  ClearProgress();
  ShowBoard();
  ShowQuestion();
  // A new period of the countdown from now.
  Timer1->Stop();
  Timer1->Start();
  Timer3->Stop();
  StartAnimation(kIdle);
  // Goes through pointers so that both numbers are reset as well. After a wrong click on 2 with 3
  // right, buttons_[1] and buttons_[2] are cleared; a 0 is skipped.
  for (int* button : {&ClickedButton, &RightButton}) {
    if (*button) buttons_[static_cast<std::size_t>(*button - 1)]->ClearPicture();
    *button = 0;
  }
}

void QuestionScreen::LeaveRound() {
  // Escape, the exit button and a close request all end here. The `released()` test keeps a
  // repeated request from playing the effect and releasing the form again.
  if (released() || !round_->CanLeave()) return;
  PlayEffect(1);
  Release();
}

// Timer1 isn't touched, since AnswerQuestion has stopped it before the film is offered.
void QuestionScreen::PauseForFilm() {
  Timer3->Stop();
  Timer5->Stop();
  ani->Stop();
}

void QuestionScreen::ResumeAfterFilm() {
  // Starts Timer3 whether or not it ran before, so this call belongs after PauseForFilm, within an
  // answer's feedback wait.
  Timer3->Start();
  Timer5->Start();
  ani->Play();
}

// --- The small panel ----------------------------------------------------------------------

void QuestionScreen::SlidePanels() {
  if (ScoreBoardNext) {
    SlideScoreBoard();
  } else {
    SlideRoomPicture();
  }
  ScoreBoardNext = !ScoreBoardNext;
}

void QuestionScreen::SlideScoreBoard() {
  // Starts beyond the upper left corner of `p1`; the negative position goes with tp2's positive
  // step.
  p2->SetPosition(-p2->width(), -p2->height());
  pm2->AssignPicture(*score_art_);
  // The other panel stays at its place underneath, so the new one has to slide in over it.
  p2->BringToFront();
  tp2->Start();
}

void QuestionScreen::SlideRoomPicture() {
  // Starts beyond the lower right corner, matching tp3's negative step.
  p3->SetPosition(p3->width(), p3->height());
  // Room number and difficulty are joined as digits: room 2 at difficulty 1 gives "ak21".
  const std::string name = "ak" + std::to_string(state_.QuizRoom) + std::to_string(state_.Difficulty);
  try {
    gfx::Bitmap picture;
    content::LoadPackBitmap(shell_.store(), kRoomPictures, name, picture);
    pm3->SetPicture(std::move(picture));
  } catch (const sys::ContentError& error) {
    // After a failed load `pm3` keeps the picture it had, and the panel still slides in.
    app().Log("picture " + std::string(kRoomPictures) + " " + name + " failed: " + error.what());
  }
  p3->BringToFront();
  tp3->Start();
}

// Each coordinate moves `step` towards 0 and stops there.
void QuestionScreen::SlideStep(ui::Panel& panel, ui::Timer& timer, int step) {
  // The clamp stops a coordinate exactly at 0: from -25 with step 10 it goes -15, -5, 0, and from
  // 25 with step -10 it goes 15, 5, 0. The sign of the step must be opposite to that of the start,
  // or the panel would jump to 0 at once.
  const auto towards_zero = [step](int v) { return step > 0 ? std::min(0, v + step) : std::max(0, v + step); };
  panel.SetPosition(towards_zero(panel.left()), towards_zero(panel.top()));
  // The shorter side arrives first and waits at 0; the timer runs until both have arrived.
  if (panel.left() == 0 && panel.top() == 0) timer.Stop();
}

// --- Highlights and the pop-up ----------------------------------------------------------

void QuestionScreen::LightButton(int button) {
  // While answers are locked the buttons show the result, which lighting would overwrite. The
  // second test avoids copying the same look on each mouse move.
  if (round_->answer_lock() || LitButton == button) return;
  // The pointer can pass from one button to the next without touching the background, so the old
  // light is cleared here too.
  ClearLitButton();
  shell::LightFromSheet(*buttons_[static_cast<std::size_t>(button - 1)], *strips_[0]);
  LitButton = button;
}

void QuestionScreen::ClearLitButton() {
  // The buttons get no artwork of their own, so removing the picture lets the background show
  // again.
  if (LitButton) buttons_[static_cast<std::size_t>(LitButton - 1)]->ClearPicture();
  LitButton = 0;
}

void QuestionScreen::ClearHighlights() {
  exit_->Darken();
  HidePopUp();
  Image1->Hide();
  // The lock protects the looks of a given answer when the mouse crosses the background.
  if (!round_->answer_lock()) ClearLitButton();
}

void QuestionScreen::ShowLongQuestion() {
  const auto measure = [this](std::string_view t) { return labcamov->TextWidth(t); };
  // A question that fits on one line of `l9` needs no pop-up.
  if (l9->TextWidth(l2->caption()) <= l9->width()) {
    HidePopUp();
    return;
  }
  // Set up once per appearance, until HidePopUp resets the owner. The font must be copied before
  // the breaking below, which measures with `labcamov`. A 54-pixel label gives a pop-up 81 pixels
  // high, and the current top is kept, so it stays parked for now.
  if (PopUpOwner != l9) {
    labcamov->font = l9->font;
    labcamov->transparent = false;
    labcamov->SetBounds(l9->left(), labcamov->top(), l9->width(), l9->height() + l9->height() / 2);
    PopUpOwner = l9;
  }
  const std::vector<std::string> lines = BreakLongQuestion(l2->caption(), l9->width(), measure);
  labcamov->SetCaption(JoinLines(lines));
  // Two lines can be read in `l9` itself, so the pop-up moves into view from three lines on.
  if (lines.size() >= 3) {
    labcamov->SetPosition(labcamov->left(), l9->top());
    labcamov->BringToFront();
  }
}

void QuestionScreen::HidePopUp() {
  // Hiding means moving it to the parked top; the label stays visible as a control, and its left
  // edge is kept.
  labcamov->SetPosition(labcamov->left(), at::kPopUpParkedTop);
  PopUpOwner = nullptr;
}

}  // namespace varendal::competition
