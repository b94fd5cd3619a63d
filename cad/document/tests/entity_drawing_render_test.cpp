// What entities put into an off-screen OpenGL context (EGL): the colour of a selected and of a
// plain construction's entity drawn through the whole document, the line width in effect
// while it draws, and the vertices of the thickness walls (through OpenGL's feedback mode).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/geometry/angle_utils.h"
#include "cad/geometry/matrix4.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"

namespace cad {
namespace {

using test_support::FakeDocument;
using test_support::OffscreenGLContext;
using test_support::RecordingEntity;
using Rgb = std::array<uint8_t, 3>;

// A square over the whole picture, facing the viewer; notes the line width it is drawn with.
class SquareEntity : public RecordingEntity {
 public:
  using RecordingEntity::RecordingEntity;
  void BuildList(TRenderContextInfo&, const TParentDrawStates&) override {
    glGetFloatv(GL_LINE_WIDTH, &line_width);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glVertex3f(-1, -1, 0);
    glVertex3f(1, -1, 0);
    glVertex3f(1, 1, 0);
    glVertex3f(-1, 1, 0);
    glEnd();
  }
  GLfloat line_width = 0;
};

class EntityDrawingRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
    gl.Clear();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
  }

  OffscreenGLContext gl{16, 16};
};

TEST_F(EntityDrawingRenderTest, SelectedConstructionsDrawUnlitInTheSelectionColour) {
  // One white light from the viewer, no ambient light: a lit surface shows the light's
  // diffuse share, an unlit one only its emission.
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  const GLfloat none[4] = {0, 0, 0, 1};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);

  TCAD_Document document;
  document.New(true);
  TUniversalCADObject* construction = document.GetCurrentConstruction();
  TCAD_EntityList& list = *construction->GetEntities();
  auto* square = new SquareEntity(list, "square");
  list.AddEntity(square);
  square->SetColIndex(256);  // layer "0": colour 7, black

  document.Fang->SelectedConstr->NewItem(construction->GetID());
  TRenderContextInfo rci;
  document.Render(rci, true, true);
  EXPECT_EQ(gl.Pixel(8, 8), (Rgb{255, 0, 0}));
  EXPECT_EQ(square->line_width, 1);  // the grey style draws no wider

  // Bold style: the layer colour, lit, one pixel wider.
  document.Fang->SetFangStyle(fsFangBold);
  gl.Clear();
  document.Render(rci, true, true);
  EXPECT_EQ(gl.Pixel(8, 8), (Rgb{204, 204, 204}));  // black emission + 0.8 diffuse
  EXPECT_EQ(square->line_width, 2);

  // Nothing selected, grey style, a chosen entity: lit layer colour, one wider.
  document.Fang->SelectedConstr->Clear();
  document.Fang->SetFangStyle(fsRedAndGrey);
  square->SetChoosed(true);
  gl.Clear();
  document.Render(rci, true, true);
  EXPECT_EQ(gl.Pixel(8, 8), (Rgb{204, 204, 204}));
  EXPECT_EQ(square->line_width, 2);
}

// ---- thickness walls ----

struct EntityFeedback {
  int triangles = 0;
  std::set<long> heights;  // window y of the corners, in hundredths of a pixel
};

class ThicknessWallTest : public EntityDrawingRenderTest {
 protected:
  void SetUp() override {
    EntityDrawingRenderTest::SetUp();
    if (IsSkipped()) return;
    glMatrixMode(GL_PROJECTION);
    glOrtho(-10, 10, -10, 10, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    // Seen from the front: object z runs up the picture.
    glRotated(-90, 1, 0, 0);
  }

  template <typename Draw>
  EntityFeedback Record(Draw draw) {
    std::vector<GLfloat> buffer(4096);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint size = glRenderMode(GL_RENDER);
    EntityFeedback f;
    for (GLint i = 0; i < size;) {
      const auto token = static_cast<GLint>(buffer[i++]);
      if (token != GL_POLYGON_TOKEN) {
        ADD_FAILURE() << "unexpected feedback token " << token;
        break;
      }
      const auto n = static_cast<GLint>(buffer[i++]);
      ++f.triangles;
      for (GLint k = 0; k < n; ++k, i += 3) f.heights.insert(std::lround(buffer[i + 1] * 100));
    }
    return f;
  }
  // Window y of object height z in the 16 pixel picture.
  static long Height(double z) { return std::lround((z + 10) / 20 * 16 * 100); }
  static TPoint3D CurrentNormal() {
    GLfloat n[4] = {};
    glGetFloatv(GL_CURRENT_NORMAL, n);
    return {n[0], n[1], n[2]};
  }

  FakeDocument doc;
  TCAD_EntityList list{&doc, eltStandard};
  RecordingEntity wall{list, "wall"};
};

TEST_F(ThicknessWallTest, StripRisesInBandsToTheThickness) {
  wall.SetThickness(6);
  wall.SetStacks(3);
  const EntityFeedback f = Record([&] { wall.RenderThicknessStrip({0, 0, 0}, {4, 0, 0}, false); });
  EXPECT_EQ(f.triangles, 6);  // 8 vertices in one strip
  EXPECT_EQ(f.heights, (std::set<long>{Height(0), Height(2), Height(4), Height(6)}));
}

TEST_F(ThicknessWallTest, QuadWithAndWithoutBackSide) {
  struct Row {
    const char* name;
    TPoint3D p1, p2;
    double thickness;
    bool back;
    int triangles;
    std::set<long> heights;
    TPoint3D last_normal;
  };
  const Row rows[] = {
      {"front only", {0, 0, 1}, {4, 0, 1}, 6, false, 2, {Height(1), Height(7)}, {0, -1, 0}},
      {"with back side", {0, 0, 1}, {4, 0, 1}, 6, true, 4, {Height(1), Height(7)}, {0, 1, 0}},
      {"downwards", {0, 0, 1}, {4, 0, 1}, -6, false, 2, {Height(-5), Height(1)}, {0, -1, 0}},
      {"no length", {2, 0, 1}, {2, 0, 1}, 6, true, 0, {}, {9, 9, 9}},
      {"no thickness", {0, 0, 1}, {4, 0, 1}, 0, true, 0, {}, {9, 9, 9}},
      {"upright segment", {0, 0, 0}, {0, 0, 3}, 6, true, 0, {}, {9, 9, 9}},
  };
  for (const Row& r : rows) {
    wall.SetThickness(r.thickness);
    glNormal3f(9, 9, 9);
    const EntityFeedback f = Record([&] { wall.RenderThicknessQuad(r.p1, r.p2, r.back); });
    EXPECT_EQ(f.triangles, r.triangles) << r.name;
    EXPECT_EQ(f.heights, r.heights) << r.name;
    EXPECT_TRUE(IsSamePoint3D(CurrentNormal(), r.last_normal, 1e-6)) << r.name;
  }
}

TEST_F(ThicknessWallTest, BrushedQuadIsTexturedInTheWallPlane) {
  wall.SetThickness(6);
  wall.SetPrivateBrush("Brick");
  doc.fill_mode = 1;
  wall.RenderThicknessQuad({0, 0, 0}, {4, 0, 0}, false);
  TPoint3D ax;
  TPoint3D ay;
  ArbitraryAxes({0, -1, 0}, ax, ay);
  GLdouble s[4] = {};
  GLdouble t[4] = {};
  glGetTexGendv(GL_S, GL_OBJECT_PLANE, s);
  glGetTexGendv(GL_T, GL_OBJECT_PLANE, t);
  EXPECT_TRUE(IsSamePoint3D({s[0], s[1], s[2]}, ax, 1e-9));
  EXPECT_TRUE(IsSamePoint3D({t[0], t[1], t[2]}, ay, 1e-9));
  // Switched off again afterwards.
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_T));
}

}  // namespace
}  // namespace cad
