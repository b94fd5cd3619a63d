/*
 * Turns failures of the object-list layer into a message or an exception, depending on the global
 * switches. Messages pass through UniList_MessageDlg, which asks the hook or, without one, prints
 * to stderr and picks an answer itself. The switches and the hook are read anew at each report.
 */
#include "objectlist/core/unilist_errors.h"

#include <cstdio>
#include <new>

#include "platform/format.h"

namespace objectlist {

bool UniList_ShowLoadSaveErrors = true;
bool UniList_ShowIndexErrors = true;
bool UniList_ShowValueMessages = true;
TUniListMessageProc UniList_MessageProc = nullptr;

namespace {

// The order of the tests decides: mbYes | mbNo | mbCancel gives mrNo, and mrYes results only when
// none of OK, No and Cancel is offered.
int32_t headless_answer(TMsgDlgButtons buttons) {
  if (buttons & mbOK) return mrOk;
  if (buttons & mbNo) return mrNo;
  if (buttons & mbCancel) return mrCancel;
  if (buttons & mbYes) return mrYes;
  return mrOk;
}

}  // namespace

int32_t UniList_MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                           int32_t HelpCtx) {
  try {
    if (UniList_MessageProc) return UniList_MessageProc(Msg, DlgType, Buttons, HelpCtx);
    std::fprintf(stderr, "%s\n", Msg.c_str());
    return headless_answer(Buttons);
  } catch (...) {
    return 0;
  }
}

void ReportValueMessage(const std::string& Text, TMsgDlgType DlgType) {
  if (UniList_ShowValueMessages) UniList_MessageDlg(Text, DlgType, mbOK, 0);
}

std::string failure_text(const std::exception& E) {
  // The what() text of bad_alloc differs between standard libraries, so a fixed one replaces it.
  if (dynamic_cast<const std::bad_alloc*>(&E)) return "Out of memory";
  return E.what();
}

bool ReportListIndexError(int32_t Index, int32_t MaxIndex) {
  const std::string text = platform::Format(
      "Der angegebene Index liegt außerhalb der Grenzwerte.  -  Index: %d, Maximal möglicher Wert: "
      "%d",
      {Index, MaxIndex});
  if (!UniList_ShowIndexErrors) throw EUniListIndexError(text);
  UniList_MessageDlg(text, mtError, mbOK, 0);
  return false;
}

}  // namespace objectlist
