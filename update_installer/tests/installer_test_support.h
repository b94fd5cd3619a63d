#pragma once
// Temporary installations for the installer's tests: a service folder for the file-based
// service manager, small shell scripts as programs, and file helpers.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "update_client/safe_file_name.h"
#include "update_client/tests/test_support.h"

namespace update_installer::testing {

using update_client::testing::ScopedEnv;
using update_client::testing::TempFolder;
using update_client::testing::WaitUntil;

inline void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

inline mode_t ModeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

// A program: a shell script with the body after "#!/bin/sh", executable.
inline void WriteScript(const std::string& path, const std::string& body) {
  WriteText(path, "#!/bin/sh\n" + body + "\n");
  ::chmod(path.c_str(), 0755);
}

// A file size limit makes the copy fail half-way, as a full disk would; root cannot be kept
// from writing any other way.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  sighandler_t old_handler_;
};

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

}  // namespace update_installer::testing
