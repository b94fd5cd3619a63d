// The hatch drawn into an off-screen OpenGL context (OSMesa), read back through feedback mode:
// the solid fill of a thick hatch at both heights, and a fill the tessellator refuses.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "cad/entities/entity_list.h"
#include "cad/entities/surfaces/hatch.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/osmesa_test_context.h"

namespace cad {
namespace {

using test_support::FakeDocument;

class HatchRenderTest : public test_support::OSMesaOrthoTest<64, 100> {
 protected:
  THatch_* SolidSquare(double size, double thickness) {
    auto path = std::make_unique<TCAD_EntityList>(&document, eltHatchlist);
    const TPoint3D c[4] = {{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}};
    for (int i = 0; i < 4; ++i) path->AddLine(1, 1, 0, ZAxis3D, 0, c[i], c[(i + 1) % 4]);
    THatch_* h = list.AddHatch(1, 1, 0, ZAxis3D, "SOLID", 0, {}, 1);
    TCAD_EntityListArray paths;
    paths.push_back(std::move(path));
    h->SetPathListArray(std::move(paths));
    h->SetThickness(thickness);
    return h;
  }

  // Filled triangles by window depth (in thousandths), as BuildList draws them.
  std::map<long, int> TrianglesByDepth(THatch_& h) {
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    TRenderContextInfo rci;
    h.BuildList(rci, {});
    const GLint size = glRenderMode(GL_RENDER);
    EXPECT_GT(size, -1) << "feedback buffer overflow";
    std::map<long, int> depths;
    for (GLint i = 0; i < size;) {
      const auto token = static_cast<GLint>(buffer[i++]);
      if (token == GL_POLYGON_TOKEN) {
        const auto n = static_cast<GLint>(buffer[i++]);
        ++depths[std::lround(buffer[i + 2] * 1000)];
        i += 3 * n;
      } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
        i += 6;  // the boundary lines and their walls
      } else {
        ADD_FAILURE() << "unexpected feedback token " << token;
        break;
      }
    }
    return depths;
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

TEST_F(HatchRenderTest, AThickSolidHatchFillsAtBothHeights) {
  // Each height gets the whole fill, both faces.
  const std::map<long, int> flat = TrianglesByDepth(*SolidSquare(50, 0));
  ASSERT_EQ(flat.size(), 1u);
  EXPECT_GE(flat.begin()->second, 4);
  const std::map<long, int> thick = TrianglesByDepth(*SolidSquare(50, 5));
  ASSERT_EQ(thick.size(), 2u);
  EXPECT_EQ(thick.begin()->second, flat.begin()->second);
  EXPECT_EQ(thick.rbegin()->second, flat.begin()->second);
}

TEST_F(HatchRenderTest, ARefusedOutlineRaisesAfterTheTessellatorIsDone) {
  // Beyond the tessellator's largest coordinate.
  THatch_* h = SolidSquare(1e200, 0);
  TRenderContextInfo rci;
  // Compiled only: such coordinates are not for the rasteriser.
  const GLuint compiled = glGenLists(1);
  glNewList(compiled, GL_COMPILE);
  EXPECT_THROW(h->BuildList(rci, {}), EHatchTessellationError);
  glEndList();
  glDeleteLists(compiled, 1);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "matrix stack and begin/end kept";
}

}  // namespace
}  // namespace cad
