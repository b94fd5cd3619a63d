#pragma once
// The system's requests that a program end (SIGTERM, and SIGHUP when its terminal or session
// goes away). Nothing but a byte is written in the signal handler; the program reads the pipe
// in its event loop and ends in its own ordinary way from there.

namespace platform {

// Catches SIGTERM and SIGHUP from now on and answers the reading end of the pipe (non-blocking,
// closed on exec): one byte, the signal's number, arrives for every signal caught. Each handler
// catches one signal only: a second one of the same kind ends the process at once, so that a
// program that does not get to its event loop can still be ended. Calls after the first answer
// the same pipe and catch again.
int CatchTerminationSignals();

}  // namespace platform
