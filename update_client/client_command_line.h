#pragma once
// The update client's command line. The main programs start the client with
//   -started <executable path>   a program of the product started
//   -closed <executable path>    it ended
// "-user" anywhere (any letter case), or no parameter at all, marks a start by the user;
// "-autostart" is written into the system's autostart entry and has no effect of its own.
// A later client process hands its whole command line text to the first one, which splits it
// again, so the text form below is the one both sides agree on.

#include <string>
#include <vector>

namespace update_client {

// Appends the parameters of a command line, without the program path, to aList. Tokens are
// separated by characters 1 to 32; a double quote starts or ends a quoted run inside a token
// (the quotes are dropped, blanks inside belong to the token); a pair of double quotes
// standing alone between tokens is skipped. A NUL character ends the text.
void SplitParams(const std::string& aCommandLine, std::vector<std::string>& aList);

// The command line text of a program and its arguments: each one quoted, so that SplitParams
// gives the arguments back (an empty argument and double quotes inside one are not kept).
std::string JoinCommandLine(const std::vector<std::string>& aArguments);

// No parameters, or one of them equals "-user" without regard to letter case.
bool IsStartedByUser(const std::string& aCommandLine);

enum class TClientSwitch { None, Started, Closed };

struct TClientCommand {
  TClientSwitch Switch = TClientSwitch::None;
  std::string ExePath;  // of the program that started or ended
};

// What the first parameter asks for; exact, case-sensitive switches. A "-started" or
// "-closed" without a path asks for nothing.
TClientCommand ParseClientCommand(const std::vector<std::string>& aParams);

}  // namespace update_client
