#include "platform/registry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/message_hook.h"
#include "platform/tests/test_support.h"

namespace platform {
namespace {

using platform_test::ScopedEnv;
using platform_test::TempFolder;

// What the setup program and the update service leave for the programs.
const std::string kSample = R"({
  "Software\\Brimlow": {
    "InstallDir": "/opt/brimlow/bin/",
    "SetupLanguage": 1031,
    "LastUpdateCheck": 45000.75,
    "Huge": 4294967296
  },
  "Software\\Microsoft\\Windows\\CurrentVersion\\Run": {
    "Brimlow Update": "\"/opt/brimlow/bin/Updora\" -autostart"
  },
  "Software\\NotAKey": 5
})";

std::vector<std::string> messages;
void RecordMessage(const std::string& text) {
  messages.push_back(text);
}

class RegistryTest : public ::testing::Test {
 protected:
  RegistryTest() : env_("BRIMLOW_REGISTRY_FILE", File()) {
    messages.clear();
    previous_hook_ = SetMessageHook(RecordMessage);
  }
  ~RegistryTest() override { SetMessageHook(previous_hook_); }

  std::string File() const { return folder_.str() + "/registry.json"; }
  void Write(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }

  TempFolder folder_;
  ScopedEnv env_;
  MessageHook previous_hook_ = nullptr;
};

TEST_F(RegistryTest, SampleFileAnswersItsValues) {
  Write(kSample);
  EXPECT_EQ(ReadRegistryString("Software\\Brimlow", "InstallDir"), "/opt/brimlow/bin/");
  EXPECT_EQ(ReadRegistryInteger("Software\\Brimlow", "SetupLanguage"), 1031);
  EXPECT_EQ(ReadRegistryDouble("Software\\Brimlow\\", "LastUpdateCheck"), 45000.75);
  EXPECT_EQ(ReadRegistryDouble("Software\\Brimlow", "SetupLanguage"), 1031.0);
  EXPECT_EQ(
      ReadRegistryString("Software\\Microsoft\\Windows\\CurrentVersion\\Run", "Brimlow Update"),
      "\"/opt/brimlow/bin/Updora\" -autostart");
  // Key and value names ignore case and the key's trailing backslash.
  EXPECT_EQ(ReadRegistryString("SOFTWARE\\brimlow\\\\", "installdir"), "/opt/brimlow/bin/");
  EXPECT_TRUE(messages.empty());
}

TEST_F(RegistryTest, AbsentKeysValuesAndTypesReadAsAbsent) {
  Write(kSample);
  EXPECT_EQ(ReadRegistryString("Software\\Other", "InstallDir"), std::nullopt);
  EXPECT_EQ(ReadRegistryString("Software", "InstallDir"), std::nullopt);
  EXPECT_EQ(ReadRegistryString("Software\\Brimlow", "ProgramFilesDir"), std::nullopt);
  EXPECT_EQ(ReadRegistryString("Software\\Brimlow", "SetupLanguage"), std::nullopt);
  EXPECT_EQ(ReadRegistryInteger("Software\\Brimlow", "InstallDir"), std::nullopt);
  EXPECT_EQ(ReadRegistryInteger("Software\\Brimlow", "LastUpdateCheck"), std::nullopt);
  EXPECT_EQ(ReadRegistryInteger("Software\\Brimlow", "Huge"), std::nullopt);
  EXPECT_EQ(ReadRegistryDouble("Software\\Brimlow", "InstallDir"), std::nullopt);
  EXPECT_EQ(ReadRegistryInteger("Software\\NotAKey", "x"), std::nullopt);
  EXPECT_TRUE(messages.empty());
}

TEST_F(RegistryTest, MissingFileReadsAsAbsentSilently) {
  EXPECT_EQ(ReadRegistryString("Software\\Brimlow", "InstallDir"), std::nullopt);
  EXPECT_EQ(ReadRegistryInteger("Software\\Brimlow", "SetupLanguage"), std::nullopt);
  EXPECT_TRUE(messages.empty());
}

TEST_F(RegistryTest, CorruptFilesReadAsAbsentAndAreReportedOnce) {
  const std::string cases[] = {
      kSample.substr(0, kSample.size() / 2),                    // truncated
      "[\"Software\\\\Brimlow\"]",                              // not an object
      "{\"Software\\\\Brimlow\": {\"InstallDir\": \"\xff\"}}",  // not UTF-8
      "",                                                       // empty
  };
  int index = 0;
  for (const std::string& text : cases) {
    SCOPED_TRACE(index);
    // Each case in its own file: the report is once per file.
    const std::string file = folder_.str() + "/corrupt" + std::to_string(index++);
    ScopedEnv env("BRIMLOW_REGISTRY_FILE", file);
    std::ofstream(file, std::ios::binary) << text;
    messages.clear();
    EXPECT_EQ(ReadRegistryString("Software\\Brimlow", "InstallDir"), std::nullopt);
    EXPECT_EQ(ReadRegistryInteger("Software\\Brimlow", "SetupLanguage"), std::nullopt);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(file), std::string::npos);
  }
}

TEST_F(RegistryTest, DefaultFileIsTheMachineWideOne) {
  ScopedEnv env("BRIMLOW_REGISTRY_FILE", std::nullopt);
  EXPECT_EQ(RegistryFile(), "/etc/brimlow/registry.json");
}

}  // namespace
}  // namespace platform
