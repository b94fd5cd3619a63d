#pragma once
// The steel profiles that a plate can be connected to: Profiles.db in the shared data folder,
// read by the connection-profile dialog.

#include <string>

#include "objectlist/core/unilist_fwd.h"

namespace anchormodel {

// Where the profile file lies.
std::string SteelProfilesFile();

// Loads the profile file into ProfilList (no password). A load that answers false leaves the
// list empty; with the object-list layer set to raise load errors the failure passes out as
// an EProductFileError.
void LoadSteelProfiles(objectlist::TUniversalList& ProfilList);

}  // namespace anchormodel
