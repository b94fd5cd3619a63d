/*
 * Checks the folder and language lookups against a registry file in a temporary folder, and the
 * start of the update client against a real child process. Environment variables redirect the
 * lookups, so each test sets them up before calling the code, and the scoped helpers keep them in
 * place for its duration.
 */
#include "program_base/installation.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/known_folders.h"
#include "platform/tests/test_support.h"

namespace program_base {
namespace {

namespace fs = std::filesystem;
using platform_test::ScopedEnv;
using platform_test::TempFolder;

// The folder must be declared before env, whose initializer takes the path from it.
struct TestRegistry {
  TempFolder folder;
  ScopedEnv env{"BRIMLOW_REGISTRY_FILE", folder.str() + "/registry.json"};

  void Write(const std::string& content) {
    // The temporary stream truncates the file and closes it at the end of the statement, so a
    // second Write replaces the content and the next lookup sees it complete.
    std::ofstream(folder.str() + "/registry.json") << content;
  }
};

TEST(InstallationTest, FoldersEndWithASlash) {
  TempFolder root;
  // The common folder is expected to be the parent of the shared one, so "/common/Other Shared/"
  // leads to "/common/".
  ScopedEnv shared("BRIMLOW_SHARED_DIR", root.str() + "/common/Other Shared/");
  ScopedEnv config("XDG_CONFIG_HOME", root.str() + "/config");
  std::string dir;
  GetCommonFilesDir(dir);
  EXPECT_EQ(dir, root.str() + "/common/");
  GetAppDataDir(dir);
  EXPECT_EQ(dir, root.str() + "/config/");
}

TEST(InstallationTest, InstallFolderAndSetupLanguageFromTheRegistry) {
  TestRegistry registry;
  // A non-empty start value shows that a failed lookup clears the output. The loop below reuses
  // dir for the same reason: the third case must not keep the second one's folder.
  std::string dir = "old";
  GetInstallDir(dir);
  EXPECT_EQ(dir, "") << "no registry file";
  EXPECT_EQ(GetSetupLanguage(), -1);

  // The cases cover a missing final slash being added, an existing one not being doubled, a
  // language stored as the string "3" being refused, and values under another key being ignored.
  const struct {
    std::string content, install_dir;
    int32_t language;
  } cases[] = {
      {R"({"Software\\Brimlow": {"InstallDir": "/opt/brimlow/bin", "SetupLanguage": 3}})",
       "/opt/brimlow/bin/", 3},
      {R"({"Software\\Brimlow": {"InstallDir": "/opt/brimlow/bin/"}})", "/opt/brimlow/bin/", -1},
      {R"({"Software\\Brimlow": {"SetupLanguage": "3"}})", "", -1},
      {R"({"Software\\Other": {"InstallDir": "/opt", "SetupLanguage": 2}})", "", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    registry.Write(c.content);
    GetInstallDir(dir);
    EXPECT_EQ(dir, c.install_dir);
    EXPECT_EQ(GetSetupLanguage(), c.language);
  }
}

bool HasChildren() {
  int status = 0;
  // With WNOHANG, waitpid answers 0 for a child still running and a process id for one that has
  // ended; ECHILD means there is no child of either kind. An ended child is reaped by this call.
  return !(waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD);
}

TEST(InstallationTest, StartUpdateClientStartsTheClientOfTheInstallFolder) {
  TestRegistry registry;
  TempFolder install;
  registry.Write(R"({"Software\\Brimlow": {"InstallDir": ")" + install.str() + R"("}})");

  StartUpdateClient();  // not installed
  EXPECT_FALSE(HasChildren());

  // Set up before the client starts, because the script writes its argument count to "started"
  // beside itself.
  platform_test::ReportPipe report(install.path() / "started");
  const std::string client = install.str() + "/Updora";
  std::ofstream(client) << "#!/bin/sh\nprintf '%s' \"$#\" > \"$(dirname \"$0\")/started\"\n";
  fs::permissions(client, fs::perms::owner_all);

  StartUpdateClient();
  EXPECT_FALSE(HasChildren()) << "the client is neither waited for nor left as a zombie";
  EXPECT_EQ(report.Read(), "0") << "started without arguments";
}

// Without a registered install folder the client is looked for beside the program, as the
// update paths have it: the update button of an unregistered installation started nothing.
TEST(InstallationTest, TheUpdateClientLiesInTheRegisteredFolderElseBesideTheProgram) {
  TestRegistry registry;
  registry.Write(R"({"Software\\Brimlow": {"SetupLanguage": 1}})");
  // The key exists here but has no InstallDir, so the program's own folder is expected.
  EXPECT_EQ(UpdateClientFolder(), platform::InstallDir() + "/");
  TempFolder install;
  registry.Write(R"({"Software\\Brimlow": {"InstallDir": ")" + install.str() + R"("}})");
  EXPECT_EQ(UpdateClientFolder(), install.str() + "/");
}

}  // namespace
}  // namespace program_base
