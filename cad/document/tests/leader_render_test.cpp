// Leaders drawn through the whole document into an off-screen OpenGL context (EGL). Feedback
// mode hands back every line and polygon, so the tests read where the path, the hook line and
// the arrowhead lie. The document's global dimension style has the defaults: arrow size 2.5,
// scale 1, gap 0.625, the built-in arrowhead.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/dimensions/leader.h"
#include "cad/entities/entity_list.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"
#include "cad/tables/cad_dim_styles.h"

namespace cad {
namespace {

using test_support::OffscreenGLContext;
using Points = std::vector<TPoint3D>;

// One unit per pixel, the origin in the middle.
constexpr int kLeaderSize = 100;
constexpr double kLeaderHalf = kLeaderSize / 2.0;
constexpr double kTolerance = 1e-3;

struct LeaderDrawn {
  std::vector<Points> strips;
  std::vector<Points> polygons;
};

TPoint3D from_window(const GLfloat* v) {
  return {v[0] - kLeaderHalf, v[1] - kLeaderHalf, 0};
}

TPoint3D polar(double length, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {length * std::cos(a), length * std::sin(a), 0};
}

::testing::AssertionResult same_points(const Points& actual, const Points& expected) {
  bool same = actual.size() == expected.size();
  for (size_t i = 0; same && i < actual.size(); ++i) {
    same = actual[i].Distance(expected[i]) < kTolerance;
  }
  if (same) return ::testing::AssertionSuccess();
  auto text = [](const Points& points) {
    std::string s;
    for (const TPoint3D& p : points)
      s += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
    return s;
  };
  return ::testing::AssertionFailure() << "drawn " << text(actual) << "expected " << text(expected);
}

// Feedback may hand a polygon back starting at any of its corners; the winding stays.
::testing::AssertionResult same_polygon(const Points& actual, const Points& expected) {
  for (size_t shift = 0; shift < actual.size(); ++shift) {
    Points turned(actual.begin() + static_cast<std::ptrdiff_t>(shift), actual.end());
    turned.insert(turned.end(), actual.begin(),
                  actual.begin() + static_cast<std::ptrdiff_t>(shift));
    if (same_points(turned, expected)) return ::testing::AssertionSuccess();
  }
  return same_points(actual, expected);
}

class LeaderDocumentRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-kLeaderHalf, kLeaderHalf, -kLeaderHalf, kLeaderHalf, -kLeaderHalf, kLeaderHalf);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    document.New(true);
  }

  // A leader on the current construction through the given vertices.
  TLeader_& Add(const Points& vertices) {
    TUniversalCADObject& construction = *document.GetCurrentConstruction();
    construction.PrepareEntityList();
    TLeader_* leader = construction.GetEntities()->AddLeader(1, 0, ZAxis3D);
    leader->LeaderPoints = vertices;
    leader->NotifyChange(leader);
    return *leader;
  }

  // An arrowhead block of that name holding one line from its tip (0, 0) back to (-1, 0), and a
  // style whose leader arrowhead it is; returns the style's handle.
  std::string ArrowStyle(const std::string& block_name) {
    TCAD_Block* block = document.Blockliste->NewItem();
    block->SetBlockName(block_name);
    block->SetHandle("A0");
    block->GetEntityList()->AddLine(1, 1, 0, ZAxis3D, 0, {0, 0, 0}, {-1, 0, 0});
    TCAD_DimStyle* style = document.DimStyles->NewDimStyleEx("Arrows");
    style->SetDIMLDRBLK("A0");
    return style->GetDimStyle_Handle();
  }

  LeaderDrawn Draw() {
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    TRenderContextInfo rci;
    document.Render(rci, true, true);
    const GLint size = glRenderMode(GL_RENDER);
    EXPECT_GT(size, -1) << "feedback buffer overflow";
    constexpr int kVertex = 3;
    LeaderDrawn d;
    for (GLint i = 0; i < size;) {
      const auto token = static_cast<GLint>(buffer[i++]);
      if (token == GL_POLYGON_TOKEN) {
        const auto n = static_cast<GLint>(buffer[i++]);
        Points polygon;
        for (GLint k = 0; k < n; ++k) polygon.push_back(from_window(&buffer[i + k * kVertex]));
        d.polygons.push_back(polygon);
        i += n * kVertex;
      } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
        const TPoint3D a = from_window(&buffer[i]);
        const TPoint3D b = from_window(&buffer[i + kVertex]);
        // A segment that continues where the last one ended belongs to its strip.
        if (token == GL_LINE_TOKEN && !d.strips.empty() &&
            d.strips.back().back().Distance(a) < kTolerance) {
          d.strips.back().push_back(b);
        } else {
          d.strips.push_back({a, b});
        }
        i += 2 * kVertex;
      } else {
        ADD_FAILURE() << "unexpected feedback token " << token;
        break;
      }
    }
    return d;
  }

  OffscreenGLContext gl{kLeaderSize, kLeaderSize};
  TCAD_Document document;
};

// The built-in triangle: tip, then the base corners a sixth of the arrow size either side.
Points triangle(const TPoint3D& tip, const TPoint3D& base, double asz) {
  const TPoint3D d = (tip - base).Normalize();
  const TPoint3D w = d.Cross(ZAxis3D) * (asz / 6);
  return {tip, base - w, base + w};
}

TEST_F(LeaderDocumentRenderTest, StraightPathAndTriangleByTheArrowSize) {
  struct Row {
    const char* name;
    double length;
    double dimscale;
    Points strip;
    std::vector<Points> polygons;
  };
  const Row rows[] = {
      {"10 apart", 10, 1, {{0, 0, 0}, {10, 0, 0}}, {triangle({0, 0, 0}, {2.5, 0, 0}, 2.5)}},
      {"2 apart: no arrowhead", 2, 1, {{0, 0, 0}, {2, 0, 0}}, {}},
      {"scale 2: arrow size 5",
       20,
       2,
       {{0, 0, 0}, {20, 0, 0}},
       {triangle({0, 0, 0}, {5, 0, 0}, 5)}},
  };
  for (const Row& r : rows) {
    document.New(true);
    document.Globals->GetDimstyle().SetDIMSCALE(r.dimscale);
    Add({{0, 0, 0}, {r.length, 0, 0}});
    const LeaderDrawn d = Draw();
    ASSERT_EQ(d.strips.size(), 1u) << r.name;
    EXPECT_TRUE(same_points(d.strips[0], r.strip)) << r.name;
    ASSERT_EQ(d.polygons.size(), r.polygons.size()) << r.name;
    for (size_t i = 0; i < r.polygons.size(); ++i) {
      EXPECT_TRUE(same_polygon(d.polygons[i], r.polygons[i])) << r.name;
    }
  }
}

TEST_F(LeaderDocumentRenderTest, SplinePathStartsInsetByTheUnscaledArrowSize) {
  for (const double dimscale : {1.0, 2.0}) {
    document.New(true);
    document.Globals->GetDimstyle().SetDIMSCALE(dimscale);
    const double asz = 2.5 * dimscale;
    TLeader_& leader = Add({{0, 0, 0}, {20, 0, 0}});
    leader.SetPathType(1);
    const LeaderDrawn d = Draw();
    ASSERT_EQ(d.strips.size(), 1u) << dimscale;
    const Points& strip = d.strips[0];
    EXPECT_TRUE(same_points({strip.front(), strip.back()}, {{2.5, 0, 0}, {20, 0, 0}})) << dimscale;
    for (const TPoint3D& p : strip) EXPECT_NEAR(p.y, 0, kTolerance) << dimscale;
    // The triangle closes the gap: its base lies where the path starts.
    ASSERT_EQ(d.polygons.size(), 1u) << dimscale;
    EXPECT_TRUE(same_polygon(d.polygons[0], triangle({0, 0, 0}, {2.5, 0, 0}, asz))) << dimscale;
  }
}

TEST_F(LeaderDocumentRenderTest, SplinePathRunsThroughEveryVertex) {
  TLeader_& leader = Add({{0, 0, 0}, {20, 0, 0}, {20, 20, 0}});
  leader.SetPathType(1);
  const LeaderDrawn d = Draw();
  ASSERT_EQ(d.strips.size(), 1u);
  const Points& strip = d.strips[0];
  EXPECT_TRUE(same_points({strip.front(), strip.back()}, {{2.5, 0, 0}, {20, 20, 0}}));
  EXPECT_TRUE(std::any_of(strip.begin(), strip.end(), [](const TPoint3D& p) {
    return p.Distance({20, 0, 0}) < kTolerance;
  }));
  // Chord lengths from the inset start; the last span between the stored vertices.
  EXPECT_EQ(leader.GetKnotValue(), (TDoubleArray{0, 0, 0, 0, 17.5, 37.5, 37.5, 37.5, 37.5}));
  // The curve leaves the start along the first segment and arrives along the last one.
  const TPointList4D& c = leader.GetControlPoints();
  ASSERT_EQ(c.size(), 5u);
  EXPECT_TRUE(same_points(
      {{c[0].x, c[0].y, 0}, {c[1].x, c[1].y, 0}, {c[3].x, c[3].y, 0}, {c[4].x, c[4].y, 0}},
      {{2.5, 0, 0}, {2.5 + 17.5 / 3, 0, 0}, {20, 20 - 20.0 / 3, 0}, {20, 20, 0}}));
}

TEST_F(LeaderDocumentRenderTest, SplinePathRunsOnIntoTheHookLine) {
  TLeader_& leader = Add({{0, 0, 0}, {20, 0, 0}, {20, 20, 0}});
  leader.SetPathType(1);
  leader.SetHasHookLine(1);
  leader.SetXDir({1, 0, 0});
  leader.SetAnnowidth(4);
  const LeaderDrawn d = Draw();
  ASSERT_EQ(d.strips.size(), 1u);
  const Points& strip = d.strips[0];
  ASSERT_GE(strip.size(), 3u);
  EXPECT_TRUE(same_points({strip[strip.size() - 2], strip.back()}, {{20, 20, 0}, {24.625, 20, 0}}));
  // No turn back at the last vertex: the curve already heads along the hook.
  const TPoint3D arriving = (strip[strip.size() - 2] - strip[strip.size() - 3]).Normalize();
  EXPECT_GT(arriving.x, 0.99);
}

TEST_F(LeaderDocumentRenderTest, HookLineFollowsTheAnnotationDirection) {
  // Annotation width 4 and the gap 0.625 make the hook reach 4.625 beyond the last vertex.
  struct Row {
    const char* name;
    double degrees;
    uint8_t on_x_dir;
    Points strip;  // after the first vertex, relative to the last vertex
  };
  const Row rows[] = {
      {"10 degrees: straight into the hook", 10, 1, {{0, 0, 0}, {4.625, 0, 0}}},
      {"30 degrees: pulled back first", 30, 1, {{-2.5, 0, 0}, {4.625, 0, 0}}},
      {"10 degrees, reversed", 10, 0, {{0, 0, 0}, {-4.625, 0, 0}}},
      {"30 degrees, reversed", 30, 0, {{2.5, 0, 0}, {-4.625, 0, 0}}},
  };
  for (const Row& r : rows) {
    document.New(true);
    const TPoint3D last = polar(20, r.degrees);
    TLeader_& leader = Add({{0, 0, 0}, last});
    leader.SetHasHookLine(1);
    leader.SetAnnotationHandle("A1");
    leader.SetAnnowidth(4);
    leader.SetXDir({1, 0, 0});
    leader.SetHooklineOnXDir(r.on_x_dir);
    const LeaderDrawn d = Draw();
    ASSERT_EQ(d.strips.size(), 1u) << r.name;
    Points expected{{0, 0, 0}};
    for (const TPoint3D& p : r.strip) expected.push_back(last + p);
    EXPECT_TRUE(same_points(d.strips[0], expected)) << r.name;
    // The arrowhead points back along the first drawn segment.
    ASSERT_EQ(d.polygons.size(), 1u) << r.name;
    EXPECT_TRUE(
        same_polygon(d.polygons[0], triangle({0, 0, 0}, expected[1].Normalize() * 2.5, 2.5)))
        << r.name;
  }
}

TEST_F(LeaderDocumentRenderTest, ArrowheadBlockNamesDecideTheInset) {
  struct Row {
    const char* name;
    TPoint3D path_start;
  };
  const Row rows[] = {{"_NONE", {0, 0, 0}}, {"_Dot", {2.5, 0, 0}}};
  for (const Row& r : rows) {
    document.New(true);
    const std::string style = ArrowStyle(r.name);
    TLeader_& leader = Add({{0, 0, 0}, {10, 0, 0}});
    leader.SetDimstyleObjHandle(style);
    const LeaderDrawn d = Draw();
    ASSERT_EQ(d.strips.size(), 2u) << r.name;
    EXPECT_TRUE(same_points(d.strips[0], {r.path_start, {10, 0, 0}})) << r.name;
    // The block, scaled by the arrow size and turned along the first segment, at the tip.
    EXPECT_TRUE(same_points(d.strips[1], {{0, 0, 0}, {2.5, 0, 0}})) << r.name;
    EXPECT_TRUE(d.polygons.empty()) << r.name;
  }
}

TEST_F(LeaderDocumentRenderTest, ArrowheadBlockTurnsWithTheFirstSegment) {
  const std::string style = ArrowStyle("_Dot");
  TLeader_& leader = Add({{0, 0, 0}, {0, 10, 0}});
  leader.SetDimstyleObjHandle(style);
  const LeaderDrawn d = Draw();
  ASSERT_EQ(d.strips.size(), 2u);
  EXPECT_TRUE(same_points(d.strips[1], {{0, 0, 0}, {0, 2.5, 0}}));
}

TEST_F(LeaderDocumentRenderTest, ArrowheadBlockTakesTheLeadersColour) {
  const std::string style = ArrowStyle("_Dot");
  TLeader_& leader = Add({{0, 0, 0}, {10, 0, 0}});
  leader.SetDimstyleObjHandle(style);
  document.Layers->GetLayer_ByID(leader.GetLayerID())->SetColIndex(5);
  const TCAD_EntityList& block = *document.Blockliste->GetBlockByHandle("A0")->GetEntityList();
  struct Row {
    const char* name;
    int16_t colour;
    int32_t layer;
    int32_t expected;
  };
  const int32_t layer = leader.GetLayerID();
  // A layer the table lacks gives the standard colour 7.
  const Row rows[] = {
      {"own colour", 3, layer, 3}, {"by layer", 256, layer, 5}, {"missing layer", 256, 999, 7}};
  for (const Row& r : rows) {
    leader.SetColIndex(r.colour);
    leader.SetLayerID(r.layer);
    TRenderContextInfo rci;
    leader.BuildList(rci, {});
    EXPECT_EQ(block.GetBlockColInx(), r.expected) << r.name;
  }
}

TEST_F(LeaderDocumentRenderTest, FewerThanTwoVerticesDrawNothing) {
  for (const Points& vertices : {Points{}, Points{{5, 5, 0}}}) {
    document.New(true);
    TLeader_& leader = Add(vertices);
    leader.SetPathType(1);
    leader.SetHasHookLine(1);
    const LeaderDrawn d = Draw();
    EXPECT_TRUE(d.strips.empty()) << vertices.size();
    EXPECT_TRUE(d.polygons.empty()) << vertices.size();
  }
}

}  // namespace
}  // namespace cad
