// The pieces a patterned line type cuts from lines and polylines of a real document, the
// document's current values around the build, and a dashed line drawn off screen.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/document/tests/offscreen_gl_context.h"
#include "cad/entities/line.h"
#include "cad/entities/lwpolyline.h"
#include "cad/entities/point_entity.h"
#include "cad/entities/tests/gl_context_required.h"
#include "cad/tables/cad_layer.h"
#include "cad/tables/cad_ltype.h"
#include "platform/exception.h"

namespace cad {
namespace {

// A piece as "line x1 y1 x2 y2 width" or "dot x y width".
std::string Describe(const TCAD_Entity& e) {
  char text[96];
  if (const auto* line = dynamic_cast<const TLine_*>(&e)) {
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
  void SetUp() override { document.New(true); }

  TCAD_LType& LType(const std::string& name) {
    return *document.LTypes->GetItem(document.LTypes->IndexOfName(name));
  }
  TCAD_EntityList& Entities() { return *document.GetCurrentConstruction()->GetEntities(); }
  std::vector<std::string> Pieces(TCAD_LType& lt, TCAD_Entity& e) {
    lt.GetLTypePoints(&e, &pieces);
    std::vector<std::string> out;
    for (int32_t i = 0; i < pieces.Count(); ++i) out.push_back(Describe(*pieces.GetItem(i)));
    return out;
  }

  TCAD_Document document;
  TCAD_EntityList pieces{&document, eltStandard};
};

TEST_F(LineTypePiecesTest, ALineIsCutIntoTheDashesAndDotsOfItsPattern) {
  const TPoint3D up{0, 0, 1};
  struct Case {
    const char* name;
    const char* ltype;
    double length;
    std::vector<std::string> pieces;
  };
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
  lt.GetLinestyle().Getdashlength().Clear();
  lt.GetLinestyle().Getdashlength().NewItem(0);
  lt.GetLinestyle().SetFlag73(1);
  TLine_* line = Entities().AddLine(1, 1, 0, {0, 0, 1}, 0, {0, 0, 0}, {25, 0, 0});
  EXPECT_EQ(Pieces(lt, *line), (std::vector<std::string>{"line 0 0 25 0 w1"}));
}

TEST_F(LineTypePiecesTest, APolylineCarriesACutDashOverItsVertexAndMayBeClosed) {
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
  TCAD_LType* current_ltype = document.GetCurrentLType();
  TCAD_Layer* current_layer = document.GetCurrentLayer();
  TLine_* line = Entities().AddLine(1, 1, 0, {0, 0, 1}, 0, {0, 0, 0}, {25, 0, 0});
  line->SetColIndex(3);
  Pieces(dashed, *line);
  EXPECT_EQ(document.GetCurrentLType(), current_ltype);
  EXPECT_EQ(document.GetCurrentLayer(), current_layer);
  EXPECT_EQ(document.GetCurrentColIndex(), 3);
  for (int32_t i = 0; i < pieces.Count(); ++i) EXPECT_EQ(pieces.GetItem(i)->GetColIndex(), 3);

  // Also when the entity's layer is missing and the build raises.
  line->SetLayerID(4711);
  EXPECT_THROW(Pieces(dashed, *line), platform::EArgumentOutOfRangeException);
  EXPECT_EQ(document.GetCurrentLType(), current_ltype);
  EXPECT_EQ(document.GetCurrentLayer(), current_layer);
}

TEST_F(LineTypePiecesTest, ADashedLineDrawsFiveOnFiveOffPixelRunsOffScreen) {
  OffscreenGLContext gl{40, 8};
  if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
  gl.Clear();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 40, 0, 8, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);

  document.SetCurrentLType(&LType("Dashed line"));
  TLine_* line = Entities().AddLine(1, 1, 0, {0, 0, 1}, 0, {0, 4.5, 0}, {40, 4.5, 0});
  line->SetColIndex(1);  // red on the black picture
  TRenderContextInfo rci;
  document.Render(rci, true, true);
  std::string row;
  for (int32_t x = 0; x < 40; ++x) row += gl.Pixel(x, 4)[0] > 0 ? '#' : '.';
  EXPECT_EQ(row, "#####.....#####.....#####.....#####.....");
}

}  // namespace
}  // namespace cad
