// Dimensions added to a document's current construction: their private blocks, the
// measurement text, the arrowhead lookup, the layout of both kinds and the pieces their build
// puts into the block.

#include "cad/entities/dimensions/dimension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/blocks/insert.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/points/point_entity.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/surfaces/face3d.h"
#include "cad/entities/texts/text_entity.h"
#include "cad/geometry/angle_utils.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"
#include "cad/tables/cad_dim_styles.h"
#include "platform/format_settings.h"

namespace cad {
namespace {

struct Segment {
  TPoint3D a, b;
};

// Coordinates are computed, so points are compared within 1e-9 and not for equality.
bool same(const TPoint3D& p, const TPoint3D& q) {
  return IsSamePoint3D(p, q, 1e-9);
}

class DimensionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The measurement's decimal separator is the program's; "." here.
    platform::ProcessFormatSettings() = platform::TFormatSettings::Invariant();
    document.New(true);
  }
  // The settings are shared by the whole program, so the changed separator would otherwise reach
  // the tests that run later.
  void TearDown() override { platform::ProcessFormatSettings() = saved; }

  TCAD_EntityList& list() { return *document.GetCurrentConstruction()->GetEntities(); }
  TCAD_DimStyle& style() { return document.Globals->GetDimstyle(); }
  TDimensionAligned_* aligned(const TPoint3D& ldp, const TPoint3D& p2, const TPoint3D& p3) {
    return list().AddDimensionAligned(ldp, p2, p3);
  }
  // The pieces of a dimension live in its private block and not in the construction's list, where
  // only the dimension itself stands.
  static TCAD_EntityList& block_of(TDimension_& d) { return *d.Block()->GetEntityList(); }
  // Goes by dynamic_cast, so objects of classes derived from Kind are found as well; a test that
  // wants one exact class has to compare ClassName too.
  template <typename Kind>
  static std::vector<Kind*> pieces(TDimension_& d) {
    std::vector<Kind*> found;
    TCAD_EntityList& entities = block_of(d);
    for (int32_t i = 0; i < entities.Count(); ++i) {
      if (auto* k = dynamic_cast<Kind*>(entities.GetItem(i))) found.push_back(k);
    }
    return found;
  }
  static std::vector<Segment> lines(TDimension_& d) {
    std::vector<Segment> found;
    for (TLine_* l : pieces<TLine_>(d)) found.push_back({l->GetP1(), l->GetP2()});
    return found;
  }
  // The direction in which the build draws a line does not matter here.
  static bool has_line(TDimension_& d, const TPoint3D& a, const TPoint3D& b) {
    for (const Segment& s : lines(d)) {
      if ((same(s.a, a) && same(s.b, b)) || (same(s.a, b) && same(s.b, a))) return true;
    }
    return false;
  }

  // Initialised when the fixture is constructed, before SetUp changes the settings, so it holds
  // the program's own.
  platform::TFormatSettings saved = platform::ProcessFormatSettings();
  // Made only for the builds; it outlives the document, which frees display lists in it.
  std::unique_ptr<test_support::OffscreenGLContext> gl;
  TCAD_Document document;
};

// Building measures the text, whose glyphs the font manager keeps in display lists: the
// build needs an OpenGL context, as drawing does.
class DimensionBuildTest : public DimensionTest {
 protected:
  // The context has to exist before the document is set up and before any build. Without one the
  // test ends here, and TearDown only writes back the settings it saved.
  void SetUp() override {
    gl = std::make_unique<test_support::OffscreenGLContext>(16, 16);
    if (!gl->Ok())
      CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl->Reason());
    DimensionTest::SetUp();
  }
};

TEST_F(DimensionTest, PrivateBlocksTakeTheSmallestFreeName) {
  TDimensionAligned_* first = aligned({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
  TDimensionAligned_* second = aligned({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetBlockhandle(), "D1");
  EXPECT_EQ(second->GetBlockhandle(), "D2");
  EXPECT_EQ(document.Blockliste->Count(), 2);
  EXPECT_EQ(document.Blockliste->GetBlockByName("D1"), first->Block());

  // Removing the dimension takes its private block out of the list as well. That frees D1 while D2
  // is still in use, so the third dimension gets D1 and not D3.
  list().RemoveEntity(first, true);
  EXPECT_EQ(document.Blockliste->Count(), 1);
  TDimensionAligned_* third = aligned({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
  EXPECT_EQ(third->GetBlockhandle(), "D1");
  EXPECT_EQ(third->GetEntityKind(), entity_kind::kDimension);
  EXPECT_EQ(third->GetLineWidth(), 1);
  EXPECT_FALSE(third->GetEntityhandle().empty());
}

TEST_F(DimensionTest, FormatsTheMeasurement) {
  // Each row sets all the style variables it names and the text, so nothing carries over from the
  // row before.
  struct Row {
    int16_t dec;
    std::string post, text;
    int16_t alt;
    double altf;
    std::string apost;
    double value;
    std::string expected;
  };
  // Two decimals round 12.3456 to 12.35, but 12 stays without zeros, and 2.5 with no decimals
  // rounds up to 3. In DIMPOST the number replaces <> with a space on either side, so "<> mm"
  // gives two spaces before mm; without <> the string is a plain suffix. A text of its own
  // replaces the number unless it contains <>. The alternate value is 10 * 2 = 20 and appears only
  // with a DIMAPOST: "[<>]" gives 10[20], "in" gives 1020in.
  const Row rows[] = {
      {2, "", "", 0, 0, "", 12.3456, "12.35"},
      {2, "", "", 0, 0, "", -12.3456, "-12.35"},
      {2, "", "", 0, 0, "", 12, "12"},
      {0, "", "", 0, 0, "", 2.5, "3"},
      {2, "<> mm", "", 0, 0, "", 12.35, " 12.35  mm"},
      {2, "mm", "", 0, 0, "", 12.35, "12.35mm"},
      {2, "", "L = <>", 0, 0, "", 12.3456, "L = 12.35"},
      {2, "", "abc", 0, 0, "", 12.3456, "abc"},
      {2, "", "<>", 0, 0, "", 12.3456, "12.35"},
      {0, "", "", 1, 2, "[<>]", 10, "10[20]"},
      {0, "", "", 1, 2, "", 10, "10"},
      {0, "", "", 1, 2, "in", 10, "1020in"},
  };
  TDimensionAligned_* d = aligned({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
  for (const Row& r : rows) {
    style().SetDIMDEC(r.dec);
    style().SetDIMPOST(r.post);
    style().SetDIMALT(r.alt);
    style().SetDIMALTF(r.altf);
    style().SetDIMAPOST(r.apost);
    d->SetText(r.text);
    std::string text;
    // The value is passed in, so the points of the dimension, 100 apart, play no part in the text.
    d->FormatMeasurement(style(), text, r.value);
    EXPECT_EQ(text, r.expected) << r.value << " '" << r.post << "' '" << r.text << "'";
  }
}

TEST_F(DimensionTest, StyleHandleOfNoStyleFallsBackToTheGlobalStyle) {
  TDimensionAligned_* d = aligned({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
  // A new dimension has no style handle set here and uses the document's global style, the same
  // result as for a handle that matches nothing.
  EXPECT_EQ(d->GetDimStyle(), &style());
  TCAD_DimStyle* standard = document.DimStyles->GetDimStyle("Standard");
  ASSERT_NE(standard, nullptr);
  d->SetStylehandle(standard->GetDimStyle_Handle());
  EXPECT_EQ(d->GetDimStyle(), standard);
  d->SetStylehandle("no such style");
  EXPECT_EQ(d->GetDimStyle(), &style());

  // A style a dimension names counts as used.
  TCAD_DimStyle* mine = document.DimStyles->NewDimStyleEx("Mine");
  ASSERT_NE(mine, nullptr);
  // The style exists but no dimension refers to it yet; setting the handle is what makes it used.
  EXPECT_FALSE(mine->IsDimStyleUsed());
  d->SetStylehandle(mine->GetDimStyle_Handle());
  EXPECT_TRUE(mine->IsDimStyleUsed());
}

TEST_F(DimensionTest, ArrowheadBlocksAndTickLikeMarkers) {
  // The names differ in case on purpose of the lookup: _oblique has to be recognised as a tick
  // although it is written in small letters.
  for (const auto& [name, handle] :
       {std::pair{"_CLOSED", "A1"}, std::pair{"_oblique", "A2"}, std::pair{"_NONE", "A3"}}) {
    TCAD_Block* block = document.Blockliste->NewItem();
    block->SetBlockName(name);
    block->SetHandle(handle);
  }
  TDimensionAligned_* d = aligned({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
  // A handle that finds no block, such as 00 or FFFF, counts as an arrowhead, as does the block
  // _CLOSED. The tick and the empty marker do not.
  EXPECT_TRUE(d->IsArrowheadBlock("00"));
  EXPECT_TRUE(d->IsArrowheadBlock("FFFF"));
  EXPECT_TRUE(d->IsArrowheadBlock("A1"));
  EXPECT_FALSE(d->IsArrowheadBlock("A2"));
  // Handles are matched without regard to case. If a3 found no block, the answer would be true, as
  // for FFFF.
  EXPECT_FALSE(d->IsArrowheadBlock("a3"));
}

TEST_F(DimensionTest, AlignedMeasuresAlongItsPoints) {
  TDimensionAligned_* d = aligned({3, 8, 0}, {0, 0, 0}, {3, 4, 0});
  // The points 0, 0 and 3, 4 are 5 apart, and the direction from the first to the second is 3/5,
  // 4/5.
  EXPECT_DOUBLE_EQ(d->GetMeasurement(), 5);
  TPoint3D dir;
  d->GetDimensionDirection(dir);
  EXPECT_TRUE(same(dir, {0.6, 0.8, 0}));

  // Reversed points: the line points left, the text still reads from left to right.
  TDimensionAligned_* r = aligned({0, 5, 0}, {10, 0, 0}, {0, 0, 0});
  // The direction runs from P2 at x = 10 to P3 at x = 0, which is 180 degrees. The text direction
  // is turned round separately, so that it does not stand on its head.
  r->GetDimensionDirection(dir);
  EXPECT_NEAR(r->GetDimensionLineAngle(), 180, 1e-9);
  r->GetTextDirection(style(), dir);
  EXPECT_TRUE(same(dir, {1, 0, 0}));
}

TEST_F(DimensionTest, LinearLayoutFollowsTheDefinitionPoint) {
  struct Row {
    TPoint3D ldp;
    bool horizontal;
    double measurement;
  };
  // The measured points are 0, 0 and 10, 5. A definition point beside them, with its height
  // between theirs, makes the dimension vertical and measures 5; one below both makes it
  // horizontal and measures 10. At the edge, 1e-9 still counts as level with P2, while -2e-8
  // counts as below.
  const Row rows[] = {
      {{10, -5, 0}, true, 10},
      {{15, 2, 0}, false, 5},
      {{15, 1e-9, 0}, false, 5},   // level with P2 within the tolerance
      {{15, -2e-8, 0}, true, 10},  // clearly below both
  };
  for (const Row& r : rows) {
    TDimensionLinear_* d = list().AddDimensionLinear(r.ldp, {0, 0, 0}, {10, 5, 0});
    EXPECT_EQ(d->IsHorizontal(), r.horizontal) << r.ldp.y;
    EXPECT_DOUBLE_EQ(d->GetMeasurement(), r.measurement) << r.ldp.y;
    EXPECT_EQ(d->GetAngleLines(), 0);
  }
}

TEST_F(DimensionTest, DefaultStyleFitsTextAndArrowheadsByTheRoom) {
  // G2 = 1.25, arrow space 5, text width 2.
  struct Row {
    double length;
    bool arrows_outside, text_outside;
  };
  // At 100 both fit between the extension lines. At 5 the arrowheads move out and the text stays;
  // at 3 the text has to leave too.
  for (const Row& r : {Row{100, false, false}, Row{5, true, false}, Row{3, true, true}}) {
    TDimensionAligned_* d = aligned({r.length, 10, 0}, {0, 0, 0}, {r.length, 0, 0});
    TArrowSpace arrows;
    d->GetArrowSpace(style(), arrows);
    EXPECT_DOUBLE_EQ(arrows.Space, 5);
    bool in_line = false;
    // The text width is given as 2, so the decision can be tested without measuring glyphs and
    // without an OpenGL context.
    const TDimensionFit fit = d->DecideFit(style(), in_line, 2, arrows.Space);
    EXPECT_EQ(fit.ArrowsOutside, r.arrows_outside) << r.length;
    EXPECT_EQ(fit.TextOutside, r.text_outside) << r.length;
    EXPECT_FALSE(in_line);
  }
}

TEST_F(DimensionTest, ArrowSpaceOfTicksAndMarkerBlocks) {
  TCAD_Block* oblique = document.Blockliste->NewItem();
  oblique->SetBlockName("_OBLIQUE");
  oblique->SetHandle("B7");
  TDimensionAligned_* d = aligned({100, 10, 0}, {0, 0, 0}, {100, 0, 0});

  // DIMSAH 1 lets each end have its own block. The second end gets the tick, so only the first
  // reserves arrow space: 2.5 instead of 5.
  style().SetDIMSAH(1);
  style().SetDIMBLK2("B7");
  TArrowSpace arrows;
  d->GetArrowSpace(style(), arrows);
  EXPECT_DOUBLE_EQ(arrows.Space, 2.5);
  EXPECT_FALSE(arrows.NoArrow1);
  EXPECT_TRUE(arrows.NoArrow2);
  // The centred text moves half an arrow towards the end without an arrowhead.
  bool in_line = false;
  // The middle of the line is 50, and half the arrow size of 2.5 is 1.25.
  EXPECT_DOUBLE_EQ(d->GetTextOffsetAlong(style(), in_line, {}, 10), 50 - 1.25);

  style().SetDIMSAH(0);
  style().SetDIMTSZ(1);
  // Cleared so that the flags and the space come from the next call and not from the one before.
  arrows = {};
  d->GetArrowSpace(style(), arrows);
  // With DIMTSZ set both ends lose their arrowheads, yet the space is again the full 5, unlike the
  // single tick block above.
  EXPECT_DOUBLE_EQ(arrows.Space, 5);
  EXPECT_TRUE(arrows.NoArrow1 && arrows.NoArrow2);
}

TEST_F(DimensionBuildTest, DefaultBuildOfAnAlignedDimension) {
  TDimensionAligned_* d = aligned({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
  d->BuildDimension();
  EXPECT_FALSE(d->DimOptions.Contains(doDimensionDirty));
  EXPECT_EQ(pieces<TMText_>(*d).size(), 1U);
  size_t definition_points = 0;
  // Classes derived from TPoint_ pass the cast as well; comparing the class name counts just the
  // plain points.
  for (TPoint_* p : pieces<TPoint_>(*d))
    definition_points += std::string(p->ClassName()) == "TPoint_" ? 1 : 0;
  EXPECT_EQ(definition_points, 2U);
  EXPECT_TRUE(has_line(*d, {0, 0.625, 0}, {0, 11.25, 0}));
  EXPECT_TRUE(has_line(*d, {100, 0.625, 0}, {100, 11.25, 0}));
  EXPECT_TRUE(has_line(*d, {2.5, 10, 0}, {97.5, 10, 0}));
  // Two extension lines and the dimension line. With the count checked, a stray piece would show.
  EXPECT_EQ(lines(*d).size(), 3U);
  EXPECT_EQ(pieces<TSolid_>(*d).size(), 2U);
  // The text stands above the middle of the line.
  EXPECT_TRUE(same(d->GetTextMidPoint(), {50, 11.875, 0}));
  // The line is at 10; the gap of 0.625 and half the text height of 2.5 put the middle of the text
  // at 11.875.
  EXPECT_TRUE(same(pieces<TMText_>(*d)[0]->GetP1(), {50, 11.875, 0}));
}

TEST_F(DimensionBuildTest, StyleVariablesChangeThePieces) {
  struct Row {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the rows capture nothing.
    void (*set)(TCAD_DimStyle&);
    std::vector<Segment> present;
    std::vector<Segment> absent;
    size_t lines, solids;
  };
  // Half of the tick size 1: each stroke runs from 0.5 left of and below its end to 0.5 right of
  // and above it.
  const double r2 = 0.5;
  // The default picture has three lines and two solids. DIMSE1 takes one line away. DIMTSZ adds
  // two strokes and removes the solids. DIMSD1 with DIMSD2 leaves the two extension lines. DIMDLE
  // keeps the middle line and adds a piece of length 2 beyond each end, which makes five.
  const Row rows[] = {
      {"DIMSE1 drops the extension line at P3",
       [](TCAD_DimStyle& s) { s.SetDIMSE1(1); },
       {{{0, 0.625, 0}, {0, 11.25, 0}}},
       {{{100, 0.625, 0}, {100, 11.25, 0}}},
       2,
       2},
      {"DIMTSZ draws strokes instead of arrowheads",
       [](TCAD_DimStyle& s) { s.SetDIMTSZ(1); },
       {{{-r2, 10 - r2, 0}, {r2, 10 + r2, 0}}, {{100 - r2, 10 - r2, 0}, {100 + r2, 10 + r2, 0}}},
       {},
       5,
       0},
      {"DIMSD1 and DIMSD2 drop line and arrowheads",
       [](TCAD_DimStyle& s) {
         s.SetDIMSD1(1);
         s.SetDIMSD2(1);
       },
       {},
       {{{2.5, 10, 0}, {97.5, 10, 0}}},
       2,
       0},
      {"DIMDLE extends the line beyond both ends",
       [](TCAD_DimStyle& s) { s.SetDIMDLE(2); },
       {{{102, 10, 0}, {100, 10, 0}}, {{-2, 10, 0}, {0, 10, 0}}, {{2.5, 10, 0}, {97.5, 10, 0}}},
       {},
       5,
       2},
  };
  for (const Row& r : rows) {
    // Starts each row from the defaults; otherwise the variables of the earlier rows would add up
    // and the counts would be wrong.
    style().FillWithDefault();
    r.set(style());
    TDimensionAligned_* d = aligned({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
    d->BuildDimension();
    for (const Segment& s : r.present) EXPECT_TRUE(has_line(*d, s.a, s.b)) << r.name;
    for (const Segment& s : r.absent) EXPECT_FALSE(has_line(*d, s.a, s.b)) << r.name;
    EXPECT_EQ(lines(*d).size(), r.lines) << r.name;
    EXPECT_EQ(pieces<TSolid_>(*d).size(), r.solids) << r.name;
    EXPECT_EQ(pieces<TMText_>(*d).size(), 1U) << r.name;
  }
}

TEST_F(DimensionBuildTest, NegativeGapFramesTheText) {
  // The sign asks for the frame, the amount is the distance between text and frame.
  style().SetDIMGAP(-1);
  TDimensionAligned_* d = aligned({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
  d->BuildDimension();
  const auto frames = pieces<TLWPolyline_>(*d);
  ASSERT_EQ(frames.size(), 1U);
  const TPoint3DList& corners = d->GetTextFramePoints();
  // Corners 0 and 1 share a side from top to bottom, corners 0 and 3 one from left to right, so
  // these pairs give height and middle.
  ASSERT_EQ(corners.Count(), 4);
  // One unit around the text: its height 2.5 plus twice the gap.
  EXPECT_NEAR(corners.GetItem(0).y - corners.GetItem(1).y, 2.5 + 2, 1e-9);
  const TPoint3D middle = d->GetTextMidPoint();
  EXPECT_NEAR((corners.GetItem(0).y + corners.GetItem(1).y) / 2, middle.y, 1e-9);
  EXPECT_NEAR((corners.GetItem(0).x + corners.GetItem(3).x) / 2, middle.x, 1e-9);
}

TEST_F(DimensionBuildTest, TextInTheLineBreaksTheLine) {
  style().SetDIMTAD(0);
  TDimensionAligned_* d = aligned({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
  d->BuildDimension();
  // The frame corners are filled in without a negative gap too, and here they tell where the line
  // has to stop for the text. The width depends on the font, so the test takes it from them.
  const TPoint3DList& frame = d->GetTextFramePoints();
  const double left = frame.GetItem(0).x;
  const double right = frame.GetItem(3).x;
  ASSERT_LT(left, right);
  // With DIMTAD 0 the text stands at the height of the line itself, 10, and not at 11.875.
  EXPECT_TRUE(same(d->GetTextMidPoint(), {50, 10, 0}));
  EXPECT_TRUE(has_line(*d, {left, 10, 0}, {2.5, 10, 0}));
  EXPECT_TRUE(has_line(*d, {97.5, 10, 0}, {right, 10, 0}));
  EXPECT_FALSE(has_line(*d, {2.5, 10, 0}, {97.5, 10, 0}));
}

TEST_F(DimensionBuildTest, SecondTextLineStandsOneLineLower) {
  TDimensionLinear_* d = list().AddDimensionLinear({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
  // The doubled backslash is C++ notation; the dimension gets a\Xb and makes one text of each
  // side.
  d->SetText("a\\Xb");
  d->BuildDimension();
  const auto texts = pieces<TMText_>(*d);
  ASSERT_EQ(texts.size(), 2U);
  EXPECT_EQ(texts[0]->GetTextStr(), "a");
  EXPECT_EQ(texts[1]->GetTextStr(), "b");
  const TPoint3D step = texts[0]->GetP1().Subtract(texts[1]->GetP1());
  // The first text is higher, so first minus second is positive: 2.5 * 5 / 3, about 4.17, for a
  // text height of 2.5.
  EXPECT_TRUE(same(step, {0, 2.5 * 5 / 3, 0}));
}

TEST_F(DimensionBuildTest, SettersRebuildThePicture) {
  TDimensionAligned_* d = aligned({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
  int data_changes = 0;
  d->SetOnDataChange([&](TObject*) { ++data_changes; });
  d->BuildDimension();
  ASSERT_TRUE(has_line(*d, {100, 0.625, 0}, {100, 11.25, 0}));

  // A step of 1e-11 lies within the tolerance for equal points, so the setter neither reports a
  // change nor marks the picture for rebuilding.
  d->SetLineDefPoint({100, 10 + 1e-11, 0});
  EXPECT_EQ(data_changes, 0);
  EXPECT_FALSE(d->DimOptions.Contains(doDimensionDirty));

  d->SetP3({100, -20, 0});
  EXPECT_EQ(data_changes, 1);
  // The setter only marks the dimension; the pieces in the block stay old until the next build.
  EXPECT_TRUE(d->DimOptions.Contains(doDimensionDirty));
  d->BuildDimension();
  // The extension line now starts near P3 at y = -20, so the one that started at 0.625 must be
  // gone and not merely joined by a new one.
  EXPECT_FALSE(has_line(*d, {100, 0.625, 0}, {100, 11.25, 0}));

  for (auto change : std::vector<void (*)(TDimensionAligned_&)>{
           [](TDimensionAligned_& x) { x.SetText("abc"); },
           [](TDimensionAligned_& x) { x.SetTextAngle(0.5); },
           [](TDimensionAligned_& x) { x.SetDimensionType(128); },
           [](TDimensionAligned_& x) {
             x.SetP2({1, 0, 0});
           },
           [](TDimensionAligned_& x) {
             x.SetLineDefPoint({50, 50, 0});
           },
       }) {
    // The mark is taken off by hand before each change, so that each setter has to put it back
    // itself.
    d->DimOptions.Exclude(doDimensionDirty);
    change(*d);
    EXPECT_TRUE(d->DimOptions.Contains(doDimensionDirty));
  }
}

TEST_F(DimensionBuildTest, OffersItsPointsAsInsertionSnaps) {
  TDimensionAligned_* d = aligned({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
  d->BuildDimension();
  TFangContextInfo context;
  context.Fangrectwidth = 6;
  // One drawing unit is one pixel here, so distances to the cursor can be read straight from the
  // coordinates.
  context.map_fn = [](const TPoint3D& p, pMatrix) {
    return platform::TPoint{static_cast<int32_t>(std::lround(p.x)),
                            static_cast<int32_t>(std::lround(p.y))};
  };
  for (const int16_t mode : {0, 64}) {
    document.Globals->SetOSMode(mode);
    TFangResult result;
    // The search keeps the nearest candidate, so the distance starts larger than any that can
    // occur here.
    result.SquareDistance = 1e9;
    // The cursor is one pixel to the left of and one below the definition point 100, 10. The
    // dimension is listed in both modes, but its point becomes the result only when the mode
    // contains 64.
    d->ClosestVertex({99, 9}, context, result);
    EXPECT_EQ(result.EntityList.size(), 1U) << mode;
    EXPECT_EQ(result.Entity, mode == 64 ? d : nullptr);
    if (mode == 64) {
      EXPECT_TRUE(same(result.closest_vertex, {100, 10, 0}));
    }
  }
  TFangResult far;
  far.SquareDistance = 1e9;
  // Well away from the dimension, so not even the list may name it.
  d->ClosestVertex({50, 100}, context, far);
  EXPECT_TRUE(far.EntityList.empty());
}

TEST_F(DimensionBuildTest, EveryTextPlacementBuildsInEveryLayout) {
  // Each kind, each text placement, a long and a short line, reversed and upright layouts:
  // a text where one is made, both measured points, and all pieces inside the block.
  struct Layout {
    TPoint3D ldp, p2, p3;
  };
  // In turn: level, reversed with the line below, upright, upright and reversed, and one only 3
  // long, where text and arrowheads find no room.
  const Layout layouts[] = {{{100, 10, 0}, {0, 0, 0}, {100, 0, 0}},
                            {{0, -10, 0}, {100, 0, 0}, {0, 0, 0}},
                            {{10, 100, 0}, {0, 0, 0}, {0, 100, 0}},
                            {{-10, 0, 0}, {0, 100, 0}, {0, 0, 0}},
                            {{3, 10, 0}, {0, 0, 0}, {3, 0, 0}}};
  for (int16_t tad = 0; tad <= 4; ++tad) {
    for (int16_t just = 0; just <= 4; ++just) {
      for (const Layout& l : layouts) {
        style().FillWithDefault();
        style().SetDIMTAD(tad);
        style().SetDIMJUST(just);
        for (TwoPointDimension* d :
             {static_cast<TwoPointDimension*>(aligned(l.ldp, l.p2, l.p3)),
              static_cast<TwoPointDimension*>(list().AddDimensionLinear(l.ldp, l.p2, l.p3))}) {
          d->BuildDimension();
          const bool linear = dynamic_cast<TDimensionLinear_*>(d) != nullptr;
          const size_t texts = pieces<TMText_>(*d).size();
          // Five values of DIMTAD, five of DIMJUST, five layouts and two kinds make 250 builds.
          // The one case without a text is the linear kind with DIMTAD 4; the aligned kind still
          // makes one there.
          EXPECT_EQ(texts, linear && tad > 3 ? 0U : 1U) << tad << just << d->ClassName();
          EXPECT_GE(lines(*d).size(), 2U) << tad << just << d->ClassName();
        }
      }
    }
  }
}

TEST_F(DimensionBuildTest, ArrowheadBlocksAreInsertedAtTheEnds) {
  TCAD_Block* closed = document.Blockliste->NewItem();
  closed->SetBlockName("_CLOSED");
  closed->SetHandle("C1");
  // The style names the block by its handle, while the inserts below carry its name.
  style().SetDIMBLK("C1");
  const double pi = std::acos(-1.0);
  for (const bool linear : {false, true}) {
    TwoPointDimension* d = linear ? static_cast<TwoPointDimension*>(list().AddDimensionLinear(
                                        {100, 10, 0}, {0, 0, 0}, {100, 0, 0}))
                                  : aligned({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
    d->BuildDimension();
    const auto inserts = pieces<TInsert_>(*d);
    // The inserts take the place of the two filled arrowheads, so no solids may be left.
    ASSERT_EQ(inserts.size(), 2U) << linear;
    EXPECT_TRUE(pieces<TSolid_>(*d).empty());
    // Inside the extension lines each arrowhead points outwards, towards its end.
    EXPECT_EQ(inserts[0]->GetBlockName(), "_CLOSED");
    EXPECT_TRUE(same(inserts[0]->GetP1(), {0, 10, 0}));
    // The arrowhead at x = 0 points left, which is an angle of pi; the one at x = 100 points
    // right, at 0.
    EXPECT_NEAR(inserts[0]->GetAngle(), pi, 1e-12);
    EXPECT_TRUE(same(inserts[1]->GetP1(), {100, 10, 0}));
    EXPECT_NEAR(inserts[1]->GetAngle(), 0, 1e-12);
    // The linear kind flattens the block.
    EXPECT_TRUE(same(inserts[0]->GetScale(), {2.5, 2.5, linear ? 0.0 : 2.5})) << linear;
  }
}

TEST_F(DimensionBuildTest, LinearTextStandsOverTheMiddleEitherWayRound) {
  for (const bool reversed : {false, true}) {
    TDimensionLinear_* d = reversed
                               ? list().AddDimensionLinear({0, 10, 0}, {100, 0, 0}, {0, 0, 0})
                               : list().AddDimensionLinear({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
    d->BuildDimension();
    // Swapping the points sets the flag, but the text and all lines must land where they do the
    // other way round.
    EXPECT_EQ(d->IsReversed(), reversed);
    EXPECT_TRUE(same(d->GetTextMidPoint(), {50, 11.875, 0})) << reversed;
    EXPECT_TRUE(has_line(*d, {0, 0.625, 0}, {0, 11.25, 0})) << reversed;
    EXPECT_TRUE(has_line(*d, {100, 0.625, 0}, {100, 11.25, 0})) << reversed;
    EXPECT_EQ(pieces<TSolid_>(*d).size(), 2U);
  }
}

TEST_F(DimensionTest, LinearTextOffsetAlongTheLine) {
  // Representative cells: M 100 (5 where short), text width 10, H 1.875, k 3.125.
  struct Row {
    const char* name;
    int16_t tad, just;
    double scale;
    TPoint3D p2, p3, ldp;
    TDimensionFit fit;
    double expected;
  };
  // Next to the first line the offset is k plus half the text width, 3.125 + 5 = 8.125, counted
  // back from 100, or from 0 when reversed. For the short line with DIMTAD 2 it is 10 - 5 - 0.625
  // = 4.375: the gap stays 0.625 although DIMSCALE is 2.
  const Row rows[] = {
      {"above, inside, next to the first line",
       1,
       1,
       1,
       {0, 0, 0},
       {100, 0, 0},
       {100, 10, 0},
       {},
       100 - 8.125},
      {"the same reversed", 1, 1, 1, {100, 0, 0}, {0, 0, 0}, {0, 10, 0}, {}, 8.125},
      {"above, outside, over the second line",
       1,
       4,
       1,
       {0, 5, 0},
       {100, 0, 0},
       {100, 10, 0},
       {false, true},
       100 - 0.8 * 1.875},
      {"DIMTAD 2, vertical, next to the second line",
       2,
       2,
       1,
       {0, 0, 0},
       {0, 100, 0},
       {10, 100, 0},
       {},
       5 + 3.75 - 100},
      {"DIMTAD 2, short, the gap without the scale",
       2,
       1,
       2,
       {0, 0, 0},
       {5, 0, 0},
       {5, 10, 0},
       {},
       10 - 5 - 0.625},
      {"in the line, over the first line",
       0,
       3,
       1,
       {0, 0, 0},
       {100, 0, 0},
       {100, 10, 0},
       {},
       100 + 0 + 0.625},
      {"in the line, outside, next to the first line",
       0,
       1,
       1,
       {0, 0, 0},
       {100, 0, 0},
       {100, 10, 0},
       {true, true},
       5 - 10},
      {"DIMTAD 3 places nothing", 3, 0, 1, {0, 0, 0}, {100, 0, 0}, {100, 10, 0}, {}, 0},
  };
  for (const Row& r : rows) {
    style().FillWithDefault();
    style().SetDIMTAD(r.tad);
    style().SetDIMJUST(r.just);
    style().SetDIMSCALE(r.scale);
    TDimensionLinear_* d = list().AddDimensionLinear(r.ldp, r.p2, r.p3);
    bool in_line = false;
    // The text width of 10 is an argument, so these rows need no font and no OpenGL context.
    EXPECT_NEAR(d->GetTextOffsetAlong(style(), in_line, r.fit, 10), r.expected, 1e-9) << r.name;
  }
}

TEST_F(DimensionTest, ExtentsBeforeTheFirstBuildSpanThePoints) {
  TDimensionAligned_* d = aligned({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
  // Seeded the wrong way round, so that the first point taken in replaces both values.
  TPoint3D emax(-1e9, -1e9, -1e9);
  TPoint3D emin(1e9, 1e9, 1e9);
  ASSERT_TRUE(d->Max_Min_Extents(emax, emin));
  EXPECT_TRUE(same(emax, {100, 10, 0}));
  EXPECT_TRUE(same(emin, {0, 0, 0}));

  // The linear kind reserves room for a text.
  TDimensionLinear_* l = list().AddDimensionLinear({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
  emax = {-1e9, -1e9, -1e9};
  emin = {1e9, 1e9, 1e9};
  ASSERT_TRUE(l->Max_Min_Extents(emax, emin));
  EXPECT_TRUE(same(emax, {100, 10, 0}));
  // The room for a text reaches below the measured points, although no text has been made: the
  // frame is still empty.
  EXPECT_LT(emin.y, 0);
  EXPECT_EQ(l->GetTextFramePoints().Count(), 0);
}

TEST_F(DimensionBuildTest, NeverInsideASelectionWindow) {
  TDimensionAligned_* d = aligned({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
  d->BuildDimension();
  TFangContextInfo context;
  context.map_fn = [](const TPoint3D& p, pMatrix) {
    return platform::TPoint{static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)};
  };
  // The window covers the whole dimension and still does not enclose it; such a window has to
  // reach it through the touch test.
  EXPECT_FALSE(d->IsInsideRect3D(context, {-1000, -1000}, {1000, 1000}));
  EXPECT_TRUE(d->IsTouchRect3D(context, {-1000, 1000}, {1000, -1000}));
}

}  // namespace
}  // namespace cad
