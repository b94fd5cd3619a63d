#include "anchormodel/steel_profiles.h"

#include "anchormodel/product_database.h"
#include "objectlist/core/universal_list.h"
#include "platform/data_files.h"

namespace anchormodel {

std::string SteelProfilesFile() {
  return platform::DataFilePath(platform::DataFile::kSteelProfiles);
}

void LoadSteelProfiles(objectlist::TUniversalList& ProfilList) {
  const std::string file = SteelProfilesFile();
  try {
    if (!ProfilList.LoadFrom_File(file, "", false)) ProfilList.Clear();
  } catch (const std::exception& e) {
    ProfilList.Clear();
    throw EProductFileError(file, e.what());
  }
}

}  // namespace anchormodel
