#pragma once
// A stand-in for systemctl on PATH, for the systemd backend's tests. It records every command
// line it is called with and answers as systemd does for the few verbs the backend uses:
// "show" prints the load and active state, "daemon-reload" makes the unit files of the unit
// folder known, "start" and "stop" change the active state, "enable" and "disable" need the
// unit file. A known unit may be told to refuse its start; the whole manager may be down as on
// a machine that was not booted with systemd.

#include <sstream>
#include <string>
#include <vector>

#include "platform/tests/test_support.h"

namespace update_client::test_support {

class SystemctlStandIn {
 public:
  SystemctlStandIn() {
    std::filesystem::create_directories(Bin());
    std::filesystem::create_directories(UnitDir());
    const std::string script = Bin() + "/systemctl";
    platform_test::WriteText(
        script, "#!/bin/sh\nd='" + folder_.str() + "'; u='" + UnitDir() + "'\n" + kBody);
    ::chmod(script.c_str(), 0755);
  }

  std::string Path(const std::string& name) const { return folder_.str() + "/" + name; }
  std::string UnitDir() const { return Path("units"); }
  std::string UnitFile(const std::string& unit) const { return UnitDir() + "/" + unit; }

  // Every command line so far, one per call, and forgets them.
  std::vector<std::string> TakeCalls() {
    std::vector<std::string> calls;
    if (!platform_test::Exists(Path("log"))) return calls;
    std::istringstream lines(platform_test::ReadText(Path("log")));
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    std::filesystem::remove(Path("log"));
    return calls;
  }
  // A unit systemd knows, in the given active state.
  void AddUnit(const std::string& unit, const std::string& active_state) {
    platform_test::WriteText(UnitFile(unit), "[Service]\nExecStart=/bin/true\n");
    const std::string known = Path("known");
    platform_test::WriteText(
        known, (platform_test::Exists(known) ? platform_test::ReadText(known) : "") + unit + "\n");
    SetActiveState(unit, active_state);
  }
  void SetActiveState(const std::string& unit, const std::string& word) {
    platform_test::WriteText(Path(unit + ".active"), word + "\n");
  }
  std::string ActiveState(const std::string& unit) const {
    const std::string file = Path(unit + ".active");
    std::string word = platform_test::Exists(file) ? platform_test::ReadText(file) : "inactive";
    while (!word.empty() && word.back() == '\n') word.pop_back();
    return word;
  }
  void RefuseStart(const std::string& unit) {
    platform_test::WriteText(Path(unit + ".refuse"), "");
  }
  void GoDown() { platform_test::WriteText(Path("down"), ""); }

 private:
  std::string Bin() const { return Path("bin"); }

  static constexpr const char* kBody = R"sh(printf '%s\n' "$*" >> "$d/log"
if [ -e "$d/down" ]; then
  echo "System has not been booted with systemd as init system (PID 1). Can't operate." >&2
  echo "Failed to connect to bus: Host is down" >&2
  exit 1
fi
verb=; unit=
for a in "$@"; do
  case "$a" in
    --*) ;;
    *) if [ -z "$verb" ]; then verb=$a; else unit=$a; fi ;;
  esac
done
known() { [ -f "$d/known" ] && grep -qxF -- "$unit" "$d/known"; }
case "$verb" in
  daemon-reload) ls "$u" > "$d/known" ;;
  show)
    if known; then echo "LoadState=loaded"; else echo "LoadState=not-found"; fi
    if [ -f "$d/$unit.active" ]; then echo "ActiveState=$(cat "$d/$unit.active")";
    else echo "ActiveState=inactive"; fi ;;
  start)
    known || { echo "Failed to start $unit: Unit $unit not found." >&2; exit 5; }
    if [ -e "$d/$unit.refuse" ]; then echo "Job for $unit failed." >&2; exit 1; fi
    echo active > "$d/$unit.active" ;;
  stop)
    known || { echo "Failed to stop $unit: Unit $unit not loaded." >&2; exit 5; }
    echo inactive > "$d/$unit.active" ;;
  enable|disable)
    [ -f "$u/$unit" ] || { echo "Failed to $verb unit: Unit file $unit does not exist." >&2; exit 1; } ;;
  *) echo "Unknown command verb $verb." >&2; exit 1 ;;
esac
)sh";

  platform_test::TempFolder folder_;
  platform_test::ScopedEnv path_{"PATH", Bin() + ":" + (getenv("PATH") ? getenv("PATH") : "")};
  platform_test::ScopedEnv unit_dir_{"BRIMLOW_SYSTEMD_UNIT_DIR", UnitDir()};
  platform_test::ScopedEnv no_service_folder_{"BRIMLOW_SERVICE_DIR", std::nullopt};
};

}  // namespace update_client::test_support
