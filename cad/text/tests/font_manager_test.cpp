// The font manager's entries, their glyph lists and clients, in an off-screen GL context.

#include "cad/text/font_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"
#include "cad/text/space_text.h"
#include "platform/exception.h"

namespace cad {
namespace {

// Counts the font manager's messages and no others, so a test can tell from the total how often
// the manager notified this client.
struct RecordingClient : TFontManagerClient {
  void DefaultHandler(TMessageRecord& Message) override {
    if (Message.Msg == FontManagerMessage) ++messages;
  }
  int messages = 0;
};

// Copies the list ids out of the entry, so they can still be checked once the entry is freed. Each
// character must already have its glyph: Find gives null for a missing one, and the result is used
// unchecked.
std::vector<GLuint> lists_of(PFontEntry e, const std::string& text) {
  std::vector<GLuint> lists;
  for (const char16_t c : GlyphCodes(text)) lists.push_back(e->glyphMetricsDict->Find(c)->Base);
  return lists;
}

// With expected false this demands that none of the ids is a list, not merely that some are gone.
// No ids at all give true. glIsList asks the context that is really current.
bool all_lists(const std::vector<GLuint>& lists, bool expected) {
  for (const GLuint l : lists)
    if ((glIsList(l) == GL_TRUE) != expected) return false;
  return true;
}

class FontManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
  }
  // Declared before the manager and so destroyed after it: the context still exists while the
  // manager's destructor deletes lists.
  test_support::OffscreenGLContext gl{16, 16};
  // The clients outlive the manager, whose destructor tells them.
  RecordingClient a, b;
  TFontManager manager;
};

TEST_F(FontManagerTest, FacesDifferingInCaseShareOneEntry) {
  PFontEntry e1 = manager.GetFontBase("arial", "A", {}, 0, 0, &a);
  // The other character is no part of the lookup either: B joins the glyphs of the entry that was
  // made for A.
  PFontEntry e2 = manager.GetFontBase("Arial", "B", {}, 0, 0, &b);
  EXPECT_EQ(e1, e2);
  EXPECT_EQ(e1->RefCount, 2);
  EXPECT_EQ(e1->FClients.size(), 2U);
  EXPECT_EQ(manager.Count(), 1);
  // The handle is the entry's first list.
  EXPECT_EQ(e1->FVirtualHandle, e1->glyphMetricsDict->Find(u'A')->Base);
}

TEST_F(FontManagerTest, OtherExtrusionDeviationOrStylesMakeOtherEntries) {
  // Each row differs from the base request in one value. The base and four rows make the 5 entries
  // counted at the end.
  const struct {
    float extrusion, deviation;
    TFontStyles styles;
  } others[] = {{0.5f, 0, {}}, {0, 0.1f, {}}, {0, 0, {fsBold}}, {0, 0, {fsUnderline}}};
  PFontEntry base = manager.GetFontBase("Arial", "A", {}, 0, 0, &a);
  for (const auto& o : others) {
    PFontEntry e = manager.GetFontBase("Arial", "A", o.styles, o.extrusion, o.deviation, &a);
    EXPECT_NE(e, base);
    EXPECT_EQ(e->RefCount, 1);
  }
  EXPECT_EQ(manager.Count(), 5);
}

TEST_F(FontManagerTest, OneClientTwiceCountsTwiceAndIsListedOnce) {
  PFontEntry e = manager.GetFontBase("Arial", "A", {}, 0, 0, &a);
  manager.GetFontBase("Arial", "A", {}, 0, 0, &a);
  // RefCount counts requests and FClients distinct clients, so a client that fetched twice has two
  // references to release.
  EXPECT_EQ(e->RefCount, 2);
  EXPECT_EQ(e->FClients.size(), 1U);
}

TEST_F(FontManagerTest, CachedCharactersMakeNoListAndKeepTheCurrentBase) {
  PFontEntry e = manager.GetFontBase("Arial", "AB", {}, 0, 0, &a);
  const uint32_t base = manager.GetCurrentBase();
  // Glyphs are made in the order of the text, so the current base is the list of B, the last one
  // made.
  EXPECT_EQ(base, e->glyphMetricsDict->Find(u'B')->Base);
  manager.GetFontBase("Arial", "BA", {}, 0, 0, &a);
  EXPECT_EQ(manager.GetCurrentBase(), base);
  EXPECT_EQ(e->glyphMetricsDict->Count(), 2U);
  // Ids follow one another here, so a list made needlessly by the second request would be found at
  // base + 1.
  EXPECT_EQ(glIsList(base + 1), GL_FALSE);
}

TEST_F(FontManagerTest, TheLastReleaseFreesTheEntryAndExactlyItsLists) {
  PFontEntry kept = manager.GetFontBase("Arial", "XY", {}, 0, 0, &b);
  PFontEntry e = manager.GetFontBase("Arial", "AB", {}, 0.2f, 0, &a);
  // Same values as e, so this adds C to it and raises its RefCount to 2; kept differs by its
  // extrusion of 0.
  manager.GetFontBase("Arial", "C", {}, 0.2f, 0, &b);
  const std::vector<GLuint> own = lists_of(e, "ABC");
  const std::vector<GLuint> other = lists_of(kept, "XY");
  // RefCount goes from 2 to 1: the leaving client is told, but the lists stay for the other user.
  manager.Release(e, &a);
  EXPECT_EQ(a.messages, 1);
  EXPECT_TRUE(all_lists(own, true));
  // A release need not name a client. This one takes RefCount to 0, and e must not be used after
  // it.
  manager.Release(e, nullptr);
  // b is still a client of the freed entry: it hears that it went.
  EXPECT_EQ(b.messages, 1);
  EXPECT_EQ(manager.Count(), 1);
  EXPECT_TRUE(all_lists(own, false));
  EXPECT_TRUE(all_lists(other, true));
  // The next request makes a new entry with new lists.
  PFontEntry again = manager.GetFontBase("Arial", "A", {}, 0.2f, 0, &a);
  EXPECT_EQ(again->RefCount, 1);
  EXPECT_TRUE(all_lists(lists_of(again, "A"), true));
}

TEST_F(FontManagerTest, ClearForgetsEntriesThatTheirUsersKeepUntilTheLastRelease) {
  PFontEntry e = manager.GetFontBase("Arial", "A", {}, 0, 0, &a);
  const std::vector<GLuint> lists = lists_of(e, "A");
  // Clear only takes the entry out of the lookup; the pointer e stays valid because its reference
  // has not been released.
  manager.Clear();
  EXPECT_EQ(manager.Count(), 0);
  EXPECT_EQ(manager.FindFont("Arial", {}, 0, 0, -1, -1), nullptr);
  EXPECT_EQ(manager.HeldEntries(), 1U);
  EXPECT_TRUE(all_lists(lists, true));
  PFontEntry fresh = manager.GetFontBase("Arial", "A", {}, 0, 0, &b);
  EXPECT_NE(fresh, e);
  manager.Release(e, &a);
  // HeldEntries counts forgotten and listed entries alike: e is gone by now, and the one left is
  // fresh.
  EXPECT_EQ(manager.HeldEntries(), 1U);
  EXPECT_TRUE(all_lists(lists, false));
  manager.Release(fresh, &b);
  EXPECT_EQ(manager.HeldEntries(), 0U);
}

TEST_F(FontManagerTest, TheDestructorFreesForgottenEntriesAndTellsTheirClients) {
  std::vector<GLuint> lists;
  {
    TFontManager local;
    lists = lists_of(local.GetFontBase("Arial", "AB", {}, 0, 0, &a), "AB");
    // Leaves one forgotten entry with client a and one listed entry with client b, neither
    // released, so the destructor at the end of the block has both kinds to free.
    local.Clear();
    local.GetFontBase("Arial", "C", {}, 0, 0, &b);
  }
  EXPECT_EQ(a.messages, 1);
  EXPECT_EQ(b.messages, 1);
  EXPECT_TRUE(all_lists(lists, false));
}

TEST_F(FontManagerTest, AnotherContextGetsAnotherEntry) {
  PFontEntry e = manager.GetFontBase("Arial", "A", {}, 0, 0, &a);
  // Contexts are told apart by address alone, so any distinct address will do. No real context is
  // switched, and glIsList keeps asking the off-screen one.
  const int other_context = 0;
  SetCurrentGLContext(&other_context);
  PFontEntry other = manager.GetFontBase("Arial", "A", {}, 0, 0, &a);
  EXPECT_NE(other, e);
  // Released while another context is current, an entry leaves that context's ids alone; its
  // own lists go when its context is named again.
  const std::vector<GLuint> first = lists_of(e, "A");
  manager.Release(e, &a);
  EXPECT_TRUE(all_lists(first, true));
  // The entry of the lost context stays allocated with handle 0, while the lists of the first
  // context go on waiting for it.
  NotifyGLContextDestroyed(&other_context);
  EXPECT_EQ(other->FVirtualHandle, 0U);
  EXPECT_TRUE(all_lists(first, true));
  SetCurrentGLContext(gl.Context());
  EXPECT_TRUE(all_lists(first, false));
}

TEST_F(FontManagerTest, AGoneContextZeroesItsEntriesAndTheirUsersFetchAgain) {
  // A scene text fetches from the process-wide manager, not from the fixture's.
  TGLSpaceText text;
  text.SetText("AB");
  TRenderContextInfo rci;
  text.DoRender(rci, true, false, {});
  PFontEntry e = text.TextFontEntry();
  ASSERT_NE(e, nullptr);
  NotifyGLContextDestroyed(gl.Context());
  // The off-screen context in fact still exists; naming it again gives the next DoRender a context
  // to make lists in.
  SetCurrentGLContext(gl.Context());
  EXPECT_EQ(e->FVirtualHandle, 0U);
  // Nothing in the text was changed in between: the handle of 0 is enough to make it fetch.
  text.DoRender(rci, true, false, {});
  ASSERT_NE(text.TextFontEntry(), nullptr);
  EXPECT_NE(text.TextFontEntry()->FVirtualHandle, 0U);
}

TEST_F(FontManagerTest, GlyphListsPlayBackInFeedbackMode) {
  // Feedback and selection replay the lists through another path of the driver than drawing
  // does; a list mixing fans, strips and triangles used to crash it there.
  const std::string text = "Nd = 25 kN";
  for (const float extrusion : {0.0f, 0.2f}) {
    const PFontEntry e = manager.GetFontBase("Arial", text, {}, extrusion, 0, &a);
    std::vector<GLfloat> buffer(1 << 18);
    // The buffer has to be set before feedback mode is entered; OpenGL refuses the mode change
    // otherwise.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    glPushMatrix();
    // Clipped primitives write nothing to the buffer; a tenth of the size helps to keep the glyphs
    // inside the clip volume.
    glScalef(0.1f, 0.1f, 0.1f);
    for (const GLuint l : lists_of(e, text)) glCallList(l);
    glPopMatrix();
    // Leaving feedback mode returns the number of values written: 0 if nothing was drawn, negative
    // if the buffer overflowed.
    EXPECT_GT(glRenderMode(GL_RENDER), 0) << extrusion;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    manager.Release(e, &a);
  }
}

TEST_F(FontManagerTest, SpaceTextMetricsSumTheCellIncrements) {
  TGLSpaceText text;
  text.SetText("AB");
  TRenderContextInfo rci;
  text.DoRender(rci, true, false, {});
  const TglDataDictionary& d = *text.TextFontEntry()->glyphMetricsDict;
  EXPECT_FLOAT_EQ(text.TextWidth("AB"), d.Find(u'A')->GlyphMetricsFloat.gmfCellIncX +
                                            d.Find(u'B')->GlyphMetricsFloat.gmfCellIncX);
  // Without an argument the text's own lines are measured, here "AB".
  EXPECT_GT(text.TextMaxHeight(), 0.5f);
  EXPECT_FLOAT_EQ(text.TextMaxUnder("AB"), 0);
  EXPECT_EQ(text.TextMaxUnder("g"), 0);  // no glyph for g yet: skipped
  // Never rendered, so it has no entry and measures 0.
  TGLSpaceText none;
  EXPECT_EQ(none.TextWidth("AB"), 0);
}

TEST_F(FontManagerTest, AMissingGlyphLeavesTheMatrixAndAttributeStacksAsTheyWere) {
  TGLSpaceText text;
  text.SetText("AB");
  text.SetExtrusion(0.37f);  // an entry of its own, holding the glyphs of "AB" only
  TRenderContextInfo rci;
  text.DoRender(rci, true, false, {});
  ASSERT_NE(text.TextFontEntry(), nullptr);
  // Two lines, so that a line's own matrix is pushed when the glyph is missed.
  text.SetText("AB\nAXB");
  ASSERT_EQ(text.TextFontEntry()->glyphMetricsDict->Find(u'X'), nullptr);
  glMatrixMode(GL_MODELVIEW);
  GLint matrices = 0, attributes = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &matrices);
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &attributes);
  try {
    // Called directly because DoRender would first add the missing X to the entry.
    text.BuildList(rci, {});
    FAIL() << "no error for the missing glyph";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(),
                 "Displaylist for \"X\" in \"AB\nAXB\" not found (TGLSpaceText.BuildList)");
  }
  GLint matrices_after = 0, attributes_after = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &matrices_after);
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &attributes_after);
  EXPECT_EQ(matrices_after, matrices);
  EXPECT_EQ(attributes_after, attributes);
  // One pop too many on a stack of depth 1 leaves the depth alone but sets an error, which the
  // comparisons above would miss.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(SpaceTextTest, DeviationAndExtrusionChecks) {
  TGLSpaceText text;
  // A negative deviation is silently kept as 0, whereas a negative extrusion raises.
  text.SetAllowedDeviation(-1);
  EXPECT_EQ(text.GetAllowedDeviation(), 0);
  text.SetAllowedDeviation(0.5f);
  EXPECT_EQ(text.GetAllowedDeviation(), 0.5f);
  try {
    text.SetExtrusion(-1);
    FAIL() << "negative extrusion accepted";
  } catch (const platform::EAssertionFailed& e) {
    EXPECT_STREQ(e.what(), "Extrusion must be >=0");
  }
  text.SetText("one\ntwo");
  EXPECT_EQ(text.GetLines().size(), 2U);
  EXPECT_EQ(text.GetText(), "one\ntwo");
}

TEST(FontManagerNoContextTest, NoListsWithoutAContext) {
  // Contexts are named process-wide, so one left by an earlier test has to be cleared first.
  SetCurrentGLContext(nullptr);
  TFontManager manager;
  RecordingClient a;
  try {
    manager.GetFontBase("Arial", "A", {}, 0, 0, &a);
    FAIL() << "a glyph made without lists";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "FontManager: no more display lists available");
  }
}

}  // namespace
}  // namespace cad
