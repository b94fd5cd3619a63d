#pragma once
// Shared by the update client's tests: one temporary common-data folder for the whole test
// program (the update folder is fixed once per program), emptied before every test, a registry
// file written per test, and a pinned clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/date_time.h"
#include "platform/tests/test_support.h"

namespace update_client::test_support {

// Pins the platform clock's "now" and restores the system clock afterwards.
class ScopedClock {
 public:
  explicit ScopedClock(platform::TDateTime Now) {
    platform::SetClock([Now] { return Now; });
  }
  ~ScopedClock() { platform::SetClock(nullptr); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;
};

class UpdateFolderTest : public ::testing::Test {
 protected:
  UpdateFolderTest()
      : common_("BRIMLOW_COMMON_DATA_DIR", Root() + "/common"),
        registry_("BRIMLOW_REGISTRY_FILE", Root() + "/registry.json") {
    std::filesystem::remove_all(Root() + "/common");
    std::filesystem::remove(Root() + "/registry.json");
    std::filesystem::create_directories(UpdateDir());
  }

  static std::string Root() {
    static platform_test::TempFolder folder;
    return folder.str();
  }
  static std::string UpdateDir() { return Root() + "/common/Brimlow Shared/Update/"; }

  static std::string WriteUpdateFile(const std::string& Name, const std::string& Content) {
    std::ofstream(UpdateDir() + Name, std::ios::binary) << Content;
    return UpdateDir() + Name;
  }
  // The registry file: a JSON object of keys, each an object of named values.
  static void WriteRegistry(const std::string& Json) {
    std::ofstream(Root() + "/registry.json", std::ios::binary) << Json;
  }

 private:
  platform_test::ScopedEnv common_;
  platform_test::ScopedEnv registry_;
};

}  // namespace update_client::test_support
