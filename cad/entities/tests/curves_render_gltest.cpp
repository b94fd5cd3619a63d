// Circles, arcs, lightweight circles, discs and the curved arrow drawn into an off-screen
// OpenGL context (OSMesa). Feedback mode hands back every line and triangle the drawing
// produced, so the tests count strips and vertices and measure where they lie.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <set>
#include <vector>

#include "cad/entities/curves/arc.h"
#include "cad/entities/curves/arrow.h"
#include "cad/entities/curves/circle.h"
#include "cad/entities/curves/lwcircle.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/osmesa_test_context.h"

namespace cad {
namespace {

using test_support::FakeDocument;

constexpr int kCurvesSize = 200;
constexpr int kExtent = 100;

// What one drawing produced, back in object units.
struct Drawn {
  std::vector<std::vector<TPoint3D>> strips;  // joined line segments, vertex by vertex
  int up = 0;                                 // triangles facing the viewer
  int down = 0;                               // facing away
  std::vector<TPoint3D> triangle_vertices;
};

class CurvesRenderTest : public test_support::OSMesaOrthoTest<kCurvesSize, kExtent> {
 protected:
  static TPoint3D from_window(const GLfloat* v) {
    const double scale = 2.0 * kExtent / kCurvesSize;
    return {v[0] * scale - kExtent, v[1] * scale - kExtent, kExtent * (1 - 2.0 * v[2])};
  }

  Drawn Draw(TCAD_Entity& e) {
    std::vector<GLfloat> buffer(1 << 20);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    TRenderContextInfo rci;
    e.BuildList(rci, {});
    const GLint size = glRenderMode(GL_RENDER);
    EXPECT_GT(size, -1) << "feedback buffer overflow";
    constexpr int kVertex = 3;
    Drawn d;
    for (GLint i = 0; i < size;) {
      const auto token = static_cast<GLint>(buffer[i++]);
      if (token == GL_POLYGON_TOKEN) {
        const auto n = static_cast<GLint>(buffer[i++]);
        double area = 0;
        for (GLint k = 0; k < n; ++k) {
          const GLfloat* a = &buffer[i + k * kVertex];
          const GLfloat* b = &buffer[i + ((k + 1) % n) * kVertex];
          area += a[0] * b[1] - b[0] * a[1];
          d.triangle_vertices.push_back(from_window(a));
        }
        if (area > 1e-6) ++d.up;
        if (area < -1e-6) ++d.down;
        i += n * kVertex;
      } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
        // A segment that starts where the last one ended continues its strip.
        const TPoint3D a = from_window(&buffer[i]);
        const TPoint3D b = from_window(&buffer[i + kVertex]);
        if (token == GL_LINE_TOKEN && !d.strips.empty() &&
            d.strips.back().back().Distance(a) < 1e-3) {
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

  // Strips of that many vertices.
  static int strips_of(const Drawn& d, size_t vertices) {
    return static_cast<int>(std::count_if(d.strips.begin(), d.strips.end(),
                                          [&](const auto& s) { return s.size() == vertices; }));
  }

  bool Lit(int x, int y) const {
    const GLubyte* p = &pixels_[static_cast<size_t>((y * kCurvesSize + x) * 4)];
    return p[0] + p[1] + p[2] > 0;
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

TEST_F(CurvesRenderTest, CircleOutlineDiscsAndAnnulus) {
  TCircle_* c = list.AddCircle(1, 1, 0, ZAxis3D, 0, 20, ZeroPoint3D, 50);
  Drawn d = Draw(*c);
  ASSERT_EQ(d.strips.size(), 1u);
  EXPECT_EQ(d.strips[0].size(), 33u);

  c->SetOCFlag(TCircle_::kFilledBit);
  d = Draw(*c);
  EXPECT_GT(d.up, 0);
  EXPECT_EQ(d.up, d.down) << "two discs facing opposite ways";

  // A ring of inner radius Angle: the centre shows the background.
  c->SetOCFlag(TCircle_::kFilledBit | TCircle_::kRingBit);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glColor3f(1, 1, 1);
  TRenderContextInfo rci;
  c->BuildList(rci, {});
  glFinish();
  EXPECT_FALSE(Lit(kCurvesSize / 2, kCurvesSize / 2));
  EXPECT_TRUE(Lit(kCurvesSize / 2 + 35, kCurvesSize / 2));
  EXPECT_FALSE(Lit(kCurvesSize / 2 + 60, kCurvesSize / 2));
}

TEST_F(CurvesRenderTest, ThickArcWireFrame) {
  // Seen from the front: object z runs up the picture.
  glRotated(-90, 1, 0, 0);
  TArc_* a = list.AddArc(1, 1, 0, ZAxis3D, 30, 0, std::numbers::pi / 2, ZeroPoint3D, 50);
  a->SetStacks(3);
  const Drawn d = Draw(*a);
  std::set<long> heights;
  for (const auto& strip : d.strips) {
    if (strip.size() != 8) continue;
    std::set<long> own;
    for (const TPoint3D& p : strip) own.insert(std::lround(p.y));
    ASSERT_EQ(own.size(), 1u) << "a ring lies at one height";
    heights.insert(*own.begin());
  }
  EXPECT_EQ(heights, (std::set<long>{0, 10, 20, 30}));
  EXPECT_EQ(strips_of(d, 8), 4);
  EXPECT_EQ(strips_of(d, 2), 8) << "a stroke per outline point";
  EXPECT_EQ(d.strips.size(), 12u);
}

TEST_F(CurvesRenderTest, ArcBandsWithoutRadiusOrSweepDrawSafely) {
  // From the front, where the walls face the viewer.
  glRotated(-90, 1, 0, 0);
  for (TArc_* a : {list.AddArc(1, 1, 0, ZAxis3D, 10, 0, std::numbers::pi, ZeroPoint3D, 0),
                   list.AddArc(1, 1, 0, ZAxis3D, 10, 1, 1, ZeroPoint3D, 20)}) {
    a->SetOCFlag(1);
    const Drawn d = Draw(*a);
    EXPECT_EQ(d.up + d.down, 0) << "no wall without a length";
  }
  TArc_* half = list.AddArc(1, 1, 0, ZAxis3D, 10, 0, std::numbers::pi, ZeroPoint3D, 20);
  half->SetOCFlag(1);
  half->SetStacks(2);
  const Drawn d = Draw(*half);
  // Two bands of 16 quads, each with its back side, of two triangles.
  EXPECT_EQ(static_cast<int>(d.triangle_vertices.size()), 2 * 15 * 2 * 2 * 3);
}

TEST_F(CurvesRenderTest, LightweightCircleRingsAndRisers) {
  TLWCircle_* c = list.AddLWCircle(ZAxis3D, ZeroPoint3D, 50);
  Drawn d = Draw(*c);
  ASSERT_EQ(d.strips.size(), 1u);
  EXPECT_EQ(d.strips[0].size(), 33u);

  c->SetThickness(2);
  c->SetStacks(4);
  d = Draw(*c);
  EXPECT_EQ(strips_of(d, 33), 5);
  EXPECT_EQ(strips_of(d, 2), 33);

  // Drawn flat, though measured thick.
  c->SetThickness(1e-13);
  d = Draw(*c);
  ASSERT_EQ(d.strips.size(), 1u);
  EXPECT_EQ(d.strips[0].size(), 33u);

  // A disc without a hole draws as the filled lightweight circle.
  c->SetThickness(0);
  c->SetOCFlag(TLWCircle_::kFilledBit);
  TDisc_* disc = list.AddDisc(ZAxis3D, ZeroPoint3D, 50, 0);
  disc->SetOCFlag(TLWCircle_::kFilledBit);
  const Drawn filled = Draw(*c);
  const Drawn disc_drawn = Draw(*disc);
  EXPECT_GT(filled.up, 0);
  EXPECT_EQ(filled.up, filled.down);
  EXPECT_EQ(disc_drawn.up, filled.up);
  EXPECT_EQ(disc_drawn.down, filled.down);
  EXPECT_TRUE(disc_drawn.strips.empty());

  // Unfilled, a disc shows both outlines.
  TDisc_* ring = list.AddDisc(ZAxis3D, ZeroPoint3D, 50, 20);
  EXPECT_EQ(strips_of(Draw(*ring), 33), 2);
}

// The texture heights (t) of every vertex a drawing hands back.
std::set<long> texture_heights(TCAD_Entity& e, double scale) {
  std::vector<GLfloat> buffer(1 << 20);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
  glRenderMode(GL_FEEDBACK);
  TRenderContextInfo rci;
  e.BuildList(rci, {});
  const GLint size = glRenderMode(GL_RENDER);
  EXPECT_GT(size, -1) << "feedback buffer overflow";
  constexpr int kVertex = 3 + 4 + 4;  // window position, colour, texture
  std::set<long> heights;
  for (GLint i = 0; i < size;) {
    const auto token = static_cast<GLint>(buffer[i++]);
    if (token != GL_POLYGON_TOKEN) {
      ADD_FAILURE() << "unexpected feedback token " << token;
      break;
    }
    const auto n = static_cast<GLint>(buffer[i++]);
    for (GLint k = 0; k < n; ++k) heights.insert(std::lround(buffer[i + k * kVertex + 8] * scale));
    i += n * kVertex;
  }
  return heights;
}

TEST_F(CurvesRenderTest, TexturedWallsCoverOneCircumferenceOfTheirOwnRadius) {
  // Seen at a slant, so that no wall is edge-on.
  glRotated(-60, 1, 0, 0);
  // Walls 4 high in two bands: one texture unit up the outer wall (radius 10) is its
  // circumference, up the disc's inner wall (radius 5) the inner circumference.
  const double outer_band = 2 / (2 * std::numbers::pi * 10);
  const double inner_band = 2 / (2 * std::numbers::pi * 5);
  const double scale = 1e4;
  auto units = [&](std::initializer_list<double> ts) {
    std::set<long> r;
    for (double t : ts) r.insert(std::lround(t * scale));
    return r;
  };
  TLWCircle_* c = list.AddLWCircle(ZAxis3D, ZeroPoint3D, 10);
  TDisc_* d = list.AddDisc(ZAxis3D, ZeroPoint3D, 10, 5);
  for (TLWCircle_* e : {c, static_cast<TLWCircle_*>(d)}) {
    e->SetThickness(4);
    e->SetStacks(2);
    e->SetOCFlag(TLWCircle_::kFilledBit);
    e->SetPrivateBrush("Steel");
  }
  EXPECT_EQ(texture_heights(*c, scale), units({0, outer_band, 2 * outer_band}));
  EXPECT_EQ(texture_heights(*d, scale),
            units({0, outer_band, 2 * outer_band, inner_band, 2 * inner_band}));
}

TEST_F(CurvesRenderTest, CurvedArrowTubeAndTip) {
  // Shaft factor 2 and tip factor 5: a tube of radius 4 and a tip base of radius 10.
  TRoundArrow_* a = list.AddRoundArrow(1, 1, 0, ZAxis3D, 32, 0, 90, 15, 2, 5, 6, ZeroPoint3D);
  const Drawn d = Draw(*a);
  ASSERT_FALSE(d.triangle_vertices.empty());
  std::set<long> tube, around_end;
  double apex_x = 0;
  for (const TPoint3D& v : d.triangle_vertices) {
    const double from_arc = std::hypot(std::hypot(v.x, v.y) - 15, v.z);
    if (v.x > 0.01) tube.insert(std::lround(from_arc * 100));
    if (std::abs(v.x) <= 0.01) around_end.insert(std::lround(std::hypot(v.y - 15, v.z) * 100));
    apex_x = std::min(apex_x, v.x);
  }
  EXPECT_EQ(tube, (std::set<long>{0, 400})) << "start cap centre and tube";
  EXPECT_EQ(around_end, (std::set<long>{0, 400, 1000})) << "end cap, tube end, tip base";
  EXPECT_NEAR(apex_x, -6, 1e-3) << "the tip points along the arc";

  // Before its first change notification an arrow draws nothing.
  document.preset_handle = "B7";
  TRoundArrow_* fresh = list.AddRoundArrow(1, 1, 0, ZAxis3D, 32, 0, 90, 15, 2, 5, 6, ZeroPoint3D);
  EXPECT_TRUE(Draw(*fresh).triangle_vertices.empty());
}

}  // namespace
}  // namespace cad
