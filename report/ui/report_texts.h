#pragma once
// The report windows' texts in the user's language, from the program's language manager.

#include <cstdint>
#include <string>

#include "program_base/language_manager.h"

namespace report {

// Empty where the program has no language manager (tests of the report alone).
program_base::TGetRes LanguageTexts();
std::string LanguageText(int32_t Id);

// "The file "<name>" cannot be written: <reason>", the reason in plain words where the
// system's error code has them.
std::string FileWriteFailureText(const std::string& FileName, int ErrorCode);

}  // namespace report
