#include "update_installer/service_updater.h"

#include <sys/stat.h>
#include <unistd.h>

#include "update_installer/service_admin.h"

namespace update_installer {

namespace {

// Whether both paths name one file, so that deleting one would delete the other.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Why the new executable cannot take the old one's place, or nothing. An empty file is what a
// download cut off before its first byte leaves: copied over, it would leave a service that
// cannot start.
std::string NewExecutableFault(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return "does not exist.";
  if (!S_ISREG(info.st_mode)) return "is not a file.";
  if (info.st_size == 0) return "is empty.";
  return std::string();
}

}  // namespace

bool TServiceUpdater::Update() {
  fFailure.clear();
  if (const std::string fault = NewExecutableFault(fServiceExePathTemp); !fault.empty()) {
    fFailure = "The new executable \"" + fServiceExePathTemp + "\" " + fault;
    return false;
  }
  TServiceAdmin admin(fServiceName, fServiceExePath);
  const auto fail = [&](const std::string& what) {
    fFailure = what + " " + admin.GetLastErrorMessageFull();
    return false;
  };

  const bool in_place = SameFile(fServiceExePathTemp, fServiceExePath);
  if (!admin.ReplaceExe(fServiceExePathTemp)) {
    if (!admin.IsManagerReachable())
      return fail("The service manager could not be reached; the executable of service \"" +
                  fServiceName + "\" was left unchanged.");
    return fail("The executable \"" + fServiceExePath + "\" of service \"" + fServiceName +
                "\" was not replaced.");
  }
  // A link is removed itself, never what it points to. A temporary file that stays behind does
  // not make the update fail.
  if (!in_place) ::unlink(fServiceExePathTemp.c_str());

  if (admin.GetErrorState().Contains(update_client::seNotInstalled) && !admin.Install())
    return fail("Service \"" + fServiceName + "\" could not be installed.");
  if (!admin.Start()) return fail("Service \"" + fServiceName + "\" did not start.");
  return true;
}

}  // namespace update_installer
