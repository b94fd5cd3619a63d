#include "update_installer/service_updater.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_util.h"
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

}  // namespace

bool TServiceUpdater::Update() {
  fFailure.clear();
  if (!platform::FileExists(fServiceExePathTemp)) {
    fFailure = "The new executable \"" + fServiceExePathTemp + "\" does not exist.";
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
    return fail("The executable of service \"" + fServiceName + "\" was not replaced.");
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
