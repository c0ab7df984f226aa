#pragma once

namespace varendal::app {

// Catches SIGTERM and SIGINT (a session's logout, Ctrl+C) for a clean end: the handler only
// writes a byte to a pipe, whose read end then stays readable, so that a wait for input
// that watches it too returns at once and the program can end as after its last command.
// A signal ignored from the start stays ignored (a shell's background job ignores SIGINT).
// Installed once; later calls return the same descriptor. Returns -1 when no pipe could be
// made (the signals then keep their default action).
int CatchStopSignals();

}  // namespace varendal::app
