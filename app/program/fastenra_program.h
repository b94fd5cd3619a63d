#pragma once
// The run of the main program: the update notification around everything, the application,
// the message dialog, the data module and the main window, and the event loop.

namespace app {

// Answers the program's exit code.
int RunFastenra(int argc, char** argv);

}  // namespace app
