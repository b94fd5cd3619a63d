// The plane drawn into an off-screen OpenGL context (OSMesa): the texture coordinates GL
// receives, depth writes held back while asked, and the drawing marked changed once between
// two compilations.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "cad/entities/entity_list.h"
#include "cad/entities/surfaces/plane.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/osmesa_test_context.h"

namespace cad {
namespace {

using test_support::FakeDocument;

// A plane that counts its change notifications.
class CountingPlane : public TPlane_ {
 public:
  explicit CountingPlane(TCAD_EntityList& list)
      : TPlane_(1, 1, true, ZAxis3D, 0, 0, ZeroPoint3D, 0, 0, 0, &list, entity_kind::kPlane, "") {}
  void NotifyChange(TObject* Sender) override {
    ++changes;
    TPlane_::NotifyChange(Sender);
  }
  int changes = 0;
};

class PlaneRenderTest : public test_support::OSMesaOrthoTest<32, 16> {
 protected:
  // Window x and texture s of every vertex of the filled polygons BuildList draws.
  std::vector<std::pair<float, float>> XAndS(TPlane_& p) {
    std::vector<GLfloat> buffer(1 << 14);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    TRenderContextInfo rci;
    p.BuildList(rci, {});
    const GLint size = glRenderMode(GL_RENDER);
    EXPECT_GT(size, 0);
    std::vector<std::pair<float, float>> found;
    constexpr int kVertex = 3 + 4 + 4;  // position, colour, texture
    for (GLint i = 0; i < size;) {
      EXPECT_EQ(static_cast<GLint>(buffer[i++]), GL_POLYGON_TOKEN);
      const auto n = static_cast<GLint>(buffer[i++]);
      for (GLint v = 0; v < n; ++v, i += kVertex) found.emplace_back(buffer[i], buffer[i + 7]);
    }
    return found;
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

TEST_F(PlaneRenderTest, GLReceivesTheTextureSpanAcrossThePlane) {
  for (const bool single : {true, false}) {
    TPlane_* p = list.AddPlane(1, 1, 0, ZAxis3D, 0, 0, {});
    p->SetWidth(16);
    p->SetHeight(16);
    p->SetStyle(single ? TPlaneStyles{psSingleQuad, psTileTexture} : TPlaneStyles{psTileTexture});
    p->SetXTiles(3);
    p->SetXOffset(0.2f);
    // Left edge (window x 8) at s 0.2, right edge (x 24) at s 0.5.
    for (const auto& [x, s] : XAndS(*p)) {
      if (x < 9) {
        EXPECT_NEAR(s, 0.2f, 1e-5) << single;
      }
      if (x > 23) {
        EXPECT_NEAR(s, 0.5f, 1e-5) << single;
      }
    }
  }
}

TEST_F(PlaneRenderTest, NoZWriteKeepsTheDepthBuffer) {
  glEnable(GL_DEPTH_TEST);
  glClearDepth(1);
  glClear(GL_DEPTH_BUFFER_BIT);
  TPlane_* p = list.AddPlane(1, 1, 0, ZAxis3D, 0, 0, {});
  p->SetWidth(32);
  p->SetHeight(32);
  TRenderContextInfo rci;
  for (const bool no_z_write : {true, false}) {
    p->SetNoZWrite(no_z_write);
    p->BuildList(rci, {});
    GLfloat depth = 0;
    glReadPixels(16, 16, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_EQ(depth == 1, no_z_write) << no_z_write;
    GLboolean mask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_EQ(mask, GL_TRUE) << "depth writes on again";
  }
}

TEST_F(PlaneRenderTest, TwoWritesBeforeTheNextCompilationNotifyOnce) {
  CountingPlane p(list);
  TRenderContextInfo rci;
  ASSERT_NE(p.GetHandle(rci), 0u);
  p.changes = 0;
  p.SetWidth(p.GetWidth());
  EXPECT_EQ(p.changes, 0) << "the value held";
  EXPECT_FALSE(p.GetChanges().Contains(ocStructure));
  p.SetWidth(5);
  p.SetWidth(6);
  EXPECT_EQ(p.changes, 1);
  EXPECT_TRUE(p.GetChanges().Contains(ocStructure));
  p.GetHandle(rci);
  p.SetXScope(2.5f);
  EXPECT_EQ(p.changes, 2);
}

}  // namespace
}  // namespace cad
