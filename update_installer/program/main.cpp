// Relvane: replaces executables that cannot replace themselves (see command_line.h).

#include <iostream>
#include <string>
#include <vector>

#include "update_installer/command_line.h"

int main(int argc, char** argv) {
  const std::vector<std::string> parameters(argv + (argc > 0 ? 1 : 0), argv + argc);
  return update_installer::RunReportingExceptions(
      [&] { return update_installer::DispatchCommandLine(parameters, std::cerr); }, std::cout);
}
