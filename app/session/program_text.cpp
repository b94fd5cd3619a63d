/*
 * Looks up the language manager and its text function anew on each call, so no stale function is
 * kept.
 */
#include "app/session/program_text.h"

#include "program_base/language_manager.h"

namespace app {

std::string ProgramText(int32_t Id) {
  program_base::TGetResources* manager = program_base::LanguageManager();
  if (!manager) return {};
  const program_base::TGetRes get_res = manager->GetGetRes();
  return get_res ? get_res(Id) : std::string();
}

}  // namespace app
