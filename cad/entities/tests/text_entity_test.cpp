// The text entities without drawing: construction rules, notifications, extents.

#include "cad/entities/texts/text_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "cad/entities/entity_list.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/entity_test_support.h"
#include "cad/entities/tests/xml_fuzz_support.h"
#include "cad/xml/xml_document.h"

namespace cad {
namespace {

using test_support::FakeDocument;
using test_support::plan_pixel;
using test_support::saved_text;

// Builds text, attribute, attribute definition and multi-line text entities through the list's Add
// methods and checks how they treat angles, alignment points, change notices, extents, XML, hits
// and snaps. Nothing is drawn, so an entity has no outline until a test fills ExtentPoints by
// hand; the touch, snap and window tests depend on that step. The mtext helper fixes an angle of
// 30 and a text height of 2.5, which later expectations build on. The snap test also switches
// modes on the document that the list was built on.
class TextEntityTest : public ::testing::Test {
 protected:
  TMText_* mtext(const std::string& text, const TPoint3D& align = ZeroPoint3D) {
    return list.AddMText(1, 1, 0, ZAxis3D, 0, 30, ZeroPoint3D, align, text, "", 2.5, 1, 0, 0, 1, 0,
                         5, 0, 0);
  }
  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

TEST_F(TextEntityTest, AnglesOfTextsAttributesAndAlignmentPoints) {
  TText_* text =
      list.AddText(1, 1, 0, ZAxis3D, 0, 90, ZeroPoint3D, ZeroPoint3D, "a", "", 1, 0, 0, 0, 0, 0);
  EXPECT_EQ(text->GetAngle(), 90);
  EXPECT_EQ(text->GetAlign_pt(), ZeroPoint3D);
  // Attributes take their angle in radians, pi / 2 here for 90 degrees, while AddText above takes
  // degrees. The zero alignment point passed here comes back as the insertion point (1, 2, 0).
  TAttrib_* attrib = list.AddAttrib(1, 1, 0, ZAxis3D, 0, std::numbers::pi / 2, {1, 2, 0},
                                    ZeroPoint3D, "v", "TAG", "", 1, 0, 0, 4, 0, 0, 1, 3);
  EXPECT_DOUBLE_EQ(attrib->GetAngle(), 90);
  EXPECT_EQ(attrib->GetAlign_pt(), (TPoint3D{1, 2, 0}));
  // Flag74 is what the attribute is aligned by: top.
  EXPECT_EQ(attrib->GetFlag73(), 3);
  EXPECT_EQ(attrib->GetFlag74(), 3);
  EXPECT_EQ(attrib->GetAttribFlag(), 4);
  // The attribute has no outline yet, so no pixel is inside it.
  EXPECT_FALSE(attrib->Is_Point_Inside_Object3D({0, 0}, {}));
  // An alignment point away from P1 gives the multi-line text its direction.
  EXPECT_DOUBLE_EQ(mtext("a", {0, 1, 0})->GetAngle(), 90);
  EXPECT_DOUBLE_EQ(mtext("a")->GetAngle(), 30);
  // AddText makes no entity for an empty string, so callers must be ready for nullptr. AddMText
  // does return one for an empty string.
  EXPECT_EQ(
      list.AddText(1, 1, 0, ZAxis3D, 0, 0, ZeroPoint3D, ZeroPoint3D, "", "", 1, 0, 0, 0, 0, 0),
      nullptr);
}

TEST_F(TextEntityTest, TextSettersMarkChangesButNotData) {
  TText_* text =
      list.AddText(1, 1, 0, ZAxis3D, 0, 0, ZeroPoint3D, ZeroPoint3D, "a", "", 1, 0, 0, 0, 0, 0);
  int changes = 0, data = 0;
  text->SetOnChange([&](TObject*) { ++changes; });
  text->SetOnDataChange([&](TObject*) { ++data; });
  text->SetFlag71(2);
  text->SetHor_Align(1);
  text->SetFlag73(3);
  text->SetTextHeight(4);
  text->SetTextStr("b");
  text->SetTextStr("b");
  // Six calls give five changes, because the second SetTextStr("b") finds the same text. None of
  // them reaches the data handler, unlike the multi-line text's SetTextStr.
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(data, 0);
}

TEST_F(TextEntityTest, MTextParsesItsTextAndMarksDataChanges) {
  // The string holds \P, the paragraph break of multi-line text, so it decodes to two lines.
  TMText_* text = mtext("a\\Pb");
  EXPECT_EQ(text->DecodedText().Count(), 2);
  int data = 0;
  text->SetOnDataChange([&](TObject*) { ++data; });
  text->SetTextStr("{\\H2x;c}");
  EXPECT_GE(data, 1);
  ASSERT_EQ(text->DecodedText().Count(), 1);
  // \H2x multiplies the current height, so the 2.5 from the helper becomes 5 for the text inside
  // the braces.
  EXPECT_EQ(text->DecodedText().GetItem(0)->GetItem(0)->GetTextDescription().GetTextHeight(), 5);
  // A move shifts P1 only; the alignment point keeps its value.
  text->Move_({1, 0, 0});
  EXPECT_EQ(text->GetP1(), (TPoint3D{1, 0, 0}));
  EXPECT_EQ(text->GetAlign_pt(), ZeroPoint3D);
}

TEST_F(TextEntityTest, AnEmptyMTextAddsNoExtentsUntilForced) {
  TMText_* text = mtext("");
  EXPECT_EQ(text->DecodedText().Count(), 0);
  // The box starts inside out, maximum below minimum, so that any real point would widen it; the
  // empty text has none to add and reports false.
  TPoint3D emax(-1e9, -1e9, -1e9), emin(1e9, 1e9, 1e9);
  EXPECT_FALSE(text->Max_Min_Extents(emax, emin));
  text->ForceRebuildExtents();
  // A forced rebuild clears the dirty mark even though there is no text to measure.
  EXPECT_FALSE(text->GetEntityOptions().Contains(eoExtentsDirty));
}

TEST_F(TextEntityTest, XMLChildrenReadBackPerKind) {
  TMText_* source = mtext("a\\Pb", {1, 1, 0});
  source->Setflag_44(2);
  TAttdef_* attdef = list.AddAttdef(1, 1, 0, ZAxis3D, 0, 0, {1, 2, 3}, ZeroPoint3D, "v", "TAG",
                                    "Which?", "S", 2, 1.5, 10, 8, 1, 2, 0, 3);
  // Each source is paired with a blank entity of the same kind, since the XML is read into an
  // existing object. The casts after the loop rely on this order.
  const std::pair<TCAD_Entity*, TCAD_Entity*> pairs[] = {
      {source, list.NewItem(entity_kind::kMText)}, {attdef, list.NewItem(entity_kind::kAttdef)}};
  for (const auto& [from, to] : pairs) {
    const std::string text = saved_text([&](xmlNode* n) { return from->SaveToXML(n, ""); });
    TXMLDocument parsed = ParseXMLDocument(text, "test");
    std::string error;
    EXPECT_TRUE(to->LoadFromXML(parsed.DocumentElement(), &error)) << error;
    // Equal texts after a second save show that each value SaveToXML writes was also read back.
    EXPECT_EQ(saved_text([&](xmlNode* n) { return to->SaveToXML(n, ""); }), text);
  }
  auto* back = static_cast<TMText_*>(pairs[0].second);
  EXPECT_EQ(back->Getflag_44(), 2);
  // The text is decoded again on loading: the \P in it gives two lines, as in the source.
  EXPECT_EQ(back->DecodedText().Count(), 2);
  EXPECT_EQ(static_cast<TAttdef_*>(pairs[1].second)->GetPromptstr(), "Which?");
}

TEST_F(TextEntityTest, TheOutlineIsTouchedAndSnapsAtInsertionAndAlignmentPoints) {
  TText_* text =
      list.AddText(1, 1, 0, ZAxis3D, 0, 0, {0, 0, 0}, {20, 0, 0}, "a", "", 1, 0, 0, 0, 0, 0);
  TFangContextInfo context;
  context.map_fn = plan_pixel;
  context.Fangrectwidth = 4;
  // No outline: never touched, so never registered nor snapped.
  TFangResult untouched;
  text->ClosestVertex({0, 0}, context, untouched);
  EXPECT_TRUE(untouched.EntityList.empty());
  // The outline runs from the top left corner down and round to the top right, 20 wide and 10
  // high.
  text->ExtentPoints = {{0, 10, 0}, {0, 0, 0}, {20, 0, 0}, {20, 10, 0}};

  struct Row {
    const char* name;
    int32_t os_mode;
    platform::TPoint cursor;
    bool touched;
    int32_t flag;
    TPoint3D snapped;
  };
  // Mode 64 snaps to both the insertion and the alignment point. With mode 8 the cursor on the
  // lower edge still registers the text but snaps to nothing. The last cursor is 5 away from the
  // nearest edges, more than the catch width of 4, and being inside does not count as a touch.
  const Row rows[] = {
      {"insertion point", 64, {1, 1}, true, 64, {0, 0, 0}},
      {"alignment point", 64, {19, 1}, true, 64, {20, 0, 0}},
      {"an edge without the insertion snap", 8, {10, 0}, true, 0, {}},
      {"inside the outline, off its edges", 64, {10, 5}, false, 0, {}},
  };
  for (const Row& r : rows) {
    document.os_mode = r.os_mode;
    TFangResult result;
    // The result keeps the nearest snap so far, so it starts with a distance that any candidate
    // beats.
    result.SquareDistance = 1e9;
    text->ClosestVertex(r.cursor, context, result);
    EXPECT_EQ(result.EntityList.size(), r.touched ? 1U : 0U) << r.name;
    EXPECT_EQ(result.OsModeFlag, r.flag) << r.name;
    // Being touched and being snapped to are separate: a touched text is in EntityList, but Entity
    // is set only along with a snap point.
    EXPECT_EQ(result.Entity, r.flag != 0 ? text : nullptr) << r.name;
    if (r.flag != 0) {
      EXPECT_EQ(result.closest_vertex, r.snapped) << r.name;
    }
  }
}

TEST_F(TextEntityTest, WindowsHoldATextsInsertionPointOrAMultiLineTextsOutline) {
  TFangContextInfo context;
  context.map_fn = plan_pixel;
  TText_* text =
      list.AddText(1, 1, 0, ZAxis3D, 0, 0, {3, 4, 0}, ZeroPoint3D, "a", "", 1, 0, 0, 0, 0, 0);
  TAttrib_* attribute = list.AddAttrib(1, 1, 0, ZAxis3D, 0, 0, {3, 4, 0}, ZeroPoint3D, "v", "T", "",
                                       1, 0, 0, 0, 0, 0, 0, 0);
  TMText_* multi = mtext("");
  multi->ExtentPoints = {{0, 10, 0}, {0, 0, 0}, {20, 0, 0}, {20, 10, 0}};
  struct Row {
    const char* name;
    // The base class pointer lets one table hold all three kinds, each answering with its own
    // window rule.
    TText_* entity;
    platform::TPoint corner1, corner2;
    bool inside;
  };
  // The edge is not part of the window: the point (3, 4) fails against a corner at x = 3, and the
  // outline starting at x = 0 fails against a corner at x = 0.
  const Row rows[] = {
      {"text around its insertion point", text, {2, 3}, {4, 5}, true},
      {"text, the point on the window's edge", text, {3, 3}, {5, 5}, false},
      {"an attribute without outline is in no window", attribute, {-100, -100}, {100, 100}, false},
      {"outline inside", multi, {-1, -1}, {21, 11}, true},
      {"outline on the edge", multi, {0, -1}, {21, 11}, false},
  };
  for (const Row& r : rows)
    EXPECT_EQ(r.entity->IsInsideRect3D(context, r.corner1, r.corner2), r.inside) << r.name;
}

TEST_F(TextEntityTest, TextsNameTheirStyleForTheUsageQueries) {
  TCAD_Entity* entity = mtext("a");
  // The usage queries meet texts as plain entities, so the style name has to be reachable by a
  // cast from TCAD_Entity.
  const auto* user = dynamic_cast<TextStyleUser*>(entity);
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->GetTextStyleName(), "");
  static_cast<TMText_*>(entity)->SetTextStyleName("Lasten");
  // The pointer still refers to the same entity, so the new name shows without another cast.
  EXPECT_EQ(user->GetTextStyleName(), "Lasten");
}

}  // namespace
}  // namespace cad
