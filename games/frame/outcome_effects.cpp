/*
 * Draws one of ten effect numbers for a won or lost game and plays it when sound is on.
 */
#include "games/frame/outcome_effects.h"

#include "shell/shell.h"

namespace varendal::games {

void SuccessEffect(shell::Shell& shell) {
  // A draw of 4 gives effect 10. Drawing before the sound check keeps the random sequence the same
  // with sound off.
  const int effect = 6 + shell.random().Between(0, 9);
  if (shell.SoundOn) shell.PlayEffect(effect);
}

void FailureEffect(shell::Shell& shell) {
  const int effect = 16 + shell.random().Between(0, 9);
  if (shell.SoundOn) shell.PlayEffect(effect);
}

}  // namespace varendal::games
