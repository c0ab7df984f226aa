/*
 * Puts the quiz on a form and turns clicks, pointer moves and timer ticks into calls on the
 * SortingQuiz in game_, then carries out what the returned structs say. The quiz decides on names,
 * lamps, effects and lit buttons; the handlers here draw, sound and time them. An answer, clicked
 * or timed out, runs through ShowAnswered into ShowAsked, which puts up the next name or ends the
 * game. The quiz keeps its own note of whether Timer2 runs, so the timer must start and stop just
 * as those results tell.
 */
#include "games/sorting_quiz/game4.h"

#include <functional>
#include <string>
#include <vector>

#include "games/frame/outcome_effects.h"
#include "games/sorting_quiz/game4_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/place.h"
#include "platform/ui/timer.h"
#include "shell/lit_looks.h"
#include "shell/shell.h"

namespace varendal::games::sorting_quiz {
namespace {

std::string Numbered(const char* stem, int n) {
  std::string name = stem;
  name += std::to_string(n);
  return name;
}

// The quiz knows names by number alone, so the order must stay that of the names: name 5 has its
// group at index 4 here and its text at index 4 of names_.
std::vector<int> GroupsOf(const SortingNames& names) {
  std::vector<int> groups;
  groups.reserve(names.size());
  for (const SortingName& name : names) groups.push_back(name.group);
  return groups;
}

}  // namespace

TFgame4::TFgame4(ui::Application& app, shell::Shell& shell) : GameScreen(app, shell, 4) {
  // Back to front, as designed: the lit art and the two sheets lie behind the background.
  Image24 = &AddImage(*this, "Image24", layout::kNewGameArt);
  m23 = &AddImage(*this, "m23", layout::kButtonSheet);
  m23->Hide();
  m22 = &AddImage(*this, "m22", layout::kLampSheet);
  m22->Hide();
  m1 = &AddBackground(*this, "m1", layout::kBackground);
  // Beside the frame's highlights, the background darkens a lit group button.
  const ui::Control::MouseMoveHandler clear_highlights = m1->OnMouseMove;
  m1->OnMouseMove = [this, clear_highlights](ui::Control& sender, unsigned shift, int x, int y) {
    clear_highlights(sender, shift, x, y);
    m1MouseMove();
  };

  Label1 = &ui::Place<ui::Label>(*this, "Label1", layout::kNameLine);
  Label1->alignment = ui::Label::Alignment::kCenter;
  Label1->layout = ui::Label::Layout::kCenter;
  Label1->transparent = true;
  Label1->font = layout::kNameFont;
  // Keeps the current name while the blink empties Label1, so that a later tick can put it back.
  Label2 = &ui::Place<ui::Label>(*this, "Label2", layout::kNameLine);
  Label2->Hide();

  for (int n = 1; n <= kLamps; ++n) {
    Lamps[static_cast<std::size_t>(n - 1)] = &ui::Place<ui::Image>(*this, Numbered("Image", n), layout::Lamp(n));
  }
  for (int group = 1; group <= kGroups; ++group) {
    ui::Image& button = ui::Place<ui::Image>(*this, Numbered("Image", 20 + group),
                                             layout::kGroupButtons[static_cast<std::size_t>(group - 1)]);
    // The shared handlers read the group back from the tag: Image22 carries 2.
    button.tag = group;
    button.SetCursor(kButtonCursor);
    button.OnClick = [this](ui::Control& sender) { Image21Click(sender); };
    button.OnMouseMove = [this](ui::Control& sender, unsigned, int, int) { Image21MouseMove(sender); };
    GroupButtons[static_cast<std::size_t>(group - 1)] = &button;
  }

  Label6 = &AddNewGameArea(*this, layout::kNewGameArea, *Image24);
  AddExitPair(*this, layout::kExitButtons);

  Timer2 = &ui::Create<ui::Timer>(*this, "Timer2", kShownMs, false);
  Timer2->OnTimer = [this](ui::Timer&) { Timer2Timer(); };

  const std::function<void(Form&)> frame_show = OnShow;
  // The frame's own show handler runs first, so that sending Image24 to the back comes after
  // whatever it does.
  OnShow = [this, frame_show](Form& form) {
    frame_show(form);
    FormShow();
  };

  names_ = LoadSortingNames(shell.store());
  game_ = std::make_unique<SortingQuiz>(GroupsOf(names_));
  // Has to come last, as it uses the lamps, labels, timer and quiz set up above.
  NewGame();
}

void TFgame4::FormShow() { Image24->SendToBack(); }

void TFgame4::NewGame() {
  NewGameStep();
  for (ui::Image* lamp : Lamps) lamp->ClearPicture();
  ShowAsked(game_->NewGame(shell().random()));
}

void TFgame4::ShowAsked(const SortingQuiz::Asked& asked) {
  if (asked.name != 0) {
    const std::string& text = names_[static_cast<std::size_t>(asked.name - 1)].text;
    Label2->SetCaption(text);
    Label1->SetCaption(text);
    if (asked.start_timer) {
      // A stopped timer starts with the name's first whole second.
      Timer2->SetInterval(kShownMs);
      Timer2->Start();
    }
    return;
  }
  // The quiz has already noted its timer as stopped; stopping Timer2 here keeps the two in step,
  // so the next game starts it afresh.
  Timer2->Stop();
  Label1->SetCaption("");
  DarkenButton(asked.darken);
  if (asked.ending == Ending::kWon) {
    SuccessEffect(shell());
    ShowMessage(kWonMessage);
  } else {
    FailureEffect(shell());
    ShowMessage(kLostMessage);
  }
}

void TFgame4::ShowAnswered(const SortingQuiz::Answered& answered) {
  if (!answered.counted) return;
  PlayEffect(answered.effect);
  // Lit before the next step is shown, so the last lamp is on by the time the ending's message
  // comes. The third wrong answer lights lamp 13.
  shell::LightFromSheet(lamp(answered.lamp), *m22);
  ShowAsked(answered.next);
}

void TFgame4::Image21Click(ui::Control& button) { ShowAnswered(game_->Answer(button.tag, shell().random())); }

void TFgame4::Image21MouseMove(ui::Control& button) {
  const SortingQuiz::Hovered hovered = game_->Hover(button.tag);
  button.SetCursor(hovered.cursor);
  // Going from button 1 to button 2 gives darken 1 and light 2. Further moves over button 2 give 0
  // for both, so the sheet is not copied again.
  DarkenButton(hovered.darken);
  if (hovered.light != 0) shell::LightFromSheet(group_button(hovered.light), *m23);
}

void TFgame4::m1MouseMove() { DarkenButton(game_->Unhover()); }

void TFgame4::DarkenButton(int group) {
  if (group != 0) group_button(group).ClearPicture();
}

void TFgame4::Timer2Timer() {
  const SortingQuiz::Ticked ticked = game_->Tick(shell().random());
  if (!ticked.counted) return;
  // The blink is applied before the answer. At the time-out this empties the line, and
  // ShowAnswered then writes the next name or stops the timer; in the other order the new name
  // would be wiped at once.
  Label1->SetCaption(ticked.name_shown ? Label2->caption() : std::string());
  Timer2->SetInterval(static_cast<std::uint64_t>(ticked.interval_ms));
  if (ticked.effect != 0) PlayEffect(ticked.effect);
  if (ticked.timed_out) ShowAnswered(ticked.answer);
}

}  // namespace varendal::games::sorting_quiz
