/*
 * Runs the list helpers against fixed inputs and expected answers, mostly as small tables. The
 * tests that can raise a message first create a recorder, which puts its own callback into the
 * program-wide message hook and collects what arrives there. The recorder must live as long as the
 * calls it observes, because its end clears the hook and turns index messages back on for the next
 * test.
 */
#include "objectlist/core/unilist_helpers.h"

#include <gtest/gtest.h>

#include <vector>

#include "objectlist/core/unilist_errors.h"

namespace objectlist {
namespace {

// Records every message the layer shows and answers a fixed result.
struct MessageRecorder {
  struct Entry {
    std::string text;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
  };
  // Static because Proc, installed as the hook, has no object through which to reach members.
  static inline std::vector<Entry> entries;
  // The constructor clears only the entries, so an answer set by one test stays for later
  // recorders.
  static inline int32_t answer = mrOk;
  static int32_t Proc(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int32_t) {
    entries.push_back({msg, type, buttons});
    return answer;
  }
  MessageRecorder() {
    entries.clear();
    UniList_MessageProc = &Proc;
  }
  // Runs even when a failed ASSERT leaves the test early, so the changed switch cannot leak into
  // other tests.
  ~MessageRecorder() {
    UniList_MessageProc = nullptr;
    UniList_ShowIndexErrors = true;
  }
};

TEST(CheckListIndex, InRangeAndBothSwitchStates) {
  MessageRecorder rec;
  EXPECT_TRUE(CheckListIndex(5, 5));
  // The second argument is the highest valid index, not a count: 0 of 0 passes, while an empty
  // list has -1 and rejects even index 0.
  EXPECT_TRUE(CheckListIndex(0, 0));
  EXPECT_FALSE(CheckListIndex(0, -1));
  ASSERT_EQ(rec.entries.size(), 1u);
  EXPECT_EQ(rec.entries[0].text,
            "Der angegebene Index liegt außerhalb der Grenzwerte.  -  Index: 0, Maximal möglicher "
            "Wert: -1");
  EXPECT_EQ(rec.entries[0].type, mtError);
  EXPECT_EQ(rec.entries[0].buttons, TMsgDlgButtons(mbOK));

  // With the switch off, a bad index throws instead of showing a message; the entry count, still 1
  // at the end, proves it.
  UniList_ShowIndexErrors = false;
  try {
    CheckListIndex(7, 3);
    FAIL() << "no exception";
  } catch (const EUniListIndexError& e) {
    EXPECT_STREQ(e.ClassName(), "EUniListIndexError");
    EXPECT_NE(e.Message().find("Index: 7, Maximal möglicher Wert: 3"), std::string::npos);
  }
  EXPECT_EQ(rec.entries.size(), 1u);
}

TEST(MessageHook, CallbackAnswersAndHeadlessDefaultIsSafe) {
  {
    MessageRecorder rec;
    rec.answer = mrYes;
    EXPECT_EQ(UniList_MessageDlg("Löschen?", mtConfirmation, mbYes | mbNo, 0), mrYes);
    EXPECT_EQ(rec.entries.at(0).type, mtConfirmation);
  }
  // The recorder is gone and the hook is null, so the answer depends on the buttons: No for a
  // yes/no question, OK for a plain notice.
  EXPECT_EQ(UniList_MessageDlg("x", mtConfirmation, mbYes | mbNo, 0), mrNo);
  EXPECT_EQ(UniList_MessageDlg("x", mtError, mbOK, 0), mrOk);
}

TEST(CompareDoubles, AbsoluteTolerance) {
  struct Case {
    // 1.0 + 1e-16 rounds to 1.0 itself. The 1e20 pair differs by only about 1e-15 of its size yet
    // still counts as unequal, so the tolerance does not grow with the values.
    double a, b;
    int expected;
  } cases[] = {{1.0, 1.0 + 1e-16, 0},
               {0.0, 2e-15, -1},
               {2e-15, 0.0, 1},
               {-3.0, -3.0, 0},
               {1e20, 1e20 + 1e5, -1}};
  for (const auto& c : cases) EXPECT_EQ(CompareDoubles(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(Bits, GetAndSet) {
  EXPECT_TRUE(GetBitOfByte(128, 7));
  EXPECT_FALSE(GetBitOfByte(127, 7));
  uint8_t b = 0;
  SetBitOfByte(b, 3, true);
  EXPECT_EQ(b, 8);
  SetBitOfByte(b, 3, false);
  EXPECT_EQ(b, 0);
  // 5 is binary 101: setting bit 31 makes it negative, and clearing bit 0 then leaves 0x80000004.
  int32_t v = 5;
  SetBitOfInteger(v, 31, true);
  EXPECT_LT(v, 0);
  EXPECT_TRUE(GetBitOfInteger(v, 31));
  EXPECT_TRUE(GetBitOfInteger(v, 0));
  SetBitOfInteger(v, 0, false);
  EXPECT_EQ(v, static_cast<int32_t>(0x80000004u));
}

TEST(PropertyKindToText, AllValues) {
  const char* expected[32] = {
      "pkText",       "pkChar5",     "pkChar10", "pkChar20",   "pkChar35",    "pkChar50",
      "pkChar75",     "pkChar100",   "pkDate",   "pkTime",     "pkByte",      "pkSmallInt",
      "pkLongInt",    "pkSingle",    "pkDouble", "pkMoney",    "pkBoolean",   "pkLink",
      "pkImage",      "pkTable",     "pkChoose", "pkStream",   "pkError",     "pkGraphicLink",
      "pkVornakUser", "pkMultiBit",  "",         "pkDateTime", "pkCondition", "pkCardinal",
      "pkMultiList",  "pkWideString"};
  for (int k = 0; k < 32; ++k)
    EXPECT_EQ(PropertyKindToText(static_cast<uint8_t>(k)), expected[k]) << k;
  // 40 is 32 + 8 and yields no name rather than that of kind 8, whereas the top bit is ignored:
  // 142 reads as 14.
  EXPECT_EQ(PropertyKindToText(40), "");
  EXPECT_EQ(PropertyKindToText(128 + 14), "pkDouble");
}

TEST(HasAccess, OnlyTheBitCounts) {
  EXPECT_TRUE(HasAccess(akRead, 1 << akRead));
  EXPECT_FALSE(HasAccess(akWrite, 1 << akRead));
  EXPECT_TRUE(HasAccess(akExecute, 1 << akExecute));
}

TEST(FindWildcardPattern, Cases) {
  // Positions count from 0, and -1 means no match. Anchored tries the start position only, so
  // "c?e", found at 2, fails from 0.
  struct Case {
    const char *text, *pattern;
    int start;
    bool anchored, exact;
    int expected;
  } cases[] = {
      {"abcde", "c?e", 0, false, false, 2},
      {"abcde", "c?e", 0, true, false, -1},
      {"abc", "a?c", 0, true, true, 0},
      {"abcd", "a?c", 0, true, true, -1},  // lengths differ
      {"ab", "abc", 0, false, false, -1},  // text shorter than pattern
      {"abcabc", "a", 1, false, false, 3},
      {"abcabc", "c", 6, false, false, -1},  // start beyond the last position
      {"aXc", "A?c", 0, false, false, -1},   // case-sensitive
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindWildcardPattern(c.text, c.pattern, c.start, c.anchored, c.exact), c.expected)
        << c.text << " / " << c.pattern;
}

}  // namespace
}  // namespace objectlist
