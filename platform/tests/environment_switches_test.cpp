#include "platform/environment_switches.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/known_folders.h"
#include "platform/registry.h"
#include "platform/tests/test_support.h"

namespace platform {
namespace {

using platform_test::ScopedEnv;

TEST(EnvironmentSwitchesTest, EachSwitchIsReadAtUseAndEmptyCountsAsUnset) {
  for (const EnvironmentSwitchInfo& info : EnvironmentSwitches()) {
    SCOPED_TRACE(std::string(info.Name));
    EXPECT_EQ(SwitchName(info.Switch), info.Name);
    ScopedEnv env(std::string(info.Name), std::nullopt);
    EXPECT_EQ(SwitchValue(info.Switch), "");
    EXPECT_FALSE(SwitchSet(info.Switch));
    setenv(info.Name.data(), "/first", 1);
    EXPECT_EQ(SwitchValue(info.Switch), "/first");
    EXPECT_TRUE(SwitchSet(info.Switch));
    setenv(info.Name.data(), "/second", 1);
    EXPECT_EQ(SwitchValue(info.Switch), "/second") << "a value is never kept from before";
    setenv(info.Name.data(), "", 1);
    EXPECT_FALSE(SwitchSet(info.Switch));
  }
}

// Where a default is a plain value, the code falls back to what the table says.
TEST(EnvironmentSwitchesTest, UnsetSwitchesFallBackToTheTablesDefaults) {
  const auto table_default = [](EnvironmentSwitch Switch) {
    return std::string(EnvironmentSwitches()[static_cast<std::size_t>(Switch)].Default);
  };
  for (const char* value : {static_cast<const char*>(nullptr), ""}) {
    const auto as_set = value ? std::optional<std::string>(value) : std::nullopt;
    ScopedEnv registry(std::string(SwitchName(EnvironmentSwitch::kRegistryFile)), as_set);
    ScopedEnv common(std::string(SwitchName(EnvironmentSwitch::kCommonDataDir)), as_set);
    EXPECT_EQ(RegistryFile(), table_default(EnvironmentSwitch::kRegistryFile));
    EXPECT_EQ(RootFolder(FolderRoot::kCommonAppData),
              table_default(EnvironmentSwitch::kCommonDataDir));
  }
}

struct DocRow {
  SwitchReader reader;
  std::string name, meaning, fallback;
  bool operator==(const DocRow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DocRow& row) {
  return out << (row.reader == SwitchReader::kPrograms ? "programs" : "tests and tools") << " | "
             << row.name << " | " << row.meaning << " | " << row.fallback;
}

std::string WithoutBackticks(std::string text) {
  std::erase(text, '`');
  return text;
}

// The rows of the development guide's switch tables, with their markup taken off.
std::vector<DocRow> DocumentedSwitches() {
  std::ifstream in(BRIMLOW_DEVELOPMENT_DOC);
  std::vector<DocRow> rows;
  std::string line;
  bool in_section = false;
  SwitchReader reader = SwitchReader::kPrograms;
  while (std::getline(in, line)) {
    if (line.starts_with("## ")) in_section = line == "## Environment switches";
    if (!in_section) continue;
    if (line.starts_with("Read by the programs")) reader = SwitchReader::kPrograms;
    if (line.starts_with("Read by the tests")) reader = SwitchReader::kTestsAndTools;
    if (!line.starts_with("| `BRIMLOW_")) continue;
    std::vector<std::string> cells;
    std::istringstream cells_in(line.substr(2, line.size() - 4));
    for (std::string cell; std::getline(cells_in, cell, '|');) {
      cell.erase(0, cell.find_first_not_of(' '));
      cell.erase(cell.find_last_not_of(' ') + 1);
      cells.push_back(WithoutBackticks(cell));
    }
    if (cells.size() != 3) {
      ADD_FAILURE() << "not three cells: " << line;
      continue;
    }
    rows.push_back({reader, cells[0], cells[1], cells[2]});
  }
  return rows;
}

TEST(EnvironmentSwitchesTest, TheDevelopmentGuideShowsTheTableAsItIs) {
  std::vector<DocRow> expected;
  for (SwitchReader reader : {SwitchReader::kPrograms, SwitchReader::kTestsAndTools})
    for (const EnvironmentSwitchInfo& info : EnvironmentSwitches())
      if (info.ReadBy == reader)
        expected.push_back(
            {reader, std::string(info.Name), std::string(info.Meaning), std::string(info.Default)});
  EXPECT_EQ(DocumentedSwitches(), expected);
}

}  // namespace
}  // namespace platform
