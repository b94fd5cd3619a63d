#pragma once
// The program's own modal message box, without any widget: its buttons, the program-wide
// caption texts, the button-width table, the layout of the form and the Ctrl+C text. The
// program installs the window that shows a layout (TMessageForm) as the dialog hook; while no
// hook is set a message goes to stderr and the safe answer comes back, so that nothing is
// deleted or overwritten.
//
// Types, buttons and results are those of the object-list layer, so one hook can serve both.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "objectlist/core/unilist_errors.h"

namespace program_base {

using objectlist::TMsgDlgBtn;
using objectlist::TMsgDlgButtons;
using objectlist::TMsgDlgType;

constexpr int kMsgDlgTypeCount = 5;
constexpr int kMsgDlgButtonCount = 11;

// The order of the set, of the buttons on the form and of the per-button tables.
constexpr std::array<TMsgDlgBtn, kMsgDlgButtonCount> kMsgDlgButtonOrder = {
    objectlist::mbYes,     objectlist::mbNo,       objectlist::mbOK,     objectlist::mbCancel,
    objectlist::mbAbort,   objectlist::mbRetry,    objectlist::mbIgnore, objectlist::mbAll,
    objectlist::mbNoToAll, objectlist::mbYesToAll, objectlist::mbHelp};

// Position of a button in kMsgDlgButtonOrder.
int MsgDlgButtonIndex(TMsgDlgBtn Button);

// The control name of a button ("Yes", "NoToAll", ...) and the modal result it answers
// (Help answers 0: it does not close the dialog).
const char* MsgDlgButtonName(TMsgDlgBtn Button);
int32_t MsgDlgButtonResult(TMsgDlgBtn Button);

// Program-wide texts, filled by the language manager from the language library; all empty
// until a library is loaded. Captions by dialog type (the custom one stays empty: the dialog
// shows the application title); button captions by button order.
extern std::array<std::string, kMsgDlgTypeCount> MsgDlgCaptions;
extern std::array<std::string, kMsgDlgButtonCount> MsgDlgButtonCaptions;

// Caption width + 8 per button, by button order: 0 until the button is first shown, then kept
// for the whole run, also when the captions change.
extern std::array<int32_t, kMsgDlgButtonCount> MsgDlgButtonWidths;

// The caption a button shows: its text variable, or the English standard label while that is
// empty, so that the messages of the start-up check (before any library) stay usable.
std::string ShownButtonCaption(TMsgDlgBtn Button);

// The button Enter presses: OK when in the set, else Yes when in the set, else Retry.
TMsgDlgBtn MsgDlgDefaultButton(TMsgDlgButtons Buttons);
// The button Escape presses: Cancel when in the set, else No when in the set, else OK. It
// answers only when it is in the set; otherwise Escape does nothing.
TMsgDlgBtn MsgDlgCancelButton(TMsgDlgButtons Buttons);

// Number * Numerator / Denominator over 64 bits, rounded to the nearest integer (halves away
// from zero); -1 when Denominator is 0 or the result leaves the 32-bit range.
int32_t MulDiv(int32_t Number, int32_t Numerator, int32_t Denominator);

// One call of the dialog. X and Y place the form's left and top edge when >= 0; the form is
// centred on the screen when both are negative.
struct TMsgDlgRequest {
  std::string Msg;
  TMsgDlgType DlgType = objectlist::mtInformation;
  TMsgDlgButtons Buttons = 0;
  int32_t HelpCtx = 0;
  int32_t X = -1;
  int32_t Y = -1;
  std::string HelpFileName;
};

// The window that shows the dialog modally and answers the modal result of the button that
// closed it. Set once by the program; nullptr restores the stderr default. Answers the
// previous hook.
using TMessageDlgProc = int32_t (*)(const TMsgDlgRequest& Request);
TMessageDlgProc SetMessageDlgProc(TMessageDlgProc Proc);

// The general call and its short form (no position, no help file); an error also goes to stderr.
int32_t MyMessageDlgPosHelp(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                            int32_t HelpCtx, int32_t X, int32_t Y, const std::string& HelpFileName);
int32_t MyMessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                     int32_t HelpCtx);

// ---- Layout of the form, in pixels ----

struct TMsgDlgSize {
  int32_t Width = 0;
  int32_t Height = 0;
};

struct TMsgDlgRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

// Text measuring in the form's font, supplied by the window system.
class TMsgDlgTextMeasure {
 public:
  virtual ~TMsgDlgTextMeasure() = default;
  // One line; an "&" marks the accelerator and takes no room, as on a button.
  virtual TMsgDlgSize SingleLine(const std::string& Text) = 0;
  // Word-wrapped within MaxWidth with tabs expanded; the width is that of the longest line,
  // wider than MaxWidth only for a word that does not fit.
  virtual TMsgDlgSize Wrapped(const std::string& Text, int32_t MaxWidth) = 0;
};

// What the window system tells about the place the dialog appears in.
struct TMsgDlgEnvironment {
  std::string ApplicationTitle;
  bool RightToLeft = false;
  TMsgDlgSize Screen;
};

struct TMsgDlgButtonLayout {
  TMsgDlgBtn Button = objectlist::mbOK;
  std::string Name;
  std::string Caption;
  int32_t ModalResult = 0;
  TMsgDlgRect Bounds;
  bool IsDefault = false;
  bool IsCancel = false;  // answers Escape
};

struct TMessageFormLayout {
  std::string Caption;
  bool HasIcon = false;  // a custom dialog has none
  TMsgDlgRect IconBounds;
  std::string Message;
  TMsgDlgRect MessageBounds;
  std::vector<TMsgDlgButtonLayout> Buttons;  // in button order
  TMsgDlgSize Client;
  int32_t Left = 0;  // position of the form on the screen
  int32_t Top = 0;
};

// Computes the form from the average character size of the font, the size of the texts and
// the screen size. Measures and stores the width entries of buttons shown for the first time.
TMessageFormLayout LayoutMessageForm(const TMsgDlgRequest& Request,
                                     const TMsgDlgEnvironment& Environment,
                                     TMsgDlgTextMeasure& Measure);

// The text Ctrl+C places on the clipboard: caption, message and button captions between
// lines of 27 dashes, every line ended by CR LF, "&" removed from the buttons.
std::string MessageCopyText(const TMessageFormLayout& Layout);

}  // namespace program_base
