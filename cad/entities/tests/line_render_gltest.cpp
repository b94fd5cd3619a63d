// Lines, rays and construction lines drawn into an off-screen OpenGL context (OSMesa); OpenGL's
// feedback mode hands back the line segments the drawing produced.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "cad/entities/curves/line.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/osmesa_test_context.h"

namespace cad {
namespace {

using test_support::FakeDocument;

constexpr int kLineSize = 64;

// One segment: x, y, z of both ends in window coordinates.
using Segment = std::array<float, 6>;

// One window pixel per unit from -32 to 32 in x and y; z in window coordinates is
// (1 - z / 32) / 2 for z between -32 and 32.
class LineRenderTest : public test_support::OSMesaOrthoTest<kLineSize, 32> {
 protected:
  // The segments in drawing coordinates again.
  std::vector<Segment> Draw(TLine_& line) {
    std::vector<GLfloat> buffer(1 << 12);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    TRenderContextInfo rci;
    line.BuildList(rci, {});
    const GLint size = glRenderMode(GL_RENDER);
    EXPECT_GT(size, -1) << "feedback buffer overflow";
    auto back = [](const GLfloat* v, int k) { return k == 2 ? (1 - 2 * v[k]) * 32 : v[k] - 32; };
    std::vector<Segment> segments;
    for (GLint i = 0; i < size;) {
      const auto token = static_cast<GLint>(buffer[i++]);
      if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
        Segment s{};
        for (int k = 0; k < 6; ++k) s[k] = back(&buffer[i + (k / 3) * 3], k % 3);
        segments.push_back(s);
        i += 6;
      } else {
        ADD_FAILURE() << "unexpected feedback token " << token;
        break;
      }
    }
    return segments;
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

void ExpectSegments(const std::vector<Segment>& actual, const std::vector<Segment>& expected,
                    const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (size_t i = 0; i < actual.size(); ++i) {
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(actual[i][k], expected[i][k], 1e-3) << what << i;
  }
}

TEST_F(LineRenderTest, ThinAndThickLines) {
  TLine_* thin = list.AddLine(1, 1, 0, ZAxis3D, 0, {0, 0, 0}, {10, 0, 0});
  ExpectSegments(Draw(*thin), {{0, 0, 0, 10, 0, 0}}, "thin");
  // The closed outline of the wall: up the far end, back along the top, down to the start.
  TLine_* thick = list.AddLine(1, 1, 0, ZAxis3D, 2, {0, 0, 0}, {10, 0, 0});
  ExpectSegments(
      Draw(*thick),
      {{0, 0, 0, 10, 0, 0}, {10, 0, 0, 10, 0, 2}, {10, 0, 2, 0, 0, 2}, {0, 0, 2, 0, 0, 0}},
      "thick");
}

TEST_F(LineRenderTest, RaysAndConstructionLinesDrawTheirLength) {
  TRay_* ray = list.AddRay(1, 1, 0, ZAxis3D, 0, {1, 2, 0}, {0, 3, 0});
  Draw(*ray);
  // Until its owner sets a length, a ray is a point.
  EXPECT_EQ(ray->GetCalculatedP2(), (TPoint3D{1, 2, 0}));
  ray->SetLength(20);
  ExpectSegments(Draw(*ray), {{1, 2, 0, 1, 22, 0}}, "ray");
  EXPECT_EQ(ray->GetCalculatedP2(), (TPoint3D{1, 22, 0}));

  TXLine_* xline = list.AddXLine(1, 1, 0, ZAxis3D, 0, {1, 2, 0}, {4, 0, 0});
  xline->SetLength(20);
  ExpectSegments(Draw(*xline), {{-9, 2, 0, 11, 2, 0}}, "construction line");
  EXPECT_EQ(xline->GetCalculatedP1(), (TPoint3D{-9, 2, 0}));
  EXPECT_EQ(xline->GetCalculatedP2(), (TPoint3D{11, 2, 0}));
}

}  // namespace
}  // namespace cad
