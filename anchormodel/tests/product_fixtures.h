#pragma once
// Small product-data files for the database and product-range tests, written into a temporary
// shared folder that the shared-folder switch points at for the test's lifetime.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/data_files.h"
#include "platform/environment_switches.h"
#include "platform/tests/test_support.h"

namespace anchormodel_test {

// A temporary shared folder with an empty data/ folder.
class SharedFolder {
 public:
  SharedFolder()
      : env_(std::string(platform::SwitchName(platform::EnvironmentSwitch::kSharedDir)),
             folder_.str()) {
    std::filesystem::create_directories(data());
  }

  std::filesystem::path data() const { return platform::DataFolderIn(folder_.str()); }
  std::string file(const std::string& Name) const { return (data() / Name).string(); }
  std::string file(platform::DataFile File) const {
    return platform::DataFilePath(data().string(), File);
  }

  // Saves List as data/Name the way the product files are stored: packed, version 17.
  void save(objectlist::TUniversalList& List, const std::string& Name) const {
    ASSERT_TRUE(List.SaveTo_File(file(Name), true, "", false, 17)) << Name;
  }
  void save(objectlist::TUniversalList& List, platform::DataFile File) const {
    save(List, std::string(platform::DataFileName(File)));
  }

  std::vector<uint8_t> bytes(const std::string& Name) const {
    std::ifstream in(file(Name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<uint8_t> bytes(platform::DataFile File) const {
    return bytes(std::string(platform::DataFileName(File)));
  }

 private:
  platform_test::TempFolder folder_;
  platform_test::ScopedEnv env_;
};

// Appends a first-level record with that identity and assignment number.
inline objectlist::TUniversalObject* add_record(objectlist::TUniversalList& List, int32_t ID,
                                                int32_t TypID, const std::string& Name,
                                                int32_t ZuordnungNr) {
  objectlist::TUniversalObject* record = List.NewItem(ID, 0, TypID, Name);
  record->SetZuordnungNr(ZuordnungNr);
  return record;
}

// Appends a child with the texts (id, value) to Parent.
inline objectlist::TUniversalObject* add_child(
    objectlist::TUniversalObject* Parent, int32_t ID, const std::string& Name,
    std::initializer_list<std::pair<int32_t, std::string>> Texts) {
  objectlist::TUniversalObject* child = Parent->PrepareChildList()->NewItem(ID, 0, 0, Name);
  for (const auto& [id, text] : Texts) child->SetShortPropValue_Text(text, id);
  return child;
}

// An assignment file as the maker writes it: one "Zuordnung" object per pair.
inline void save_pairs(const SharedFolder& Folder, platform::DataFile File,
                       std::initializer_list<std::pair<int32_t, int32_t>> Pairs) {
  objectlist::TUniversalList list;
  int32_t id = 1;
  for (const auto& [key, value] : Pairs) {
    objectlist::TUniversalObject* pair = list.NewItem(id++, 0, 0, "Zuordnung");
    pair->SetShortPropValue_LongInt(key, 0);
    pair->SetShortPropValue_LongInt(value, 1);
  }
  Folder.save(list, File);
}

}  // namespace anchormodel_test
