/*
 * Sends a message to an installed window procedure or to stderr, and computes the geometry and
 * texts such a window can draw. MyMessageDlg fills in the position defaults and hands over to
 * MyMessageDlgPosHelp, which calls the procedure held in an atomic pointer or falls back to
 * HeadlessAnswer. LayoutMessageForm works from the same request: it measures through the interface
 * it is given and returns plain data, from which MessageCopyText builds its text. The button
 * lookups share one table indexed by bit position, and measured button widths stay in a global
 * array between layouts.
 */
#include "program_base/message_dialog.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/message_hook.h"

namespace program_base {

std::array<std::string, kMsgDlgTypeCount> MsgDlgCaptions;
std::array<std::string, kMsgDlgButtonCount> MsgDlgButtonCaptions;
std::array<int32_t, kMsgDlgButtonCount> MsgDlgButtonWidths{};

namespace {

// One row per button. MsgDlgButtonIndex uses the button's bit position as the row number, so a row
// may not be moved or inserted without the same change to the button bits and to
// kMsgDlgButtonOrder.
struct ButtonData {
  const char* name;
  int32_t result;
  const char* standard_label;
};

// By button order.
constexpr std::array<ButtonData, kMsgDlgButtonCount> kButtons = {{
    {"Yes", objectlist::mrYes, "&Yes"},
    {"No", objectlist::mrNo, "&No"},
    {"OK", objectlist::mrOk, "OK"},
    {"Cancel", objectlist::mrCancel, "Cancel"},
    {"Abort", objectlist::mrAbort, "&Abort"},
    {"Retry", objectlist::mrRetry, "&Retry"},
    {"Ignore", objectlist::mrIgnore, "&Ignore"},
    {"All", objectlist::mrAll, "&All"},
    {"NoToAll", objectlist::mrNoToAll, "N&o to All"},
    {"YesToAll", objectlist::mrYesToAll, "Yes to &All"},
    {"Help", objectlist::mrNone, "&Help"},
}};

// 52 letters; LayoutMessageForm divides the measured width by that number, so the two must change
// together.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int32_t kIconSize = 32;
constexpr char kDividerLine[] = "---------------------------\r\n";

std::atomic<TMessageDlgProc> message_dlg_proc{nullptr};

// The dialog serves the platform's message hook from the start: what platform code and the
// slot guard report reaches the user as an error box (stderr while no window is installed).
void ShowPlatformMessage(const std::string& text) {
  MyMessageDlg(text, objectlist::mtError, objectlist::mbOK, 0);
}
// The comma expression turns the registration into an initializer, so it runs with this unit's
// static initialization and needs no call from the program. Nothing reads the constant itself.
[[maybe_unused]] const bool serves_platform_messages =
    (platform::SetMessageHook(&ShowPlatformMessage), true);

bool Contains(TMsgDlgButtons buttons, TMsgDlgBtn button) {
  return (buttons & button) != 0;
}

std::vector<TMsgDlgBtn> ButtonsInOrder(TMsgDlgButtons buttons) {
  std::vector<TMsgDlgBtn> result;
  for (TMsgDlgBtn button : kMsgDlgButtonOrder) {
    if (Contains(buttons, button)) result.push_back(button);
  }
  return result;
}

// Without a window, the answer that changes nothing: the button Escape would press, else the
// first button.
int32_t HeadlessAnswer(TMsgDlgButtons buttons) {
  // Yes with No answers mrNo, and OK alone answers mrOk. For Abort, Retry and Ignore the cancel
  // button comes back as OK, which is not in the set, so the first button in order answers:
  // mrAbort. An empty set gives mrNone.
  TMsgDlgBtn cancel = MsgDlgCancelButton(buttons);
  if (Contains(buttons, cancel)) return MsgDlgButtonResult(cancel);
  std::vector<TMsgDlgBtn> present = ButtonsInOrder(buttons);
  return present.empty() ? objectlist::mrNone : MsgDlgButtonResult(present.front());
}

}  // namespace

int MsgDlgButtonIndex(TMsgDlgBtn Button) {
  // Expects exactly one bit. A value of 0 would give 32, past the end of the 11-entry tables, and
  // a set of several buttons would give its lowest one.
  return std::countr_zero(static_cast<uint32_t>(Button));
}

const char* MsgDlgButtonName(TMsgDlgBtn Button) {
  return kButtons[MsgDlgButtonIndex(Button)].name;
}

int32_t MsgDlgButtonResult(TMsgDlgBtn Button) {
  return kButtons[MsgDlgButtonIndex(Button)].result;
}

std::string ShownButtonCaption(TMsgDlgBtn Button) {
  const int index = MsgDlgButtonIndex(Button);
  const std::string& caption = MsgDlgButtonCaptions[index];
  return caption.empty() ? kButtons[index].standard_label : caption;
}

TMsgDlgBtn MsgDlgDefaultButton(TMsgDlgButtons Buttons) {
  if (Contains(Buttons, objectlist::mbOK)) return objectlist::mbOK;
  if (Contains(Buttons, objectlist::mbYes)) return objectlist::mbYes;
  // Returned without checking the set. LayoutMessageForm compares it with the buttons present, so
  // a set without OK, Yes and Retry simply gets no default button.
  return objectlist::mbRetry;
}

TMsgDlgBtn MsgDlgCancelButton(TMsgDlgButtons Buttons) {
  if (Contains(Buttons, objectlist::mbCancel)) return objectlist::mbCancel;
  if (Contains(Buttons, objectlist::mbNo)) return objectlist::mbNo;
  return objectlist::mbOK;
}

// Adding half the divisor before dividing does the rounding: 10 * 7 / 4 becomes (70 + 2) / 4 = 18,
// and -10 gives -18 because the sign is put back afterwards. The operands are widened before the
// product and before abs, so even the smallest 32-bit value does not overflow. A caller can't tell
// the error answer -1 from a true result of -1.
int32_t MulDiv(int32_t Number, int32_t Numerator, int32_t Denominator) {
  if (Denominator == 0) return -1;
  const int64_t product = static_cast<int64_t>(Number) * Numerator;
  const int64_t divisor = std::abs(static_cast<int64_t>(Denominator));
  const int64_t magnitude = (std::abs(product) + divisor / 2) / divisor;
  const int64_t result = (product < 0) != (Denominator < 0) ? -magnitude : magnitude;
  if (result < std::numeric_limits<int32_t>::min() || result > std::numeric_limits<int32_t>::max())
    return -1;
  return static_cast<int32_t>(result);
}

TMessageDlgProc SetMessageDlgProc(TMessageDlgProc Proc) {
  return message_dlg_proc.exchange(Proc);
}

int32_t MyMessageDlgPosHelp(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                            int32_t HelpCtx, int32_t X, int32_t Y,
                            const std::string& HelpFileName) {
  // An error also goes to standard error, so that a failure (a failed start, a file that does
  // not load) leaves a trace outside the dialog.
  const bool to_stderr = DlgType == objectlist::mtError;
  if (to_stderr || !message_dlg_proc.load()) std::fprintf(stderr, "%s\n", Msg.c_str());
  // The pointer is read once into a local, so the test and the call use the same procedure even if
  // SetMessageDlgProc swaps it in between.
  if (TMessageDlgProc proc = message_dlg_proc.load()) {
    return proc(TMsgDlgRequest{Msg, DlgType, Buttons, HelpCtx, X, Y, HelpFileName});
  }
  return HeadlessAnswer(Buttons);
}

int32_t MyMessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                     int32_t HelpCtx) {
  return MyMessageDlgPosHelp(Msg, DlgType, Buttons, HelpCtx, -1, -1, "");
}

TMessageFormLayout LayoutMessageForm(const TMsgDlgRequest& Request,
                                     const TMsgDlgEnvironment& Environment,
                                     TMsgDlgTextMeasure& Measure) {
  const TMsgDlgSize alphabet = Measure.SingleLine(kAlphabet);
  // Average letter width, rounded down. With 364 pixels for the alphabet and a height of 16, the
  // units are 7 and 16; the lines below then give margins of 14 and 16, spacings of 18 and 20, and
  // buttons at least 88 by 28 with gaps of 7.
  const int32_t char_width = alphabet.Width / 52;
  const int32_t char_height = alphabet.Height;

  const int32_t horz_margin = MulDiv(8, char_width, 4);
  const int32_t vert_margin = MulDiv(8, char_height, 8);
  const int32_t horz_spacing = MulDiv(10, char_width, 4);
  const int32_t vert_spacing = MulDiv(10, char_height, 8);
  const int32_t button_height = MulDiv(14, char_height, 8);
  const int32_t button_spacing = MulDiv(4, char_width, 4);
  int32_t button_width = MulDiv(50, char_width, 4);

  const std::vector<TMsgDlgBtn> buttons = ButtonsInOrder(Request.Buttons);
  for (TMsgDlgBtn button : buttons) {
    int32_t& entry = MsgDlgButtonWidths[MsgDlgButtonIndex(button)];
    // The reference writes the measured width straight into the global table, where 0 means not
    // measured yet. A later layout reuses the entry without measuring.
    if (entry == 0) entry = Measure.SingleLine(ShownButtonCaption(button)).Width + 8;
    // All buttons of the form share the width of the widest one.
    button_width = std::max(button_width, entry);
  }

  TMessageFormLayout layout;
  layout.HasIcon = Request.DlgType != objectlist::mtCustom;
  const TMsgDlgSize text = Measure.Wrapped(Request.Msg, Environment.Screen.Width / 2);
  int32_t icon_text_width = text.Width;
  int32_t icon_text_height = text.Height;
  if (layout.HasIcon) {
    icon_text_width += horz_spacing + kIconSize;
    icon_text_height = std::max(icon_text_height, kIconSize);
  }

  const auto count = static_cast<int32_t>(buttons.size());
  // Two buttons of 88 with one gap of 7 take 183. An empty set is handled apart, since the formula
  // would otherwise give minus one gap.
  const int32_t group_width = count == 0 ? 0 : button_width * count + button_spacing * (count - 1);
  // A text of 200 by 20 with an icon takes 200 + 18 + 32 = 250 by 32. The client area is then 250
  // + 28 = 278 wide and 32 + 28 + 20 + 32 = 112 high, and on a 1920 by 1080 screen it starts at
  // 821, 484.
  layout.Client.Width = std::max(icon_text_width, group_width) + horz_margin * 2;
  layout.Client.Height = icon_text_height + button_height + vert_spacing + vert_margin * 2;
  layout.Left = Environment.Screen.Width / 2 - layout.Client.Width / 2;
  layout.Top = Environment.Screen.Height / 2 - layout.Client.Height / 2;
  // Each axis is decided alone, so a caller can fix one and leave the other centred; 0 counts as a
  // real position.
  if (Request.X >= 0) layout.Left = Request.X;
  if (Request.Y >= 0) layout.Top = Request.Y;

  layout.Caption = Request.DlgType == objectlist::mtCustom
                       ? Environment.ApplicationTitle
                       : MsgDlgCaptions[static_cast<int>(Request.DlgType)];
  if (layout.HasIcon) layout.IconBounds = {horz_margin, vert_margin, kIconSize, kIconSize};

  layout.Message = Request.Msg;
  // Without an icon the widths cancel out and the text starts at the margin. In the example above
  // it starts at 14 + 250 - 200 = 64, right of the icon and its spacing.
  layout.MessageBounds = {horz_margin + icon_text_width - text.Width, vert_margin, text.Width,
                          text.Height};
  if (Environment.RightToLeft) {
    layout.MessageBounds.Left =
        layout.Client.Width - layout.MessageBounds.Left - layout.MessageBounds.Width;
  }

  const TMsgDlgBtn default_button = MsgDlgDefaultButton(Request.Buttons);
  const TMsgDlgBtn cancel_button = MsgDlgCancelButton(Request.Buttons);
  // The button group is centred: (278 - 183) / 2 = 47, and the second button follows at 47 + 88 +
  // 7 = 142. The row starts at 32 + 16 + 20 = 68, which leaves the bottom margin below it.
  int32_t x = (layout.Client.Width - group_width) / 2;
  const int32_t y = icon_text_height + vert_margin + vert_spacing;
  for (TMsgDlgBtn button : buttons) {
    TMsgDlgButtonLayout& shown = layout.Buttons.emplace_back();
    shown.Button = button;
    shown.Name = MsgDlgButtonName(button);
    shown.Caption = ShownButtonCaption(button);
    shown.ModalResult = MsgDlgButtonResult(button);
    shown.Bounds = {x, y, button_width, button_height};
    // One button can carry both flags: with OK alone, Enter and Escape both press it.
    shown.IsDefault = button == default_button;
    shown.IsCancel = button == cancel_button;
    x += button_width + button_spacing;
  }
  return layout;
}

std::string MessageCopyText(const TMessageFormLayout& Layout) {
  std::string captions;
  for (const TMsgDlgButtonLayout& button : Layout.Buttons) captions += button.Caption + "   ";
  // Runs on the joined captions before the message is added, so an "&" in the message or the title
  // survives.
  std::erase(captions, '&');
  return kDividerLine + Layout.Caption + "\r\n" + kDividerLine + Layout.Message + "\r\n" +
         kDividerLine + captions + "\r\n" + kDividerLine;
}

}  // namespace program_base
