// TParameters: the settings file Anchor.conf, the settings object and the last opened files.

#include <algorithm>

#include "anchormodel/project_container.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"
#include "platform/file_util.h"
#include "program_base/installation.h"
#include "program_base/language_manager.h"
#include "program_base/settings_file.h"

namespace anchormodel {

using objectlist::TPropertyList_Short;
using objectlist::TUniversalList;
using objectlist::TUniversalObject;

namespace {

constexpr int32_t kLastFilesTypID = 1;
constexpr char kLastFilesName[] = "LastOpenFiles";
constexpr size_t kMaxLastOpenFiles = 4;

}  // namespace

void TParameters::create_settings_object() {
  FLocalSettings = FListProgrammEinstellungen->NewItem(program_base::kSettingsObjectID, 0,
                                                       program_base::kSettingsObjectTypID,
                                                       program_base::kSettingsObjectName);
}

int32_t TParameters::GetCurrentLanguage() const {
  int32_t value = 0;
  if (FLocalSettings)
    FLocalSettings->GetShortPropValue_LongInt(program_base::kSettingsLanguageProp, value);
  return value;
}

void TParameters::SetCurrentLanguage(int32_t Value) {
  if (FLocalSettings)
    FLocalSettings->SetShortPropValue_LongInt(Value, program_base::kSettingsLanguageProp);
}

int32_t TParameters::GetCurrentRegion() const {
  int32_t value = 0;
  if (FLocalSettings)
    FLocalSettings->GetShortPropValue_LongInt(program_base::kSettingsRegionProp, value);
  return value;
}

void TParameters::SetCurrentRegion(int32_t Value) {
  if (FLocalSettings)
    FLocalSettings->SetShortPropValue_LongInt(Value, program_base::kSettingsRegionProp);
}

bool TParameters::LoadLocalProgrammeinstellungen(const std::string& FileName) {
  const std::string path = program_base::SettingsFilePath(FileName);
  if (!platform::FileExists(path)) {
    SetCurrentLanguage(program_base::GetSetupLanguage());
    SetCurrentRegion(0);
    return false;
  }
  FLocalSettings = program_base::LoadSettingsObject(*FListProgrammEinstellungen, path);
  if (!FLocalSettings) {
    // Without its settings object the list is of no use; start again as without a file.
    FListProgrammEinstellungen->Clear();
    create_settings_object();
    SetCurrentLanguage(program_base::GetSetupLanguage());
    SetCurrentRegion(0);
    return false;
  }
  if (GetCurrentLanguage() == program_base::kNoLanguageId)
    SetCurrentLanguage(program_base::GetSetupLanguage());
  if (GetCurrentRegion() == 0) SetCurrentRegion(0);
  LoadLastOpenFiles();
  return true;
}

bool TParameters::SaveProgrammeinstellungen(const std::string& FileName) {
  SaveLastOpenFiles();
  return FListProgrammEinstellungen->SaveTo_File(program_base::SettingsFilePath(FileName), true, "",
                                                 false, 0);
}

TUniversalObject* TParameters::last_files_object() const {
  TUniversalList* children = FLocalSettings ? FLocalSettings->GetChildList() : nullptr;
  return children ? children->SearchObjectByTypID(kLastFilesTypID, true) : nullptr;
}

void TParameters::AddLastOpenFile(const std::string& wstrFileName) {
  if (!platform::FileExists(wstrFileName)) return;
  // File names on this system differ by letter case, so only an exactly equal entry is one.
  std::erase(FLastOpenFiles, wstrFileName);
  FLastOpenFiles.insert(FLastOpenFiles.begin(), wstrFileName);
  if (FLastOpenFiles.size() > kMaxLastOpenFiles) FLastOpenFiles.resize(kMaxLastOpenFiles);
}

void TParameters::SaveLastOpenFiles() {
  if (!FLocalSettings) return;
  TUniversalObject* files = last_files_object();
  if (files) {
    if (TPropertyList_Short* props = files->GetShortProps()) props->Clear();
  } else {
    files = FLocalSettings->PrepareChildList()->NewItem(FListProgrammEinstellungen.get(),
                                                        kLastFilesTypID, kLastFilesName);
    if (!files) return;  // reported by the object list
  }
  for (size_t i = 0; i < FLastOpenFiles.size(); ++i)
    files->SetShortPropValue_Text(FLastOpenFiles[i], static_cast<int32_t>(i));
}

void TParameters::LoadLastOpenFiles() {
  FLastOpenFiles.clear();
  const TUniversalObject* files = last_files_object();
  const TPropertyList_Short* props = files ? files->GetShortProps() : nullptr;
  if (!props) return;
  for (int32_t i = 0; i < props->GetCount(); ++i) {
    const objectlist::TPropertyObject_Short* value = props->Get(i);
    if (value->GetPropertyKind() != objectlist::pkText) continue;
    std::string name;
    files->GetShortPropValue_Text(value->GetID(), name);
    FLastOpenFiles.push_back(std::move(name));
  }
}

}  // namespace anchormodel
