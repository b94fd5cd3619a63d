/*
 * Tries the candidate languages in a fixed order, applies the winner to the shared language
 * manager, and then looks texts up in that manager by id.
 */
#include "update_client/client_language.h"

#include "program_base/installation.h"
#include "program_base/language_manager.h"
#include "program_base/settings_file.h"

namespace update_client {

int32_t ChooseClientLanguage(int32_t aProgramLanguage, int32_t aSetupLanguage,
                             const std::function<bool(int32_t)>& aIsAvailable,
                             int32_t aFirstAvailable) {
  if (aIsAvailable(aProgramLanguage)) return aProgramLanguage;
  if (aIsAvailable(aSetupLanguage)) return aSetupLanguage;
  if (aIsAvailable(program_base::kEnglishLanguageId)) return program_base::kEnglishLanguageId;
  // This fallback is returned without asking aIsAvailable, so the caller answers for it. If only 7
  // and 9 are available, candidates 5 and 6 fail, English fails too, and a first available 7 is
  // the answer.
  return aFirstAvailable;
}

void SetUpClientLanguage() {
  program_base::TGetResources& resources = program_base::CreateLanguageManager(
      program_base::lng_eng, program_base::InstalledLanguageFolders(), true);
  resources.SetLanguage(resources.GetFirstAvailableLanguage());

  resources.SetLanguage(ChooseClientLanguage(
      program_base::ReadSettingsLanguage(""), program_base::GetSetupLanguage(),
      [&](int32_t id) { return resources.IsLanguageAvailable(id); },
      resources.GetFirstAvailableLanguage()));
}

}  // namespace update_client

namespace update_client {

std::string ClientText(int32_t aId) {
  program_base::TGetResources* resources = program_base::LanguageManager();
  // Checked on each call, so a text can be asked for before the manager exists.
  return resources != nullptr ? resources->GetGetRes()(aId) : std::string();
}

}  // namespace update_client
