#pragma once

#include <memory>
#include <vector>

#include "games/cipher_phrase/rules.h"
#include "games/frame/countdown_clock.h"
#include "games/frame/game_screen.h"

namespace varendal::ui {
class Edit;
class Image;
class Label;
class Timer;
}

namespace varendal::games::cipher_phrase {

class Tfgame3b;

// The cipher phrase puzzle: a phrase in rows of cells, each letter behind a symbol, the clue
// above. Pick a symbol and type its letter on the keyboard or on the keyboard window; the
// hint buys a letter for 10 points; five minutes on the clock.
class TFgame3 : public GameScreen {
 public:
  TFgame3(ui::Application& app, shell::Shell& shell);
  ~TFgame3() override;

  const CipherPuzzle& puzzle() const { return *puzzle_; }
  // The keyboard window while it is open, else nullptr.
  Tfgame3b* keyboard() const { return keyboard_; }
  // The answer cell and the symbol cell of a position (from 0), once the cells are built.
  ui::Label& answer_cell(int position) const { return *answers_.at(static_cast<std::size_t>(position)); }
  ui::Label& symbol_cell(int position) const { return *symbols_.at(static_cast<std::size_t>(position)); }
  bool cells_built() const { return !answers_.empty(); }

 protected:
  // New puzzle (the new-game area `Label5`).
  void NewGame() override;

 private:
  void Timer3Timer();
  void BuildCells();
  ui::Label& AddCell(const char* prefix, int position, gfx::Pixel background);
  void CellClick(ui::Label& cell, bool answer);
  // The keys that reach `Edit1` (or the keyboard window): the key press remembers the
  // character, the release types it.
  void KeyPressed(unsigned char character);
  void KeyReleased(int key);
  void Type(int key, unsigned char character);
  void Label6Click();
  void Label8Click();
  void TimeOut();
  // Plays what an operation asks for, shows what changed and ends a solved puzzle.
  void Act(const CipherPuzzle::Outcome& outcome);
  void ShowCells();
  void ShowCell(int position);
  void ShowRunning();
  // Leaving the screen by its exit, Escape or a close request: the keyboard window first.
  void Leave();
  void CloseKeyboard();

  ui::Image* Image2;
  ui::Image* Image3;
  ui::Image* Image4;
  ui::Image* Image1;
  ui::Label* Label5;
  ui::Label* lname;
  ui::Label* Label6;
  ui::Label* Label8;
  ui::Label* Label7;
  ui::Label* tl1;
  ui::Label* tl2;
  ui::Edit* Edit1;
  ui::Label* Label4;
  ui::Timer* Timer2;
  ui::Timer* Timer3;

  std::unique_ptr<CipherPuzzle> puzzle_;
  std::unique_ptr<CountdownClock> clock_;
  std::vector<ui::Label*> answers_;
  std::vector<ui::Label*> symbols_;
  Tfgame3b* keyboard_ = nullptr;
  unsigned char last_typed_ = 0;
};

}  // namespace varendal::games::cipher_phrase
