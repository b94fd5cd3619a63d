#include "anchormodel/steel_profiles.h"

#include "objectlist/core/universal_list.h"
#include "platform/known_folders.h"

namespace anchormodel {

std::string SteelProfilesFile() {
  return platform::PathUnder(platform::FolderRoot::kShared, {"data", "Profiles.db"});
}

void LoadSteelProfiles(objectlist::TUniversalList& ProfilList) {
  if (!ProfilList.LoadFrom_File(SteelProfilesFile(), "", false)) ProfilList.Clear();
}

}  // namespace anchormodel
