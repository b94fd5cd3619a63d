// The pieces a patterned line type cuts from the outlines of a real document's entities, the
// texts of its pattern, the document's current values around the build, and dashed lines,
// circles and polylines drawn off screen.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/entities/curves/arc.h"
#include "cad/entities/curves/circle.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/curves/lwcircle.h"
#include "cad/entities/points/point_entity.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/polylines/polyline.h"
#include "cad/entities/texts/text_entity.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"
#include "cad/tables/cad_layer.h"
#include "cad/tables/cad_ltype.h"
#include "platform/exception.h"

namespace cad {
namespace {

// A piece as "line x1 y1 x2 y2 width", "dot x y width" or "text string x y height angle".
std::string Describe(const TCAD_Entity& e) {
  // %g prints six significant digits, so the expected strings hold values such as 0.683013 and
  // tiny floating-point differences do not show. snprintf cuts longer text off at the buffer's
  // size.
  char text[96];
  if (const auto* words = dynamic_cast<const TText_*>(&e)) {
    std::snprintf(text, sizeof text, "text %s %g %g h%g a%g", words->GetTextStr().c_str(),
                  words->GetP1().x, words->GetP1().y, words->GetTextHeight(), words->GetAngle());
  } else if (const auto* line = dynamic_cast<const TLine_*>(&e)) {
    std::snprintf(text, sizeof text, "line %g %g %g %g w%d", line->GetP1().x, line->GetP1().y,
                  line->GetP2().x, line->GetP2().y, e.GetLineWidth());
  } else if (const auto* dot = dynamic_cast<const TPoint_*>(&e)) {
    std::snprintf(text, sizeof text, "dot %g %g w%d", dot->GetP1().x, dot->GetP1().y,
                  e.GetLineWidth());
  } else {
    std::snprintf(text, sizeof text, "kind %d", e.GetEntityKind());
  }
  return text;
}

class LineTypePiecesTest : public ::testing::Test {
 protected:
  // No test adds a line type, so the ones looked up by name below must be in the document after
  // this call.
  void SetUp() override { document.New(true); }

  // The name must exist, since the item found is dereferenced unchecked. The reference is to the
  // document's own line type, so edits made through it last until the end of the test; the next
  // test gets a new document.
  TCAD_LType& LType(const std::string& name) {
    return *document.LTypes->GetItem(document.LTypes->IndexOfName(name));
  }
  TCAD_EntityList& Entities() { return *document.GetCurrentConstruction()->GetEntities(); }
  // The fixture's one list is filled again on each call. Tests that call this several times
  // compare exact results, so they rely on a build replacing the earlier pieces.
  std::vector<std::string> Pieces(TCAD_LType& lt, TCAD_Entity& e) {
    lt.GetLTypePoints(&e, &pieces);
    std::vector<std::string> out;
    for (int32_t i = 0; i < pieces.Count(); ++i) out.push_back(Describe(*pieces.GetItem(i)));
    return out;
  }

  // The distinct distances of the pieces' ends from the origin, to 0.1 (a dash cut inside a
  // chord lies a little inside its circle).
  std::set<double> Radii(TCAD_LType& lt, TCAD_Entity& e) {
    lt.GetLTypePoints(&e, &pieces);
    std::set<double> radii;
    for (int32_t i = 0; i < pieces.Count(); ++i) {
      const auto* line = dynamic_cast<const TLine_*>(pieces.GetItem(i));
      if (line == nullptr) continue;
      for (const TPoint3D& p : {line->GetP1(), line->GetP2()}) {
        // Scaling by 10 before rounding keeps one decimal: 4.98 becomes 49.8, then 50, then 5.
        radii.insert(std::round(std::hypot(p.x, p.y) * 10) / 10);
      }
    }
    return radii;
  }
  int32_t LayerID() { return document.GetCurrentLayer()->GetID(); }

  TCAD_Document document;
  // The list is built with the document's address, so it is declared after the document and
  // destroyed before it.
  TCAD_EntityList pieces{&document, eltStandard};
};

// Rays and construction lines are cut where they were drawn last.
template <typename Kind>
class DrawnLine : public Kind {
 public:
  using Kind::Kind;
  // The length is set first because the drawn ends are calculated from it. The calls go through
  // this-> because the base class depends on the template parameter.
  void Draw(double Length) {
    this->SetLength(Length);
    this->CalculateDrawnEnds();
  }
};

TEST_F(LineTypePiecesTest, RaysAndConstructionLinesAreCutWhereTheyWereDrawn) {
  const TPoint3D up{0, 0, 1};
  auto* ray = new DrawnLine<TRay_>(3, 1, true, up, 0, {0, 0, 0}, {1, 0, 0}, 256, LayerID(), 0,
                                   &Entities(), entity_kind::kRay, "");
  Entities().AddEntity(ray);
  ray->Draw(12);
  // Unlike a line's, the dots of a ray keep the width of a new point.
  EXPECT_EQ(Pieces(LType("Dotted line"), *ray),
            (std::vector<std::string>{"dot 5 0 w1", "dot 10 0 w1"}));
  auto* xline = new DrawnLine<TXLine_>(1, 1, true, up, 0, {0, 0, 0}, {1, 0, 0}, 256, LayerID(), 0,
                                       &Entities(), entity_kind::kXLine, "");
  Entities().AddEntity(xline);
  // A length of 24 is centred on the base point, from -12 to 12. The pattern starts at -12, five
  // on and five off, so the third dash begins at 8 and is cut from five units to four.
  xline->Draw(24);
  EXPECT_EQ(
      Pieces(LType("Dashed line"), *xline),
      (std::vector<std::string>{"line -12 0 -7 0 w1", "line -2 0 3 0 w1", "line 8 0 12 0 w1"}));
}

TEST_F(LineTypePiecesTest, RoundOutlinesAreCutAlongTheirPoints) {
  const TPoint3D up{0, 0, 1};
  TCAD_LType& dashed = LType("Dashed line");
  EXPECT_EQ(Radii(dashed, *Entities().AddArc(1, 1, 0, up, 0, 0, M_PI / 2, {0, 0, 0}, 5)),
            (std::set<double>{5}));
  EXPECT_EQ(Radii(dashed, *Entities().AddLWCircle(up, {0, 0, 0}, 5)), (std::set<double>{5}));
  // The disc has two outlines, with radii 5 and 2, and both have to be cut.
  EXPECT_EQ(Radii(dashed, *Entities().AddDisc(up, {0, 0, 0}, 5, 2)), (std::set<double>{2, 5}));
  // An inner outline without length adds nothing.
  EXPECT_EQ(Radii(dashed, *Entities().AddDisc(up, {0, 0, 0}, 5, 0)), (std::set<double>{5}));
}

TEST_F(LineTypePiecesTest, AHeavyPolylineIsCutLikeALightweightOne) {
  TPoint3DList points;
  for (const TPoint3D& p : {TPoint3D(0, 0, 0), TPoint3D(3, 0, 0), TPoint3D(3, 8, 0)}) {
    points.Add(p);
  }
  TPolyline_* open = Entities().AddPolyLine(1, 1, 0, {0, 0, 1}, {0, 0, 0}, 0, points, 0, 0, 0);
  // The first dash uses 3 units up to the corner and its other 2 on the next segment, to (3, 2).
  // The five-unit gap ends at (3, 7), leaving 1 unit of dash before the end.
  const std::vector<std::string> cut = {"line 0 0 3 0 w1", "line 3 0 3 2 w1", "line 3 7 3 8 w1"};
  EXPECT_EQ(Pieces(LType("Dashed line"), *open), cut);
  TPolyline_* closed = Entities().AddPolyLine(1, 1, 0, {0, 0, 1}, {0, 0, 0}, 0, points, 0, 0, 1);
  const std::vector<std::string> closing = Pieces(LType("Dashed line"), *closed);
  // The closing segment is about 8.54 long. It takes the 4 units left of the dash begun at (3, 7),
  // and the following gap of 5 runs past its end, so exactly one piece is added. Its far end is
  // not a round number, hence the prefix comparison.
  ASSERT_EQ(closing.size(), 4u);
  EXPECT_EQ(closing[3].rfind("line 3 8 ", 0), 0u) << closing[3];
}

TEST_F(LineTypePiecesTest, OtherKindsGetNoPieces) {
  TText_* words =
      Entities().AddText(1, 1, 0, {0, 0, 1}, 0, 0, {0, 0, 0}, {0, 0, 0}, "A", "", 1, 1, 0, 0, 0, 0);
  EXPECT_TRUE(Pieces(LType("Dashed line"), *words).empty());
}

TEST_F(LineTypePiecesTest, AGapWithATextElementPlacesItsTextWhereItFits) {
  TCAD_LType& lt = LType("Dashed line");
  // Item 0 is the dash and item 1 the gap after it, so the text is attached to the gap.
  TComplexLineType& gap = *lt.GetLinestyle().Getcomplexelement().GetItem(1);
  gap.SetFlag74(TComplexLineType::kIsText);
  gap.SetFlag9("GAS");
  // The offsets are 0.5 along and -0.5 across, counted from the end of the gap. On a horizontal
  // line the gap ends at 10, which puts the text at (10.5, -0.5). On a vertical line the same
  // offsets turn with it and give (0.5, 10.5).
  gap.SetFlag44(0.5);
  gap.SetFlag45(-0.5);
  gap.SetFlag46(1);
  TCAD_Style* standard = document.Styles->Get(0);
  // The handle is set before the cases are built, because the last one copies it as its style
  // reference. The cases with an empty style must ignore the style's height of 2 and get a height
  // of 1.
  standard->SetHandle("1F");
  standard->SetHeight(2);
  struct Case {
    const char* name;
    TPoint3D to;
    double scale;  // the line's own line-type scale
    uint8_t flag74;
    double flag50;
    std::string style;
    std::string text;  // the second piece
  };
  // With absolute rotation the offsets turn by 30 degrees, not by the line's 90: x = 0.433 + 0.25
  // = 0.683 and y = 10 + 0.25 - 0.433 = 9.817. With a line-type scale of 2 the gap ends at 20, the
  // offsets double to 1 and -1, and the style's height of 2 becomes 4.
  const std::vector<Case> cases = {
      {"along the line, no style", {25, 0, 0}, 1, 2, 0, "", "text GAS 10.5 -0.5 h1 a0"},
      {"turned with the line", {0, 25, 0}, 1, 2, 0, "", "text GAS 0.5 10.5 h1 a90"},
      {"absolute rotation", {0, 25, 0}, 1, 3, 30, "", "text GAS 0.683013 9.81699 h1 a30"},
      {"a style's height, all scaled",
       {50, 0, 0},
       2,
       2,
       0,
       standard->GetHandle(),
       "text GAS 21 -1 h4 a0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gap.SetFlag74(c.flag74);
    gap.SetFlag50(c.flag50);
    gap.SetFlag340(c.style);
    TLine_* line = Entities().AddLine(1, c.scale, 0, {0, 0, 1}, 0, {0, 0, 0}, c.to);
    const std::vector<std::string> cut = Pieces(lt, *line);
    // dash, text, dash, dash: the second gap's text would not fit before the end.
    ASSERT_EQ(cut.size(), 4u);
    EXPECT_EQ(cut[1], c.text);
  }
}

TEST_F(LineTypePiecesTest, ALineIsCutIntoTheDashesAndDotsOfItsPattern) {
  const TPoint3D up{0, 0, 1};
  struct Case {
    const char* name;
    const char* ltype;
    double length;
    std::vector<std::string> pieces;
  };
  // The dash pattern repeats after 10 units, so a length of 12 leaves 2 units for the second dash,
  // and 6000 would need 600 repeats and falls back to one solid line. The first dot lies at 5, not
  // at the start point.
  const std::vector<Case> cases = {
      {"dashes, the last ending at the end point",
       "Dashed line",
       25,
       {"line 0 0 5 0 w3", "line 10 0 15 0 w3", "line 20 0 25 0 w3"}},
      {"the last dash cut at the end point",
       "Dashed line",
       12,
       {"line 0 0 5 0 w3", "line 10 0 12 0 w3"}},
      {"dots as wide as the line", "Dotted line", 12, {"dot 5 0 w3", "dot 10 0 w3"}},
      {"too fine for its pattern: one line", "Dashed line", 6000, {"line 0 0 6000 0 w3"}},
      {"coinciding ends: nothing", "Dashed line", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TLine_* line = Entities().AddLine(3, 1, 0, up, 0, {0, 0, 0}, {c.length, 0, 0});
    EXPECT_EQ(Pieces(LType(c.ltype), *line), c.pieces);
  }
}

TEST_F(LineTypePiecesTest, APatternOfNoLengthDrawsOneSolidLineInsteadOfNeverAdvancing) {
  TCAD_LType& lt = LType("Dashed line");
  // The single entry is a dot with no gap after it, so a walk along the line would stay at its
  // start. The entry count in flag 73 is set to match the shortened list.
  lt.GetLinestyle().Getdashlength().Clear();
  lt.GetLinestyle().Getdashlength().NewItem(0);
  lt.GetLinestyle().SetFlag73(1);
  TLine_* line = Entities().AddLine(1, 1, 0, {0, 0, 1}, 0, {0, 0, 0}, {25, 0, 0});
  EXPECT_EQ(Pieces(lt, *line), (std::vector<std::string>{"line 0 0 25 0 w1"}));
}

TEST_F(LineTypePiecesTest, PathologicalPatternsEndWithFewPieces) {
  // Far beyond what any case below may give: the walk is stopped there instead of running on.
  constexpr int32_t kRunaway = 10000;
  // The handler turns a walk that keeps adding pieces into an exception, so the test fails instead
  // of hanging or using up memory.
  pieces.SetOnChange([this](TObject*) {
    if (pieces.Count() > kRunaway) throw std::length_error("the pattern walk does not end");
  });
  // Near 1e15 a double has steps of 0.125, so adding 0.01 rounds back to the same coordinate. A
  // walk that moved by adding to its position would stand still.
  constexpr double kFar = 1e15;  // coordinates 0.125 apart
  struct Case {
    const char* name;
    std::vector<double> entries;
    double pattern_length;
    bool polyline;  // else a line
    TPointList points;
    // A segment of length 1 holds 1 / 0.02 = 50 repeats, and one more piece is allowed for
    // rounding, which gives 51 for the line and 102 for the two-segment polyline.
    size_t most;  // pieces
    // Left empty where rounding makes the exact pieces unpredictable; then just the number of
    // pieces is checked.
    std::vector<std::string> exact;
  };
  // In the first two cases the entries add up to 2e-9 while the stored length says 10. Judged by
  // the stored length, 25 units need 2.5 repeats; walked by the entries, they would take over ten
  // billion.
  const std::vector<Case> cases = {
      {"entries tiny against the stored length: one solid line",
       {1e-9, -1e-9},
       10,
       false,
       {{0, 0, 0}, {25, 0, 0}},
       1,
       {"line 0 0 25 0 w1"}},
      {"the same on a polyline: solid segments",
       {1e-9, -1e-9},
       10,
       true,
       {{0, 0, 0}, {25, 0, 0}, {25, 25, 0}},
       2,
       {"line 0 0 25 0 w1", "line 25 0 25 25 w1"}},
      {"an entry of no number: one solid line",
       {std::nan(""), -5},
       10,
       false,
       {{0, 0, 0}, {25, 0, 0}},
       1,
       {"line 0 0 25 0 w1"}},
      {"steps below the coordinates' resolution on a line",
       {0.01, -0.01},
       0.02,
       false,
       {{kFar, 0, 0}, {kFar + 1, 0, 0}},
       51,
       {}},
      {"steps below the coordinates' resolution on a polyline",
       {0.01, -0.01},
       0.02,
       true,
       {{kFar, 0, 0}, {kFar + 1, 0, 0}, {kFar + 1, 1, 0}},
       102,
       {}},
  };
  TCAD_LType& lt = LType("Dashed line");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    objectlist::TDoubleList& dashes = lt.GetLinestyle().Getdashlength();
    // The cases share one line type, so entries, count and pattern length are all set anew, or
    // values from the case before would carry over.
    dashes.Clear();
    for (const double d : c.entries) dashes.NewItem(d);
    lt.GetLinestyle().SetFlag73(static_cast<uint8_t>(c.entries.size()));
    lt.GetLinestyle().SetPatternLength(c.pattern_length);
    // The cast gives both branches of the conditional a common pointer type. A line takes the
    // first and last point; the polyline takes them all, with zero bulges for straight segments.
    TCAD_Entity* entity =
        c.polyline ? static_cast<TCAD_Entity*>(Entities().AddLWPolyLine(
                         1, 1, 0, {0, 0, 1}, 0, c.points, TBulgeList(c.points.size(), 0), 0, 0, 0))
                   : Entities().AddLine(1, 1, 0, {0, 0, 1}, 0, c.points.front(), c.points.back());
    const std::vector<std::string> cut = Pieces(lt, *entity);
    // A walk that gives up must still leave something to see, so an empty result fails too.
    EXPECT_GE(cut.size(), 1U);
    EXPECT_LE(cut.size(), c.most);
    if (!c.exact.empty()) {
      EXPECT_EQ(cut, c.exact);
    }
  }
}

TEST_F(LineTypePiecesTest, APolylineCarriesACutDashOverItsVertexAndMayBeClosed) {
  // These are the corners of the heavy polyline test, and the expected pieces are the same: both
  // kinds must carry the pattern over a vertex alike.
  const TPointList points = {{0, 0, 0}, {3, 0, 0}, {3, 8, 0}};
  TLWPolyline_* open = Entities().AddLWPolyLine(1, 1, 0, {0, 0, 1}, 0, points,
                                                TBulgeList(points.size(), 0), 0, 0, 0);
  EXPECT_EQ(Pieces(LType("Dashed line"), *open),
            (std::vector<std::string>{"line 0 0 3 0 w1", "line 3 0 3 2 w1", "line 3 7 3 8 w1"}));

  TLWPolyline_* closed = Entities().AddLWPolyLine(1, 1, 0, {0, 0, 1}, 0, points,
                                                  TBulgeList(points.size(), 0), 1, 0, 0);
  const std::vector<std::string> closing = Pieces(LType("Dashed line"), *closed);
  // The closing segment from (3, 8) back to the origin gets the rest of the cut dash.
  ASSERT_EQ(closing.size(), 4u);
  EXPECT_EQ(closing[3].rfind("line 3 8 ", 0), 0u) << closing[3];
}

TEST_F(LineTypePiecesTest, TheBuildKeepsTheCurrentLineTypeAndLayerAndTakesTheEntitysColour) {
  TCAD_LType& dashed = LType("Dashed line");
  // The build changes the document's current values while it makes pieces. Pointers are kept here
  // so that the very same objects are expected back, not just equal ones.
  TCAD_LType* current_ltype = document.GetCurrentLType();
  TCAD_Layer* current_layer = document.GetCurrentLayer();
  TLine_* line = Entities().AddLine(1, 1, 0, {0, 0, 1}, 0, {0, 0, 0}, {25, 0, 0});
  line->SetColIndex(3);
  Pieces(dashed, *line);
  EXPECT_EQ(document.GetCurrentLType(), current_ltype);
  EXPECT_EQ(document.GetCurrentLayer(), current_layer);
  // Unlike the line type and the layer, the colour is not put back: the entity's index 3 is still
  // current after the build.
  EXPECT_EQ(document.GetCurrentColIndex(), 3);
  for (int32_t i = 0; i < pieces.Count(); ++i) EXPECT_EQ(pieces.GetItem(i)->GetColIndex(), 3);

  // Also when the entity's layer is missing and the build raises.
  line->SetLayerID(4711);
  EXPECT_THROW(Pieces(dashed, *line), platform::EArgumentOutOfRangeException);
  EXPECT_EQ(document.GetCurrentLType(), current_ltype);
  EXPECT_EQ(document.GetCurrentLayer(), current_layer);
}

TEST_F(LineTypePiecesTest, ADashedLineDrawsFiveOnFiveOffPixelRunsOffScreen) {
  test_support::OffscreenGLContext gl{40, 8};
  if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
  gl.Clear();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // One drawing unit is one pixel, so the pattern's lengths can be read directly as pixel counts.
  glOrtho(0, 40, 0, 8, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);

  // AddLine has no line-type argument and the new line takes the current one, so this has to come
  // first.
  document.SetCurrentLType(&LType("Dashed line"));
  // y = 4.5 is the middle of pixel row 4, the row read back below, so rounding cannot move the
  // line to a neighbouring row.
  TLine_* line = Entities().AddLine(1, 1, 0, {0, 0, 1}, 0, {0, 4.5, 0}, {40, 4.5, 0});
  line->SetColIndex(1);  // red on the black picture
  TRenderContextInfo rci;
  document.Render(rci, true, true);
  std::string row;
  for (int32_t x = 0; x < 40; ++x) row += gl.Pixel(x, 4)[0] > 0 ? '#' : '.';
  EXPECT_EQ(row, "#####.....#####.....#####.....#####.....");
}

TEST_F(LineTypePiecesTest, AThickDottedLineRaisesAWallEdgeAtEveryDot) {
  test_support::OffscreenGLContext gl{40, 8};
  if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 40, 0, 8, -10, 10);  // window z = (1 - z / 10) / 2
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();

  document.SetCurrentLType(&LType("Dotted line"));
  TLine_* line = Entities().AddLine(1, 1, 0, {0, 0, 1}, 2, {0, 4, 0}, {12, 4, 0});
  // The buffer must be registered before feedback mode is entered. Leaving the mode returns the
  // number of values written, or a negative number if they did not fit, which the assertion on
  // size also catches.
  std::vector<GLfloat> buffer(1 << 14);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
  // In feedback mode nothing reaches the frame buffer; OpenGL writes the transformed primitives as
  // numbers instead, so the wall edges can be checked by their coordinates.
  glRenderMode(GL_FEEDBACK);
  TRenderContextInfo rci;
  line->BuildList(rci, {});
  const GLint size = glRenderMode(GL_RENDER);
  ASSERT_GT(size, 0);
  // The vertical edges drawn, as "x y z1 z2" in drawing units.
  std::set<std::string> risers;
  for (GLint i = 0; i < size;) {
    const auto token = static_cast<GLint>(buffer[i++]);
    // With GL_3D a vertex is three floats, so a point is skipped by 3 and a line by 6. A wrong
    // step would read coordinates as tokens.
    if (token == GL_POINT_TOKEN) {
      i += 3;
    } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      const GLfloat* v = &buffer[i];
      i += 6;
      // Edges whose ends differ in x or y run along the line; those that stay are vertical.
      if (std::abs(v[0] - v[3]) > 1e-3 || std::abs(v[1] - v[4]) > 1e-3) continue;
      char text[64];
      // This undoes the depth mapping: window depth 0.5 gives z = 0, and 0.4 gives 10 * (1 - 0.8)
      // = 2.
      std::snprintf(text, sizeof text, "%.0f %.0f %.0f %.0f", v[0], v[1], 10 * (1 - 2 * v[2]),
                    10 * (1 - 2 * v[5]));
      risers.insert(text);
    } else {
      FAIL() << "unexpected feedback token " << token;
    }
  }
  // The dots at 5 and 10 each rise from 0 to the thickness of 2. The set merges an edge that is
  // drawn more than once.
  EXPECT_EQ(risers, (std::set<std::string>{"5 4 0 2", "10 4 0 2"}));
}

TEST_F(LineTypePiecesTest, DashedCirclesAndPolylinesDrawTheirDashesOffScreen) {
  test_support::OffscreenGLContext gl{40, 40};
  if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
  const TPoint3D up{0, 0, 1};
  const TPointList corner = {{5, 5, 0}, {35, 5, 0}, {35, 35, 0}};
  // The entities are made through functions, not in advance, so that each is created after the
  // list is cleared and the line type chosen.
  const std::vector<std::pair<const char*, std::function<TCAD_Entity*()>>> kinds = {
      {"circle",
       [&] {
         return Entities().AddCircle(1, 1, 0, up, 0, 0, {20, 20, 0}, 15);
       }},
      {"polyline",
       [&] {
         return Entities().AddLWPolyLine(1, 1, 0, up, 0, corner, TBulgeList(corner.size(), 0), 0, 0,
                                         0);
       }},
  };
  // The red pixels of the entity drawn alone in the line type.
  const auto lit = [&](const std::function<TCAD_Entity*()>& make, const char* ltype) {
    // Clearing the list and the picture first leaves one entity to count. The line type must be
    // current before make() runs, since the new entity takes it from the document.
    Entities().Clear();
    document.SetCurrentLType(&LType(ltype));
    make()->SetColIndex(1);
    gl.Clear();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 40, 0, 40, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    TRenderContextInfo rci;
    document.Render(rci, true, true);
    int count = 0;
    for (int32_t y = 0; y < 40; ++y) {
      for (int32_t x = 0; x < 40; ++x) count += gl.Pixel(x, y)[0] > 0 ? 1 : 0;
    }
    return count;
  };
  for (const auto& [name, make] : kinds) {
    SCOPED_TRACE(name);
    const int solid = lit(make, "Continuous");
    const int dashed = lit(make, "Dashed line");
    // Equal dashes and gaps should light about half of the solid outline's pixels. The limits of a
    // quarter and three quarters leave room for rasterising and cut dashes, yet fail for a solid
    // or nearly empty outline.
    EXPECT_GT(dashed, solid / 4);
    EXPECT_LT(dashed, solid * 3 / 4);
  }
}

}  // namespace
}  // namespace cad
