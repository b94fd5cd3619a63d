#pragma once
// The error-reporting rule of the object-list layer: per kind of error a switch chooses
// between a message through the message hook (and a failure result) or an exception.

#include <cstdint>
#include <exception>
#include <string>

#include "platform/exception.h"

namespace objectlist {

BRIMLOW_DECLARE_EXCEPTION(EUniListError, platform::Exception);
BRIMLOW_DECLARE_EXCEPTION(EUniListIndexError, EUniListError);
BRIMLOW_DECLARE_EXCEPTION(EUniListReadError, EUniListError);
BRIMLOW_DECLARE_EXCEPTION(EUniListVersionError, EUniListError);
BRIMLOW_DECLARE_EXCEPTION(EUniListWriteError, EUniListError);

// The standard message dialog's types, buttons and results (the values callers compare with).
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : uint32_t {
  mbYes = 1u << 0,
  mbNo = 1u << 1,
  mbOK = 1u << 2,
  mbCancel = 1u << 3,
  mbAbort = 1u << 4,
  mbRetry = 1u << 5,
  mbIgnore = 1u << 6,
  mbAll = 1u << 7,
  mbNoToAll = 1u << 8,
  mbYesToAll = 1u << 9,
  mbHelp = 1u << 10,
};
using TMsgDlgButtons = uint32_t;
enum TModalResult : int32_t {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrAll = 12,
  mrNoToAll = 13,
  mrYesToAll = 14,
};

using TUniListMessageProc = int32_t (*)(const std::string& Msg, TMsgDlgType DlgType,
                                        TMsgDlgButtons Buttons, int32_t HelpCtx);

// Set once at start; see the program and library start-up for who changes them.
extern bool UniList_ShowLoadSaveErrors;
extern bool UniList_ShowIndexErrors;
extern bool UniList_ShowValueMessages;
extern TUniListMessageProc UniList_MessageProc;

// Calls UniList_MessageProc when set; otherwise the headless default: the text goes to
// stderr and the answer is the safe one (OK, and No for a Yes/No question, so that
// nothing is deleted). An exception inside answers 0.
int32_t UniList_MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                           int32_t HelpCtx);

// Reports Text as a load/save error: a message when UniList_ShowLoadSaveErrors is on,
// else raises E. Callers continue with their failure result after it returns.
template <typename E>
void ReportLoadSaveError(const std::string& Text) {
  if (!UniList_ShowLoadSaveErrors) throw E(Text);
  UniList_MessageDlg(Text, mtError, mbOK, 0);
}

// A value message of the property layer: shown when UniList_ShowValueMessages is on, never raised.
void ReportValueMessage(const std::string& Text, TMsgDlgType DlgType = mtWarning);

// The text a caught failure reports: its message, "Out of memory" for a failed allocation.
std::string failure_text(const std::exception& E);

// Reports Index as outside 0 .. MaxIndex: raised, or shown and answered false.
bool ReportListIndexError(int32_t Index, int32_t MaxIndex);

// True when 0 <= Index <= MaxIndex; otherwise reports an index error. Inline: every slot access
// of the lists passes here.
inline bool CheckListIndex(int32_t Index, int32_t MaxIndex) {
  return (Index >= 0 && Index <= MaxIndex) || ReportListIndexError(Index, MaxIndex);
}

}  // namespace objectlist
