#pragma once
// The BRIMLOW_* environment switches: every one the programs, tests and scripts read, with what
// it does and what holds while it is unset. The code reads them only through SwitchValue and
// SwitchSet, at the moment of use, so a switch set by a test takes effect. docs/development.md
// shows this table.

#include <span>
#include <string>
#include <string_view>

namespace platform {

enum class EnvironmentSwitch {
  kSharedDir,
  kCommonDataDir,
  kRegistryFile,
  kMailslotDir,
  kServiceDir,
  kSystemdUnitDir,
  kExitAfterFirstPaint,
  kExitWhenReady,
  kRequireGl,
  kJobs,
  kBenchDisplay,
  kStartupBaseline,
};

// Who reads a switch: the programs, or only the tests, benchmarks and scripts.
enum class SwitchReader { kPrograms, kTestsAndTools };

struct EnvironmentSwitchInfo {
  EnvironmentSwitch Switch;
  std::string_view Name;
  SwitchReader ReadBy;
  std::string_view Meaning;
  std::string_view Default;
};

// Every switch, in the order of the enum.
std::span<const EnvironmentSwitchInfo> EnvironmentSwitches();

// The variable's name, e.g. to set it for a child process or a test.
std::string_view SwitchName(EnvironmentSwitch Switch);

// The variable's value now; empty when it is unset (an empty value counts as unset).
std::string SwitchValue(EnvironmentSwitch Switch);

// Whether the variable has a value that is not empty.
bool SwitchSet(EnvironmentSwitch Switch);

// A variable of the system's own (HOME, XDG_CONFIG_HOME, ...) the same way; empty when unset.
std::string EnvironmentValue(const char* Name);

}  // namespace platform
