// The project and settings files above the byte level: the first byte picks the project or the
// settings form, the rest is the file. A load either succeeds, and the project then saves and
// loads again, or fails cleanly; no exception may escape either way.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "anchormodel/project_container.h"
#include "anchormodel/project_parameter_view.h"
#include "objectlist/core/unilist_errors.h"
#include "platform/fuzz/scratch_file.h"
#include "platform/user.h"

namespace {

int32_t silent(const std::string&, objectlist::TMsgDlgType, objectlist::TMsgDlgButtons, int32_t) {
  return objectlist::mrOk;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  objectlist::UniList_MessageProc = &silent;
  objectlist::UniList_ShowLoadSaveErrors = true;
  objectlist::UniList_ShowValueMessages = false;
  // A new project asks for the login name, which reads the user database: asked once, as the
  // answer stays the same for the whole run.
  static const bool named = [] {
    anchormodel::SetLoginNameSource([name = platform::CurrentUserName()] { return name; });
    return true;
  }();
  (void)named;
  static const std::string file = platform::fuzz::ScratchPath("project-fuzz-in").string();
  static const std::string again = platform::fuzz::ScratchPath("project-fuzz-again").string();
  if (!platform::fuzz::WriteScratchFile(file, data + 1, size - 1)) return 0;
  // One project for every input, as the window keeps one for every file it opens: a load
  // replaces the whole list, and a failed one resets it to a new project's, so nothing of an
  // earlier input reaches the save. A new project for each input set every default twice over
  // and took a fifth of the run. The settings, which set the language and the region, load
  // into a container of their own, so that no project load depends on an earlier input.
  static anchormodel::TParameters& project = *new anchormodel::TParameters;
  static anchormodel::TParameters& saved_again = *new anchormodel::TParameters;
  static anchormodel::TParameters& settings = *new anchormodel::TParameters;
  if ((data[0] & 1) == 0) {
    if (project.LoadProject(file)) {
      if (!project.SaveProject(again)) std::abort();
      if (!saved_again.LoadProject(again)) std::abort();
    }
  } else {
    settings.LoadLocalProgrammeinstellungen(file);
  }
  return 0;
}
