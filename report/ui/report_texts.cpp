#include "report/ui/report_texts.h"

#include <cerrno>
#include <cstring>

#include "language/text_ids.h"
#include "platform/file_util.h"
#include "platform/format.h"

namespace report {

program_base::TGetRes LanguageTexts() {
  program_base::TGetResources* manager = program_base::LanguageManager();
  return manager ? manager->GetGetRes() : program_base::TGetRes();
}

std::string LanguageText(int32_t Id) {
  const program_base::TGetRes get_res = LanguageTexts();
  return get_res ? get_res(Id) : std::string();
}

std::string FileWriteFailureText(const std::string& FileName, int ErrorCode) {
  int32_t reason_id = 0;
  switch (ErrorCode) {
    case EACCES:
    case EPERM:
      // An existing file that may not be replaced (write-protected or immutable) is the file's
      // refusal, not its folder's.
      reason_id = platform::FileExists(FileName) ? text_id::kNoFileWritePermission
                                                 : text_id::kNoWritePermission;
      break;
    case ENOENT:
    case ENOTDIR:
      reason_id = text_id::kFolderMissing;  // no such folder
      break;
    case ENOSPC:
    case EDQUOT:
      reason_id = text_id::kDiskFull;  // the disk is full
      break;
    case EROFS:
      reason_id = text_id::kDiskWriteProtected;  // the disk is write-protected
      break;
    default:
      break;
  }
  std::string reason = reason_id != 0 ? LanguageText(reason_id) : std::string();
  if (reason.empty()) reason = std::strerror(ErrorCode);
  std::string format = LanguageText(text_id::kFileNotWritten);
  if (format.empty()) format = "The file \"%s\" cannot be written: %s";
  return platform::Format(format, {FileName, reason});
}

}  // namespace report
