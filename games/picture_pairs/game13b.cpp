/*
 * Shows one game on an item's pictures and passes clicks and timer events to PicturePairs, which
 * decides what they mean. Timer4 starts the first game shortly after the form is built. NewGame
 * loads the pictures, hides the arranged faces in m2 behind the backs in m1 and starts the clock;
 * a clicked card then gets its face cut out of m2. The second card of a turn starts Timer1, whose
 * tick runs the comparison and covers the cards or ends a won game.
 */
#include "games/picture_pairs/game13b.h"

#include <string>

#include "content/pack_bitmap.h"
#include "games/frame/outcome_effects.h"
#include "games/picture_pairs/game13b_layout.h"
#include "games/picture_pairs/item_pictures.h"
#include "platform/gfx/canvas.h"
#include "platform/sys/content_error.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/place.h"
#include "platform/ui/timer.h"
#include "shell/shell.h"

namespace varendal::games::picture_pairs {
namespace {

namespace layout = board_layout;

constexpr int kFirstGameDelayMs = 10;

ui::Label& ClockLabel(ui::Control& parent, const char* name, const gfx::Rect& at) {
  ui::Label& label = ui::Place<ui::Label>(parent, name, at);
  label.alignment = ui::Label::Alignment::kRight;
  label.transparent = true;
  label.font = {"Read01", layout::kClockFontPoints, 0, true, gfx::MakePixel(255, 230, 160)};
  return label;
}

}  // namespace

// The order of creation matters: later controls lie in front of earlier ones. The game object
// comes last although the handlers set before it use it, so none of them may run until the
// constructor has finished.
Tfgame13b::Tfgame13b(ui::Application& app, shell::Shell& shell, int item)
    : GameScreen(app, shell, 13, "Tfgame13b"), Item(item) {
  // The first game plays no new-game effect, whether the menu or the chooser opened the screen.
  shell.OpenedFromMenu = true;

  // Back to front, as designed.
  Image3 = &AddImage(*this, "Image3", layout::kNewGameArt);
  Image1 = &AddBackground(*this, "Image1", layout::kBackground);
  Label5 = &AddNewGameArea(*this, layout::kNewGameArea, *Image3);
  Image2 = &ui::Place<ui::Image>(*this, "Image2", layout::kTitle);
  TL1 = &ClockLabel(*this, "TL1", layout::kMinutes);
  TL2 = &ClockLabel(*this, "TL2", layout::kSeconds);
  AddHelpPair(*this, layout::kHelpButtons);
  AddExitPair(*this, layout::kExitButtons);

  pm1 = &ui::Place<ui::Panel>(*this, "pm1", layout::kBoardPanel);
  m2 = &ui::Place<ui::Image>(*pm1, "m2", layout::kBoard);
  m1 = &ui::Place<ui::Image>(*pm1, "m1", layout::kBoard);
  // The board is the background of the panel: it clears the lit buttons beside it.
  m1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { ClearHighlights(*this); };
  // Stays hidden and serves as the pattern for the cards: CreateCards copies its two handlers, so
  // they must be set before that call.
  m3 = &ui::Create<ui::Image>(*pm1, "m3");
  m3->Hide();
  m3->OnClick = [this](ui::Control& sender) { TurnCard(static_cast<ui::Image&>(sender)); };
  m3->OnMouseMove = [this](ui::Control& sender, unsigned, int, int) { CardMouseMove(static_cast<ui::Image&>(sender)); };
  CreateCards();

  Timer1 = &ui::Create<ui::Timer>(*this, "Timer1", kCompareDelayMs, false);
  Timer1->OnTimer = [this](ui::Timer&) { Timer1Timer(); };
  Timer2 = &ui::Create<ui::Timer>(*this, "Timer2", 1000, true);
  clock_ = std::make_unique<CountdownClock>(shell, *Timer2, *TL1, *TL2);
  clock_->OnTimeOut = [this] { TimeOut(); };
  // Starts the first game once, from a timer event, so that NewGame finds the game, the clock and
  // all controls in place. The handler stops the timer first, or it would deal again every 10 ms.
  Timer4 = &ui::Create<ui::Timer>(*this, "Timer4", kFirstGameDelayMs, true);
  Timer4->OnTimer = [this](ui::Timer& timer) {
    timer.Stop();
    NewGame();
  };

  game_ = std::make_unique<PicturePairs>();
}

void Tfgame13b::CreateCards() {
  for (int position = 1; position <= kCards; ++position) {
    std::string name = "card";
    name += std::to_string(position);
    ui::Image& card = ui::Place<ui::Image>(*pm1, name, CardRect(position));
    card.tag = position;
    card.OnClick = m3->OnClick;
    card.OnMouseMove = m3->OnMouseMove;
    Cards[static_cast<std::size_t>(position - 1)] = &card;
  }
}

// The game deals before the pictures are loaded, because the faces are arranged by its placement.
// The pictures go into locals first, so a failed load leaves m1, m2 and the title as they were.
void Tfgame13b::NewGame() {
  const PicturePairs::Setup setup = game_->NewGame(shell().random());
  if (!setup.started) return;  // two cards are being compared
  if (setup.effect) PlayEffect(kNewGameEffect);
  shell().OpenedFromMenu = false;
  ItemPictures pictures;
  gfx::Bitmap title;
  try {
    pictures = LoadItemPictures(shell().store(), Item);
    content::LoadPackBitmap(shell().store(), kTitlePack, ItemResourceName(Item), title);
  } catch (const sys::ContentError&) {
    // Nothing can be played on pictures that are not there; the error box says why.
    game_->Stop();
    // The clock may still be running from the game before; left alone it would later report a
    // time-out for a game that never began.
    clock_->Stop();
    CoverCards();
    throw;
  }
  // The faces are copied here in dealt order, so ShowFace can cut a card out at its own place
  // without knowing the placement.
  m2->SetPicture(ArrangeFaces(pictures.faces, setup.placement));
  m1->SetPicture(std::move(pictures.backs));
  Image2->SetPicture(std::move(title));
  CoverCards();
  // This is the 151 seconds of the rules; layout::kSeconds is the rectangle of a clock label.
  clock_->Start(kSeconds);
}

void Tfgame13b::CoverCards() {
  for (ui::Image* card : Cards) card->ClearPicture();
}

// m2 starts at the panel's origin as the cards do, so one rectangle serves both: card 6 copies the
// 122x92 pixels at 135,104 of m2.
void Tfgame13b::ShowFace(ui::Image& card) {
  gfx::Bitmap face(kCardWidth, kCardHeight);
  gfx::Canvas(face).CopyRect({0, 0, kCardWidth, kCardHeight}, m2->picture(), CardRect(card.tag));
  card.SetPicture(std::move(face));
}

void Tfgame13b::TurnCard(ui::Image& card) {
  const PicturePairs::Turn turn = game_->TurnCard(card.tag);
  if (!turn.turned) return;
  PlayEffect(turn.effect);
  ShowFace(card);
  if (turn.compare) Timer1->Start();
}

void Tfgame13b::CardMouseMove(ui::Image& card) { card.SetCursor(game_->Playable(card.tag) ? 2 : 0); }

void Tfgame13b::Timer1Timer() {
  // Makes the delay a single shot; the next second card starts it again.
  Timer1->Stop();
  const PicturePairs::Comparison comparison = game_->Compare();
  if (!comparison.done) return;
  if (comparison.cover) {
    card(comparison.first).ClearPicture();
    card(comparison.second).ClearPicture();
  }
  if (comparison.effect != 0) PlayEffect(comparison.effect);
  if (comparison.won) {
    // Stopped before the message: if the clock ran out now, the game would ignore it, but TimeOut
    // would still show the time-out message.
    clock_->Stop();
    SuccessEffect(shell());
    ShowMessage(comparison.message);
  }
}

// Can come while two cards wait for their comparison. Timer1 is left running then, since its tick
// must still call Compare to end the comparison and let a new game start.
void Tfgame13b::TimeOut() {
  // The clock has stopped and played its failure effect.
  game_->TimeOut();
  ShowMessage(kTimeOutMessage);
}

}  // namespace varendal::games::picture_pairs
