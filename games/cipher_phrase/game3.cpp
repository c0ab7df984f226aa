/*
 * Runs the cipher puzzle's screen: input goes to a CipherPuzzle, and the Outcome it returns comes
 * back through Act, which plays the effect, redraws the cells and score and ends a solved puzzle.
 * Clicks on cells, the hint, typed keys and the keyboard window all take that path. Starting a
 * puzzle and running out of time are handled apart from it. The keyboard window is a separate form
 * that reports through callbacks, so those must be cut or the window closed before the screen
 * goes.
 */
#include "games/cipher_phrase/game3.h"

#include <string>

#include "games/cipher_phrase/game3_layout.h"
#include "games/cipher_phrase/game3b.h"
#include "games/frame/outcome_effects.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/place.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"
#include "shell/shell.h"

namespace varendal::games::cipher_phrase {
namespace {

constexpr gfx::Pixel kYellow = gfx::MakePixel(255, 255, 0);
constexpr gfx::Pixel kWhite = gfx::MakePixel(255, 255, 255);
constexpr gfx::Pixel kNavy = gfx::MakePixel(0, 0, 128);
// Passed to ShowMessage3 when time runs out, where a solved puzzle passes the verdict of its
// Outcome.
constexpr int kTimeOutVerdict = 7;

gfx::Pixel InkColour(CipherPuzzle::Ink ink) {
  switch (ink) {
    case CipherPuzzle::Ink::kRed: return gfx::MakePixel(255, 0, 0);
    case CipherPuzzle::Ink::kBlue: return gfx::MakePixel(0, 0, 255);
    case CipherPuzzle::Ink::kBlack: break;
  }
  return gfx::MakePixel(0, 0, 0);
}

ui::Label& Counter(ui::Control& parent, const char* name, const gfx::Rect& at, ui::Label::Alignment alignment) {
  ui::Label& label = ui::Place<ui::Label>(parent, name, at);
  label.alignment = alignment;
  label.transparent = true;
  label.font = {"Read01", layout::kCounterFontPoints, 0, true, kYellow};
  return label;
}

// Code 0 stands for an empty cell and must give an empty caption, not a string holding a zero
// character.
std::string CodeText(Code code) { return code == 0 ? std::string() : std::string(1, static_cast<char>(code)); }

// Sets what a cell shows, touching only what differs, so that only changed cells are drawn.
void ShowInCell(ui::Label& cell, int left, int top, Code code, gfx::Pixel ink, bool visible) {
  cell.SetPosition(left, top);
  cell.SetCaption(CodeText(code));
  if (cell.font.color != ink) {
    gfx::FontSpec font = cell.font;
    font.color = ink;
    cell.SetFont(font);
  }
  cell.SetVisible(visible);
}

}  // namespace

TFgame3::TFgame3(ui::Application& app, shell::Shell& shell) : GameScreen(app, shell, 3) {
  // Read at creation: a missing text or table leaves no screen behind.
  puzzle_ = std::make_unique<CipherPuzzle>(LoadPhraseTexts(shell.store()), LoadKeyMap(shell.store()));

  // Back to front, as designed: the lit art lies behind the background.
  Image2 = &AddImage(*this, "Image2", layout::kNewGameArt);
  Image3 = &AddImage(*this, "Image3", layout::kHintArt);
  Image4 = &AddImage(*this, "Image4", layout::kKeyboardArt);
  Image1 = &AddBackground(*this, "Image1", layout::kBackground);
  Label5 = &AddNewGameArea(*this, layout::kNewGameArea, *Image2);
  AddExitPair(*this, layout::kExitButtons);
  AddHelpPair(*this, layout::kHelpButtons);

  lname = &ui::Place<ui::Label>(*this, "lname", layout::kClue);
  lname->alignment = ui::Label::Alignment::kRight;
  lname->transparent = true;
  lname->font = {"Read01", 0, layout::kClueFontPixels, true, kNavy};

  Label6 = &AddHotSpot(*this, "Label6", layout::kHintButton, *Image3, "character");
  Label6->OnClick = [this](ui::Control&) { Label6Click(); };
  // The hint lights up only while a puzzle runs.
  Label6->OnMouseMove = [this, light = Label6->OnMouseMove](ui::Control& sender, unsigned shift, int x, int y) {
    // `light` is a copy of the handler the label had before this one replaced it, so the call
    // reaches the old handler and not this one again.
    if (puzzle_->running()) light(sender, shift, x, y);
  };
  Label8 = &AddHotSpot(*this, "Label8", layout::kKeyboardButton, *Image4, "keyboard");
  Label8->OnClick = [this](ui::Control&) { Label8Click(); };

  Label7 = &Counter(*this, "Label7", layout::kScore, ui::Label::Alignment::kCenter);
  tl1 = &Counter(*this, "tl1", layout::kMinutes, ui::Label::Alignment::kRight);
  tl2 = &Counter(*this, "tl2", layout::kSeconds, ui::Label::Alignment::kLeft);

  // Lies below the visible 480 rows and serves to receive keys: a press is remembered, and its
  // release types it.
  Edit1 = &ui::Place<ui::Edit>(*this, "Edit1", layout::kTypedKeys);
  Edit1->OnKeyPress = [this](ui::Control&, unsigned char& character) {
    KeyPressed(character);
    character = 0;  // the box itself keeps nothing
  };
  Edit1->OnKeyUp = [this](ui::Control&, int& key, unsigned) { KeyReleased(key); };

  Label4 = &ui::Create<ui::Label>(*this, "Label4");
  Label4->SetBounds(0, 0, kCellSize, kCellSize);
  Label4->Hide();

  Timer2 = &ui::Create<ui::Timer>(*this, "Timer2", 1000, true);
  // The clock works on Timer2 and the two labels, so all three must exist before it is made.
  clock_ = std::make_unique<CountdownClock>(shell, *Timer2, *tl1, *tl2);
  clock_->OnTimeOut = [this] { TimeOut(); };
  Timer3 = &ui::Create<ui::Timer>(*this, "Timer3", 10, true);
  Timer3->OnTimer = [this](ui::Timer&) { Timer3Timer(); };

  OnShow = [this, shown = OnShow](Form& form) {
    // The handler set before this one still runs, first; then the focus goes to Edit1, without
    // which typed keys would not reach the puzzle.
    if (shown) shown(form);
    SetFocus(Edit1);
  };
  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kEscape) Leave();
  };
  OnCloseQuery = [this](Form&) {
    // A close request takes the same way out as Escape, so the keyboard window is closed first;
    // the request itself is answered with false.
    Leave();
    return false;
  };
  // Replaces the exit button's own click so that this way out also closes the keyboard window
  // first.
  if (ui::Control* out2 = Find("out2")) out2->OnClick = [this](ui::Control&) { Leave(); };
  ShowRunning();
}

TFgame3::~TFgame3() {
  // OnClosed sets the pointer to null, so a window that has already closed is not released again
  // here.
  if (!keyboard_) return;
  // The window must not call back into a screen that is gone.
  keyboard_->OnClosed = nullptr;
  keyboard_->OnType = nullptr;
  keyboard_->OnCharacter = nullptr;
  keyboard_->OnKeyReleased = nullptr;
  keyboard_->Release();
}

// Starts the first puzzle shortly after creation. It stops its timer so that it runs once, and
// does nothing if the cells exist, since a new game was then already begun by hand.
void TFgame3::Timer3Timer() {
  Timer3->Stop();
  if (!cells_built()) NewGame();
}

// Index i in both vectors is the same place in the phrase: a1 and s1 are position 0. The cells are
// made once and reused by later puzzles.
void TFgame3::BuildCells() {
  for (int i = 0; i < kCellPairs; ++i) {
    answers_.push_back(&AddCell("a", i, kYellow));
    symbols_.push_back(&AddCell("s", i, kWhite));
  }
}

ui::Label& TFgame3::AddCell(const char* prefix, int position, gfx::Pixel background) {
  std::string name = prefix;
  name += std::to_string(position + 1);
  ui::Label& cell = ui::Create<ui::Label>(*this, name);
  cell.SetBounds(0, 0, kCellSize, kCellSize);
  // CellClick reads the position back from here, which lets one handler serve every cell.
  cell.tag = position;
  cell.transparent = false;
  cell.color = background;
  cell.alignment = ui::Label::Alignment::kCenter;
  // The letter in the middle of its cell: drawn from the top, the display face's tall line
  // would cut the tails of ي ن ر و off at the cell's foot.
  cell.layout = ui::Label::Layout::kCenter;
  cell.font = {"read01", layout::kCellFontPoints, 0, true, InkColour(CipherPuzzle::Ink::kBlack)};
  cell.Hide();
  // The background tells the two kinds apart: yellow cells hold answers, white ones symbols.
  const bool answer = background == kYellow;
  // The template's handlers, shared by every cell.
  cell.OnClick = [this, answer](ui::Control& sender) { CellClick(static_cast<ui::Label&>(sender), answer); };
  cell.OnMouseMove = Image1->OnMouseMove;
  return cell;
}

void TFgame3::NewGame() {
  // Done before the puzzle is set up because ShowCells walks these vectors; new cells start
  // hidden.
  if (!cells_built()) BuildCells();
  // Everything is read and laid out before anything changes: a phrase that cannot be
  // played leaves the screen as it was.
  const CipherSymbols symbols = LoadCipherSymbols(shell().store());
  puzzle_->NewPuzzle(shell().random(), symbols);
  // From here on the new puzzle is in place, and the clock, clue, score and cells are brought into
  // line with it.
  NewGameStep();
  clock_->Start(kPuzzleSeconds);
  lname->SetCaption(puzzle_->clue());
  Label7->SetCaption(std::to_string(puzzle_->score()));
  ShowCells();
  ShowRunning();
}

void TFgame3::ShowCells() {
  for (int i = 0; i < static_cast<int>(answers_.size()); ++i) ShowCell(i);
}

void TFgame3::ShowCell(int position) {
  ui::Label& answer = answer_cell(position);
  ui::Label& symbol = symbol_cell(position);
  // There are kCellPairs pairs whatever the phrase. With a length of 30, positions 30 and up are
  // hidden, which also clears away the tail of a longer phrase before it. The return keeps cell()
  // from being asked for a position past the end.
  if (position >= puzzle_->length()) {
    answer.Hide();
    symbol.Hide();
    return;
  }
  const CipherPuzzle::Cell& cell = puzzle_->cell(position);
  ShowInCell(answer, cell.place.left, cell.place.top, cell.shown(), InkColour(cell.answer_ink), true);
  ShowInCell(symbol, cell.place.left, cell.place.symbol_top(), cell.symbol, InkColour(cell.symbol_ink),
             cell.symbol_shown);
}

// Call this after each change of running(): the hint's cursor depends on it, and a hint still lit
// when the puzzle ends has to be put out here, as its mouse handler no longer reacts.
void TFgame3::ShowRunning() {
  const bool running = puzzle_->running();
  Label6->SetCursor(running ? 2 : 1);
  if (!running && lit("Label6")) ClearHighlights(*this);
}

void TFgame3::CellClick(ui::Label& cell, bool answer) { Act(puzzle_->Select(cell.tag, answer)); }

void TFgame3::KeyPressed(unsigned char character) { last_typed_ = character; }

void TFgame3::KeyReleased(int key) {
  const unsigned char character = last_typed_;
  // A release types what its own key pressed: a key that types no character (Shift, an
  // arrow) must not type the last letter again.
  last_typed_ = 0;
  Type(key, character);
}

void TFgame3::Type(int key, unsigned char character) { Act(puzzle_->Type(key, character)); }

void TFgame3::Label6Click() { Act(puzzle_->Hint()); }

void TFgame3::Label8Click() {
  // One keyboard window at a time; the pointer is null again once it has closed.
  if (keyboard_) return;
  PlayEffect(3);
  keyboard_ = &app().CreateForm<Tfgame3b>(shell());
  // A click has no press and release of its own, so it types at once. The space bar arrives as key
  // 32 with character 0.
  keyboard_->OnType = [this](int key, unsigned char character) {
    last_typed_ = character;
    Type(key, character);
  };
  // Keys typed while the window has the focus go through the same press and release pair as those
  // of Edit1.
  keyboard_->OnCharacter = [this](unsigned char character) { KeyPressed(character); };
  keyboard_->OnKeyReleased = [this](int key) { KeyReleased(key); };
  // The window is freed on closing, so the pointer must be dropped; that also lets the button open
  // a new one.
  keyboard_->OnClosed = [this] { keyboard_ = nullptr; };
  keyboard_->Show();
}

// Everything up to the `solved` test happens for each operation, and an effect of 0 plays nothing.
// A solved puzzle then stops the clock before the message is shown, so time cannot run out on it.
// `solved` and `success` are separate: the success effect needs both, the message just the first.
void TFgame3::Act(const CipherPuzzle::Outcome& outcome) {
  if (outcome.effect != 0) PlayEffect(outcome.effect);
  ShowCells();
  Label7->SetCaption(std::to_string(puzzle_->score()));
  if (!outcome.solved) return;
  clock_->Stop();
  ShowRunning();
  shell().Beep();
  if (outcome.success) SuccessEffect(shell());
  shell().ShowMessage3(puzzle_->phrase_number(), outcome.verdict);
}

void TFgame3::TimeOut() {
  // The clock has stopped and played its failure effect.
  puzzle_->TimeOut();
  // The puzzle has ended, so the hint's cursor and light are put back before the message.
  ShowRunning();
  shell().ShowMessage3(puzzle_->phrase_number(), kTimeOutVerdict);
}

void TFgame3::Leave() {
  CloseKeyboard();
  Exit();
}

// Does not clear keyboard_ itself; the window's OnClosed callback does that.
void TFgame3::CloseKeyboard() {
  if (keyboard_) keyboard_->CloseWindow();
}

}  // namespace varendal::games::cipher_phrase
