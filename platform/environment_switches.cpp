#include "platform/environment_switches.h"

#include <array>
#include <cstdlib>

namespace platform {

namespace {

using enum EnvironmentSwitch;
using enum SwitchReader;

constexpr std::array<EnvironmentSwitchInfo, 12> kSwitches = {{
    {kSharedDir, "BRIMLOW_SHARED_DIR", kPrograms,
     "the shared folder: product database, calculation and language libraries, product pictures "
     "and documents",
     "../share/Brimlow Shared from the program's folder"},
    {kCommonDataDir, "BRIMLOW_COMMON_DATA_DIR", kPrograms,
     "the folder of all users' data; the update files lie in its Brimlow Shared/Update/",
     "/var/lib"},
    {kRegistryFile, "BRIMLOW_REGISTRY_FILE", kPrograms,
     "the machine settings, a JSON file of keys and values, read only; a missing file or key "
     "reads as absent",
     "/etc/brimlow/registry.json"},
    {kMailslotDir, "BRIMLOW_MAILSLOT_DIR", kPrograms,
     "the folder of the update programs' message sockets; like the defaults, taken only when it "
     "is a folder of the user's own that no one else may write to, else "
     "~/.cache/brimlow/mailslots",
     "$XDG_RUNTIME_DIR/brimlow, else /tmp/brimlow-<uid>"},
    {kServiceDir, "BRIMLOW_SERVICE_DIR", kPrograms,
     "manage services through files in this folder instead of systemd", "unset: systemctl"},
    {kSystemdUnitDir, "BRIMLOW_SYSTEMD_UNIT_DIR", kPrograms,
     "where Relvane writes the update service's systemd unit", "/etc/systemd/system"},
    {kExitAfterFirstPaint, "BRIMLOW_EXIT_AFTER_FIRST_PAINT", kPrograms,
     "Fastenra (and startup_bench's empty window) ends with 0 right after the first paint of its "
     "window",
     "unset"},
    {kExitWhenReady, "BRIMLOW_EXIT_WHEN_READY", kPrograms,
     "Fastenra ends with 0 once ready: window painted, drawing made, event queue idle; with 3 "
     "when not ready within 20 s",
     "unset"},
    {kRequireGl, "BRIMLOW_REQUIRE_GL", kTestsAndTools,
     "a render test that gets no OpenGL context fails instead of skipping (so does CI); "
     "scripts/test.sh sets it",
     "unset: it skips"},
    {kJobs, "BRIMLOW_JOBS", kTestsAndTools, "the build jobs of scripts/bench.sh", "every core"},
    {kBenchDisplay, "BRIMLOW_BENCH_DISPLAY", kTestsAndTools,
     "the X display of drawing_repaint_bench; scripts/bench.sh sets it to its own Xvfb", "DISPLAY"},
    {kStartupBaseline, "BRIMLOW_STARTUP_BASELINE", kTestsAndTools,
     "another build of Fastenra that startup_bench runs beside this one, for a before/after pair",
     "unset"},
}};

constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < kSwitches.size(); ++i)
    if (static_cast<std::size_t>(kSwitches[i].Switch) != i) return false;
  return true;
}
static_assert(InEnumOrder(), "the table is indexed by the enum");

// Each name once and of our own kind; each switch says what it does and what holds while unset.
constexpr bool NamedOnceAndDescribed() {
  for (std::size_t i = 0; i < kSwitches.size(); ++i) {
    const EnvironmentSwitchInfo& info = kSwitches[i];
    if (!info.Name.starts_with("BRIMLOW_") || info.Meaning.empty() || info.Default.empty())
      return false;
    for (std::size_t j = 0; j < i; ++j)
      if (kSwitches[j].Name == info.Name) return false;
  }
  return true;
}
static_assert(NamedOnceAndDescribed());

}  // namespace

std::span<const EnvironmentSwitchInfo> EnvironmentSwitches() {
  return kSwitches;
}

std::string_view SwitchName(EnvironmentSwitch Switch) {
  return kSwitches.at(static_cast<std::size_t>(Switch)).Name;
}

std::string SwitchValue(EnvironmentSwitch Switch) {
  // The names are literals of the table, so each is terminated.
  return EnvironmentValue(SwitchName(Switch).data());
}

bool SwitchSet(EnvironmentSwitch Switch) {
  return !SwitchValue(Switch).empty();
}

std::string EnvironmentValue(const char* Name) {
  const char* value = std::getenv(Name);
  return value != nullptr ? value : "";
}

}  // namespace platform
