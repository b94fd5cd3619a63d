// A solid hatch drawn through the whole document into an off-screen OpenGL context (EGL): two
// nested full-circle arc paths on the current construction, filled by the hatch style.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <numbers>

#include "cad/document/cad_document.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/surfaces/hatch.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"

namespace cad {
namespace {

using test_support::OffscreenGLContext;
using Rgb = std::array<uint8_t, 3>;

// A full circle of radius r about the origin as one boundary path.
std::unique_ptr<TCAD_EntityList> circle_path(TCAD_Document& document, double r, int32_t flag) {
  auto path = std::make_unique<TCAD_EntityList>(&document, eltHatchlist);
  path->AddArc(1, 1, 0, ZAxis3D, 0, 0, 2 * std::numbers::pi, {}, r);
  path->SetListFlag(flag);
  return path;
}

class HatchDocumentRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
    gl.Clear();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-10, 10, -10, 10, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    document.New(true);
    document.SetCurrentColIndex(1);  // red
  }

  // The hatch of style Flag75 over a ring of radii 4 and 8; only the outer path is external.
  void Draw(uint8_t style) {
    TUniversalCADObject& construction = *document.GetCurrentConstruction();
    construction.PrepareEntityList();
    THatch_* hatch =
        construction.GetEntities()->AddHatch(1, 1, 0, ZAxis3D, "SOLID", 0, {}, /*Solidfill_=*/1);
    hatch->SetFlag75(style);
    TCAD_EntityListArray paths;
    paths.push_back(circle_path(document, 8, kHatchPathExternal));
    paths.push_back(circle_path(document, 4, 0));
    hatch->SetPathListArray(std::move(paths));
    gl.Clear();
    TRenderContextInfo rci;
    document.Render(rci, true, true);
  }

  OffscreenGLContext gl{32, 32};
  TCAD_Document document;
  const Rgb background{0, 0, 0};
};

TEST_F(HatchDocumentRenderTest, StyleZeroFillsTheRingOnly) {
  Draw(0);
  EXPECT_EQ(gl.Pixel(16, 16), background) << "centre";
  EXPECT_NE(gl.Pixel(26, 16), background) << "ring";
  EXPECT_NE(gl.Pixel(16, 6), background) << "ring";
  EXPECT_EQ(gl.Pixel(1, 1), background) << "outside";
}

TEST_F(HatchDocumentRenderTest, StyleTwoFillsTheOuterDisc) {
  Draw(2);
  EXPECT_NE(gl.Pixel(16, 16), background) << "centre";
  EXPECT_NE(gl.Pixel(26, 16), background) << "ring";
  EXPECT_EQ(gl.Pixel(1, 1), background) << "outside";
}

}  // namespace
}  // namespace cad
