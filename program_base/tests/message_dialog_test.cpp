/*
 * Checks the message dialog's logic without a screen: rounding, button sets, geometry, copied text
 * and the answers given with and without an installed dialog. Layout checks pass a request, an 800
 * x 600 screen and a font of fixed size to LayoutMessageForm, so the expected pixels can be worked
 * out by hand. Answer checks call MyMessageDlg, which asks the hook when one is set and otherwise
 * answers by itself. Captions, button widths and the hook are program-wide, so the fixture clears
 * them between tests.
 */
#include "program_base/message_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace program_base {
namespace {

using namespace objectlist;

// A font of 7 x 13 pixels per character; "&" takes no room on one line.
class FixedMeasure : public TMsgDlgTextMeasure {
 public:
  TMsgDlgSize SingleLine(const std::string& text) override {
    return {static_cast<int32_t>(7 * (text.size() - std::count(text.begin(), text.end(), '&'))),
            13};
  }
  // Counts "&" like any other character and rounds the number of lines up. With a limit of 400 a
  // line holds 57 characters, so 200 characters take (200 + 56) / 57 = 4 lines and measure 399 x
  // 52. The lower bounds of 1 prevent a division by zero for limits under 7 and give an empty text
  // the height of one line.
  TMsgDlgSize Wrapped(const std::string& text, int32_t max_width) override {
    const auto length = static_cast<int32_t>(text.size());
    const int32_t per_line = std::max(1, max_width / 7);
    const int32_t lines = std::max(1, (length + per_line - 1) / per_line);
    return {lines > 1 ? per_line * 7 : length * 7, lines * 13};
  }
};

// The program-wide texts and widths are restored after each test.
class MessageDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MsgDlgCaptions = {};
    MsgDlgButtonCaptions = {};
    // Widths are kept from one layout to the next, so a wide caption in one test would otherwise
    // widen the buttons of a later one.
    MsgDlgButtonWidths = {};
  }
  void TearDown() override {
    SetUp();
    SetMessageDlgProc(nullptr);
  }

  TMessageFormLayout Layout(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons,
                            int32_t x = -1, int32_t y = -1, bool right_to_left = false) {
    TMsgDlgRequest request{msg, type, buttons, 0, x, y, ""};
    return LayoutMessageForm(request, {"Anchor Calculation", right_to_left, {800, 600}}, measure_);
  }

  FixedMeasure measure_;
};

TEST(MulDivTest, RoundsToNearestWithHalvesAwayFromZero) {
  // The first four rows yield the 14, 88, 16 and 23 that LayoutFollowsTheCharacterSize expects; 50
  // * 7 / 4 = 87.5, for example, becomes 88. A zero denominator or a result beyond 32 bits answers
  // -1. INT_MAX * 2 / 2 must come back whole, so the product needs more than 32 bits before the
  // division.
  struct Case {
    int32_t number, numerator, denominator, expected;
  } cases[] = {
      {8, 7, 4, 14}, {50, 7, 4, 88},      {10, 13, 8, 16},          {14, 13, 8, 23},
      {5, 1, 2, 3},  {-5, 1, 2, -3},      {7, -1, 2, -4},           {-7, -1, 2, 4},
      {1, 1, 0, -1}, {INT_MAX, 2, 1, -1}, {INT_MAX, 2, 2, INT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
        << c.number << " * " << c.numerator << " / " << c.denominator;
  }
}

// Writes nothing itself, so text captured while it is installed comes from MyMessageDlg.
int32_t AnswerYes(const TMsgDlgRequest&) {
  return mrYes;
}

// With the dialog installed an error still leaves its trace on standard error; other messages
// only show.
TEST_F(MessageDialogTest, ErrorsAlsoGoToStandardError) {
  SetMessageDlgProc(AnswerYes);
  const struct {
    TMsgDlgType type;
    const char* expected;
  } cases[] = {{mtError, "the start failed\n"}, {mtConfirmation, ""}, {mtWarning, ""}};
  for (const auto& c : cases) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MyMessageDlg("the start failed", c.type, mbOK, 0), mrYes);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.expected) << c.type;
  }
}

TEST_F(MessageDialogTest, DefaultAndCancelButtonsAndTheHeadlessAnswer) {
  // In these rows the headless answer is the result of the cancel button where one is marked,
  // otherwise that of the first button in set order: Abort, Retry, Ignore answers mrAbort although
  // Retry is the default. An empty set answers mrNone.
  struct Case {
    TMsgDlgButtons buttons;
    const char* default_button;  // "" when none is marked
    const char* cancel_button;
    int32_t headless_answer;
  } cases[] = {
      {mbYes | mbNo, "Yes", "No", mrNo},
      {mbOK, "OK", "OK", mrOk},
      {mbAbort | mbRetry | mbIgnore, "Retry", "", mrAbort},
      {mbYes | mbNo | mbCancel, "Yes", "Cancel", mrCancel},
      {mbOK | mbCancel, "OK", "Cancel", mrCancel},
      {mbAll | mbNoToAll, "", "", mrAll},
      {0, "", "", mrNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttons);
    std::string default_name, cancel_name;
    for (const TMsgDlgButtonLayout& button : Layout("?", mtConfirmation, c.buttons).Buttons) {
      // Appending instead of assigning exposes a second marked button: two defaults would read
      // "YesNo" and fail the comparison.
      if (button.IsDefault) default_name += button.Name;
      if (button.IsCancel) cancel_name += button.Name;
    }
    EXPECT_EQ(default_name, c.default_button);
    EXPECT_EQ(cancel_name, c.cancel_button);

    testing::internal::CaptureStderr();
    EXPECT_EQ(MyMessageDlg("Soll die Datei überschrieben werden?", mtWarning, c.buttons, 0),
              c.headless_answer);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Soll die Datei überschrieben werden?\n");
  }
}

TEST_F(MessageDialogTest, ButtonsComeInSetOrderWithNamesAndResults) {
  const TMsgDlgButtons all = mbYes | mbNo | mbOK | mbCancel | mbAbort | mbRetry | mbIgnore | mbAll |
                             mbNoToAll | mbYesToAll | mbHelp;
  const TMessageFormLayout layout = Layout("?", mtInformation, all);
  const std::pair<const char*, int32_t> expected[] = {
      {"Yes", 6},    {"No", 7},   {"OK", 1},       {"Cancel", 2},    {"Abort", 3}, {"Retry", 4},
      {"Ignore", 5}, {"All", 12}, {"NoToAll", 13}, {"YesToAll", 14}, {"Help", 0}};
  // Must stop the test on a mismatch, because the loop indexes the expected pairs by the layout's
  // own count.
  ASSERT_EQ(layout.Buttons.size(), std::size(expected));
  for (size_t i = 0; i < layout.Buttons.size(); ++i) {
    EXPECT_EQ(layout.Buttons[i].Name, expected[i].first);
    EXPECT_EQ(layout.Buttons[i].ModalResult, expected[i].second);
    if (i > 0) {
      EXPECT_GT(layout.Buttons[i].Bounds.Left, layout.Buttons[i - 1].Bounds.Left);
    }
  }
}

// 7 x 13 characters give margins 14 / 13, spacings 18 / 16, buttons 88 x 23, 7 apart.
TEST_F(MessageDialogTest, LayoutFollowsTheCharacterSize) {
  MsgDlgCaptions[mtWarning] = "Warnung";
  // The button row is 88 + 7 + 88 = 183 wide, more than icon, spacing and text with 32 + 18 + 35 =
  // 85, so it sets the width. Centring halves 211 and 97 to 105 and 48, rounded down. The buttons
  // start at 13 + 32 + 16 = 61, measured from the icon because it is taller than the text.
  const TMessageFormLayout layout = Layout("Hello", mtWarning, mbYes | mbNo);
  EXPECT_EQ(layout.Caption, "Warnung");
  EXPECT_TRUE(layout.HasIcon);
  EXPECT_EQ(layout.Client.Width, 211);  // two buttons 183 + margins
  EXPECT_EQ(layout.Client.Height, 97);  // icon 32 + button 23 + spacing 16 + margins 26
  EXPECT_EQ(layout.Left, 400 - 105);
  EXPECT_EQ(layout.Top, 300 - 48);
  EXPECT_EQ(layout.IconBounds.Left, 14);
  EXPECT_EQ(layout.IconBounds.Top, 13);
  EXPECT_EQ(layout.MessageBounds.Left, 64);  // after icon 32 and spacing 18
  EXPECT_EQ(layout.MessageBounds.Top, 13);
  EXPECT_EQ(layout.MessageBounds.Width, 35);
  ASSERT_EQ(layout.Buttons.size(), 2u);
  EXPECT_EQ(layout.Buttons[0].Bounds.Left, 14);
  EXPECT_EQ(layout.Buttons[0].Bounds.Top, 61);
  EXPECT_EQ(layout.Buttons[0].Bounds.Width, 88);
  EXPECT_EQ(layout.Buttons[0].Bounds.Height, 23);
  EXPECT_EQ(layout.Buttons[1].Bounds.Left, 14 + 88 + 7);

  // Right to left mirrors the message within the client width: its right edge lies 64 from the
  // right side.
  EXPECT_EQ(Layout("Hello", mtWarning, mbYes | mbNo, -1, -1, true).MessageBounds.Left,
            211 - 64 - 35);
  const TMessageFormLayout placed = Layout("Hello", mtWarning, mbYes | mbNo, 10, -1);
  EXPECT_EQ(placed.Left, 10);
  EXPECT_EQ(placed.Top, 300 - 48);
}

TEST_F(MessageDialogTest, CustomDialogShowsTheApplicationTitleAndNoIcon) {
  MsgDlgCaptions[mtCustom] = "";
  const TMessageFormLayout layout = Layout("Hello", mtCustom, mbOK);
  EXPECT_EQ(layout.Caption, "Anchor Calculation");
  EXPECT_FALSE(layout.HasIcon);
  EXPECT_EQ(layout.MessageBounds.Left, 14);
}

TEST_F(MessageDialogTest, LongTextWrapsAtHalfTheScreenAndTheFormGrows) {
  const TMessageFormLayout short_text = Layout("Hello", mtError, mbOK);
  // The text must become taller than the 32 of the icon before the form grows: two lines, 26 high,
  // would not do, while these 200 characters take four lines, 52 high.
  const TMessageFormLayout long_text = Layout(std::string(200, 'x'), mtError, mbOK);
  EXPECT_LE(long_text.MessageBounds.Width, 400);
  EXPECT_GT(long_text.MessageBounds.Height, 13);
  EXPECT_GT(long_text.Client.Height, short_text.Client.Height);
}

TEST_F(MessageDialogTest, ButtonWidthsMeasuredOnceStay) {
  MsgDlgButtonCaptions[MsgDlgButtonIndex(mbYes)] = "&Yes, overwrite all files";  // 24 wide
  // The widest caption in the set decides for all its buttons, so No is 176 wide as well.
  EXPECT_EQ(Layout("?", mtConfirmation, mbYes | mbNo).Buttons[1].Bounds.Width, 24 * 7 + 8);
  MsgDlgButtonCaptions[MsgDlgButtonIndex(mbYes)] = "&Ja";
  EXPECT_EQ(Layout("?", mtConfirmation, mbYes).Buttons[0].Bounds.Width, 24 * 7 + 8);
  // OK alone is back at 88, because stored widths of buttons outside the set do not count.
  EXPECT_EQ(Layout("?", mtConfirmation, mbOK).Buttons[0].Bounds.Width, 88);
}

TEST_F(MessageDialogTest, CopyTextListsCaptionMessageAndButtons) {
  MsgDlgCaptions[mtConfirmation] = "Bestätigung";
  MsgDlgButtonCaptions[MsgDlgButtonIndex(mbYes)] = "&Ja";
  MsgDlgButtonCaptions[MsgDlgButtonIndex(mbNo)] = "&Nein";
  // Cancel has no text yet: it shows, and copies, the English label.
  EXPECT_EQ(MessageCopyText(Layout("Speichern?", mtConfirmation, mbYes | mbNo | mbCancel)),
            "---------------------------\r\n"
            "Bestätigung\r\n"
            "---------------------------\r\n"
            "Speichern?\r\n"
            "---------------------------\r\n"
            "Ja   Nein   Cancel   \r\n"
            "---------------------------\r\n");
}

TEST_F(MessageDialogTest, TheHookAnswersForTheDialog) {
  static TMsgDlgRequest seen;
  // The lambda captures nothing and reaches the request copy because that is static.
  SetMessageDlgProc([](const TMsgDlgRequest& request) {
    seen = request;
    return int32_t{mrYes};
  });
  EXPECT_EQ(MyMessageDlg("Text", mtWarning, mbYes | mbNo, 7), mrYes);
  EXPECT_EQ(seen.Msg, "Text");
  EXPECT_EQ(seen.DlgType, mtWarning);
  EXPECT_EQ(seen.Buttons, TMsgDlgButtons{mbYes | mbNo});
  EXPECT_EQ(seen.HelpCtx, 7);
  EXPECT_EQ(seen.X, -1);
  EXPECT_EQ(seen.Y, -1);
  EXPECT_EQ(MyMessageDlgPosHelp("Text", mtError, mbOK, 0, 5, 6, "help.chm"), mrYes);
  EXPECT_EQ(seen.X, 5);
  EXPECT_EQ(seen.Y, 6);
  EXPECT_EQ(seen.HelpFileName, "help.chm");
}

}  // namespace
}  // namespace program_base
