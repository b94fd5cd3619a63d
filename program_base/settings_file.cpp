/*
 * Finds the settings file, loads it into an object list and reads the language id from its
 * settings object, with the setup language as the fallback. ReadSettingsLanguage is the whole
 * path: it resolves the file name, checks that the file exists, loads it through
 * LoadSettingsObject and reads one property.
 */
#include "program_base/settings_file.h"

#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/file_util.h"
#include "program_base/installation.h"
#include "program_base/message_dialog.h"

namespace program_base {

std::string SettingsFilePath(const std::string& FileName) {
  if (!FileName.empty()) return FileName;
  std::string dir;
  GetAppDataDir(dir);
  return dir + "Brimlow/Calvetta/Anchor.conf";
}

objectlist::TUniversalObject* LoadSettingsObject(objectlist::TUniversalList& List,
                                                 const std::string& Path) {
  bool loaded = false;
  try {
    loaded = List.LoadFrom_File(Path, "", false);
  } catch (const objectlist::EUniListError& e) {
    MyMessageDlg(e.Message(), objectlist::mtError, objectlist::mbOK, 0);
  }
  // An exception leaves loaded false, so a list that failed half-way is not searched. The object
  // is found in List, so the caller keeps List alive while using it.
  return loaded ? List.SearchObjectByID(kSettingsObjectID, 0, true) : nullptr;
}

int32_t ReadSettingsLanguage(const std::string& FileName) {
  const std::string path = SettingsFilePath(FileName);
  // Checked before loading, so a missing file leads straight to the setup language.
  if (!platform::FileExists(path)) return GetSetupLanguage();
  objectlist::TUniversalList list;
  objectlist::TUniversalObject* settings = LoadSettingsObject(list, path);
  if (settings == nullptr) return GetSetupLanguage();
  int32_t language = 0;
  settings->GetShortPropValue_LongInt(kSettingsLanguageProp, language);
  if (language == 0) {
    // Through the setter, as the main program does: a value of another kind stays, and the
    // answer is 0 there too.
    settings->SetShortPropValue_LongInt(GetSetupLanguage(), kSettingsLanguageProp);
    settings->GetShortPropValue_LongInt(kSettingsLanguageProp, language);
  }
  return language;
}

}  // namespace program_base
