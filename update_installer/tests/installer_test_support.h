#pragma once
// Temporary installations for the installer's tests: a service folder for the file-based
// service manager, small shell scripts as programs, and file helpers.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/tests/test_support.h"
#include "update_client/safe_file_name.h"
#include "update_client/tests/test_support.h"

namespace update_installer::test_support {

using platform_test::Exists;
using platform_test::FileSizeLimit;
using platform_test::ModeOf;
using platform_test::ReadText;
using platform_test::WriteText;
using update_client::test_support::ScopedEnv;
using update_client::test_support::TempFolder;
using update_client::test_support::WaitUntil;

// An old and a new script of a service.
inline constexpr const char* kOld = "#!/bin/sh\necho old\n";
inline constexpr const char* kNew = "#!/bin/sh\necho new\n";

// A program: a shell script with the body after "#!/bin/sh", executable.
inline void WriteScript(const std::string& path, const std::string& body) {
  WriteText(path, "#!/bin/sh\n" + body + "\n");
  ::chmod(path.c_str(), 0755);
}

// A temporary folder that is also the service manager's folder (BRIMLOW_SERVICE_DIR).
class ServiceFolderTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return folder_.path() + "/" + name; }
  std::string StateFile(const std::string& service) const {
    return Path(update_client::SafeFileName(service) + ".state");
  }
  std::string ServiceState(const std::string& service) const {
    std::string word = ReadText(StateFile(service));
    while (!word.empty() && word.back() == '\n') word.pop_back();
    return word;
  }
  void SetServiceState(const std::string& service, const std::string& word) const {
    WriteText(StateFile(service), word + "\n");
  }

  TempFolder folder_;
  ScopedEnv service_dir_{"BRIMLOW_SERVICE_DIR", folder_.path()};
};

}  // namespace update_installer::test_support
