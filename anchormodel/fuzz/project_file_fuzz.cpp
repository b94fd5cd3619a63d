// The project and settings files above the byte level: the first byte picks the project or the
// settings form, the rest is the file. A load either succeeds, and the project then saves and
// loads again, or fails cleanly; no exception may escape either way.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "anchormodel/project_container.h"
#include "objectlist/core/unilist_errors.h"

namespace {

int32_t silent(const std::string&, objectlist::TMsgDlgType, objectlist::TMsgDlgButtons, int32_t) {
  return objectlist::mrOk;
}

std::string ScratchFile(const char* name) {
  return "/tmp/brimlow-project-fuzz-" + std::to_string(::getpid()) + "-" + name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  objectlist::UniList_MessageProc = &silent;
  objectlist::UniList_ShowLoadSaveErrors = true;
  objectlist::UniList_ShowValueMessages = false;
  static const std::string file = ScratchFile("in");
  static const std::string again = ScratchFile("again");
  if (FILE* out = std::fopen(file.c_str(), "wb")) {
    std::fwrite(data + 1, 1, size - 1, out);
    std::fclose(out);
  } else {
    return 0;
  }
  anchormodel::TParameters parameters;
  if ((data[0] & 1) == 0) {
    if (parameters.LoadProject(file)) {
      if (!parameters.SaveProject(again)) std::abort();
      anchormodel::TParameters back;
      if (!back.LoadProject(again)) std::abort();
    }
  } else {
    parameters.LoadLocalProgrammeinstellungen(file);
  }
  return 0;
}
