#pragma once

namespace varendal::shell {
class Shell;
}

namespace varendal::games {

// A game won: one of the effects 6 to 15, chosen at random. A game lost: one of 16 to 25.
// Nothing plays while the sound is off.
void SuccessEffect(shell::Shell& shell);
void FailureEffect(shell::Shell& shell);

}  // namespace varendal::games
