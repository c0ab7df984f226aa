/*
 * Runs the naming quiz on screen, with NamingQuiz deciding what counts and the form showing the
 * outcome. Label1Click loads a question and arms it, then Timer3 counts the seconds down. A click
 * on an answer goes through la1Click, which shows marks and the answer picture and hands over to
 * Timer2 for the pause; running out of time skips the pause. Both ways lead back to Label1Click,
 * so the quiz goes round until the screen is left.
 */
#include "games/picture_naming/game10.h"

#include <string>
#include <string_view>

#include "games/picture_naming/game10_layout.h"
#include "games/picture_naming/picture_check.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/place.h"
#include "platform/ui/timer.h"
#include "shell/lit_looks.h"
#include "shell/shell.h"

namespace varendal::games::picture_naming {
namespace {

constexpr gfx::Pixel kNavy = gfx::MakePixel(0, 0, 128);
constexpr gfx::Pixel kRed = gfx::MakePixel(255, 0, 0);

// The screen's font sizes are pixels.
gfx::FontSpec Read01(int pixels, gfx::Pixel color) {
  return gfx::FontSpec{.face = "Read01", .pixels = pixels, .bold = true, .color = color};
}

ui::Label& PlaceLabel(ui::Control& parent, const std::string& name, const gfx::Rect& at, const gfx::FontSpec& font,
                      ui::Label::Alignment alignment) {
  ui::Label& label = ui::Place<ui::Label>(parent, name, at);
  label.transparent = true;
  label.font = font;
  label.alignment = alignment;
  return label;
}

// Indexes count from 0 and control names from 1: "la" with index 0 gives "la1".
std::string Numbered(const char* name, std::size_t index) {
  std::string numbered = name;
  numbered += std::to_string(index + 1);
  return numbered;
}

}  // namespace

TFgame10::TFgame10(ui::Application& app, shell::Shell& shell)
    : GameScreen(app, shell, 10), naming_(LoadNamingContent(shell.store())) {
  // Done before any control is placed: a ContentError from here leaves the constructor, so the
  // screen is not created with an incomplete disc.
  CheckItemPictures(shell.store(), naming_);

  // Back to front, as designed.
  m1 = &AddBackground(*this, "m1", layout::kBackground);
  m2 = &ui::Place<ui::Image>(*this, "m2", layout::kPicture);
  m2->stretch = true;
  // Holds the answer picture loaded with the question, so that la1Click can show it by a plain
  // assignment without reading the disc.
  m22 = &ui::Place<ui::Image>(*this, "m22", layout::kAnswerPicture);
  m22->Hide();
  for (std::size_t i = 0; i < la.size(); ++i) {
    ui::Label& label = PlaceLabel(*this, Numbered("la", i), layout::kAnswers[i], Read01(19, kNavy),
                                  ui::Label::Alignment::kRight);
    label.layout = ui::Label::Layout::kCenter;  // one line or two, in the middle of its plaque
    // The tag carries the slot number 1 to 4 that NamingQuiz::Answer expects, while the array
    // index stays one lower. The mark boxes use the same numbering.
    label.tag = static_cast<int>(i) + 1;
    label.SetCursor(2);
    label.OnClick = [this](ui::Control& sender) { la1Click(sender.tag); };
    la[i] = &label;
  }
  // The mark boxes have no picture until a mark is copied in; a click on one is a click
  // on the answer beside it.
  for (std::size_t i = 0; i < mo.size(); ++i) {
    ui::Image& box = ui::Place<ui::Image>(*this, Numbered("mo", i), layout::kMarkBoxes[i]);
    box.tag = static_cast<int>(i) + 1;
    box.SetCursor(2);
    box.OnClick = [this](ui::Control& sender) { la1Click(sender.tag); };
    mo[i] = &box;
  }
  mm1 = &AddImage(*this, "mm1", layout::kMarkSheet);
  mm2 = &AddImage(*this, "mm2", layout::kMarkSheet);
  mm3 = &AddImage(*this, "mm3", layout::kMarkSheet);
  // The sheets are only sources: ShowMarks takes from them the part for a single box.
  for (ui::Image* sheet : {mm1, mm2, mm3}) sheet->Hide();
  ln1 = &PlaceLabel(*this, "ln1", layout::kCounters[0], Read01(16, kRed), ui::Label::Alignment::kCenter);
  ln2 = &PlaceLabel(*this, "ln2", layout::kCounters[1], Read01(16, kRed), ui::Label::Alignment::kCenter);
  ln3 = &PlaceLabel(*this, "ln3", layout::kCounters[2], Read01(16, kRed), ui::Label::Alignment::kCenter);
  lt1 = &PlaceLabel(*this, "lt1", layout::kSeconds, Read01(29, kRed), ui::Label::Alignment::kCenter);
  AddExitPair(*this, layout::kExitButtons);

  // Both timers are created stopped. Timer3 belongs to an armed question and Timer2 to the pause
  // after an answer, and each handler stops its own timer before it asks for the next question.
  Timer3 = &ui::Create<ui::Timer>(*this, "Timer3", 1000, false);
  Timer3->OnTimer = [this](ui::Timer&) { Timer3Timer(); };
  Timer2 = &ui::Create<ui::Timer>(*this, "Timer2", 1000, false);
  Timer2->OnTimer = [this](ui::Timer&) { Timer2Timer(); };

  ShowCounters(quiz_.counters());
  // The first question comes when the screen is shown.
  OnShow = [this, frame = OnShow](Form& form) {
    frame(form);
    Label1Click();
  };
}

void TFgame10::Label1Click() {
  // Between the steps the screen lives on (timers, repaints) while the player's input waits
  // until the question is ready; the quiz takes no answer before it is armed.
  app().ProcessMessagesKeepingInput();
  // The drawn item selects both pictures below, and the quiz keeps the question to judge the
  // answer later.
  const Question question = quiz_.NextQuestion(shell().random());
  gfx::Bitmap picture;
  shell().store().LoadPackPicture(kQuestionPicturePack, kQuestionPicturePrefix, naming_.Picture(question.item), picture);
  m2->SetPicture(std::move(picture));
  app().ProcessMessagesKeepingInput();
  for (std::size_t i = 0; i < la.size(); ++i) {
    ui::Label& label = *la[i];
    const std::string text = naming_.AnswerText(question.slots[i]);
    // Wrapping measures with the label's own font, so the font has to be set before this;
    // PlaceLabel has done so.
    label.SetCaption(WrapCaption(text, label.width(), [&label](std::string_view t) { return label.TextWidth(t); }));
  }
  app().ProcessMessagesKeepingInput();
  gfx::Bitmap answer;
  shell().store().LoadPackPicture(kAnswerPicturePack, kAnswerPicturePrefix, naming_.Picture(question.item), answer);
  m22->SetPicture(std::move(answer));
  // Arming comes last, when the picture, the four names and the hidden answer picture are all in
  // place. Arming earlier would let a click be judged against a half-built question.
  quiz_.Arm();
  // lt1 keeps its old text until the first second.
  Timer3->Start();
}

// The quiz accepts one answer per armed question. A second click during the pause comes back not
// accepted and leaves marks, counters and timers alone.
void TFgame10::la1Click(int slot) {
  const NamingQuiz::AnswerResult result = quiz_.Answer(slot);
  if (!result.accepted) return;
  ShowMarks(result.marks);
  // The answer picture takes the question picture's place; m22 itself stays hidden.
  m2->AssignPicture(*m22);
  PlayEffect(result.effect);
  Timer3->Stop();
  Timer2->Start();
  ShowCounters(result.counters);
}

// Sets all four boxes on each call, so marks of an earlier question cannot linger. If slot 1 is
// correct and the player clicks 3, box 3 is lit from mm1 and box 1 from mm3, and the other two are
// cleared.
void TFgame10::ShowMarks(const Marks& marks) {
  for (std::size_t i = 0; i < mo.size(); ++i) {
    switch (marks[i]) {
      case Mark::kNone:
        mo[i]->ClearPicture();
        break;
      case Mark::kRight:
        shell::LightFromSheet(*mo[i], *mm2);
        break;
      case Mark::kWrong:
        shell::LightFromSheet(*mo[i], *mm1);
        break;
      case Mark::kCorrect:
        shell::LightFromSheet(*mo[i], *mm3);
        break;
    }
  }
}

void TFgame10::ShowCounters(const Counters& counters) {
  ln1->SetCaption(std::to_string(counters.asked));
  ln2->SetCaption(std::to_string(counters.wrong));
  ln3->SetCaption(std::to_string(counters.right));
}

void TFgame10::Timer3Timer() {
  const NamingQuiz::TickResult tick = quiz_.Tick();
  if (!tick.counted) return;
  // The number shown is the one before the countdown step, so the tick that times out still puts 0
  // on the label.
  lt1->SetCaption(std::to_string(tick.shown));
  if (!tick.timed_out) {
    if (tick.effect != 0) PlayEffect(tick.effect);
    return;
  }
  // Lost by time: counted as a wrong answer, no mark, no answer picture, no pause.
  Timer3->Stop();
  // Stopped before Label1Click, which lets messages through while it loads and starts the timer
  // afresh at its end.
  ShowCounters(tick.counters);
  PlayEffect(tick.effect);
  Label1Click();
}

void TFgame10::Timer2Timer() {
  const NamingQuiz::PauseResult pause = quiz_.PauseTick();
  if (!pause.next_question) return;
  // PauseTick has already emptied the marks, so this call clears the boxes.
  ShowMarks(quiz_.marks());
  PlayEffect(pause.effect);
  Timer2->Stop();
  Label1Click();
}

}  // namespace varendal::games::picture_naming
