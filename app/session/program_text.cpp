#include "app/session/program_text.h"

#include "anchormodel/language_manager.h"

namespace app {

std::string ProgramText(int32_t Id) {
  anchormodel::TGetResources* manager = anchormodel::LanguageManager();
  if (!manager) return {};
  const anchormodel::TGetRes get_res = manager->GetGetRes();
  return get_res ? get_res(Id) : std::string();
}

}  // namespace app
