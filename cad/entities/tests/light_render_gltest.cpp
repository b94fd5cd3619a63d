// What a light entity's light source sets in an off-screen OpenGL context (OSMesa) when the
// scene passes it to a GL light unit, and that the entity itself draws nothing.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "cad/entities/entity_list.h"
#include "cad/entities/scene/light.h"
#include "cad/entities/tests/light_test_support.h"
#include "cad/entities/tests/osmesa_test_context.h"

namespace cad {
namespace {

using test_support::SceneDocument;

constexpr float kEps = 1e-5F;

// The array starts at -9 because glGetLightfv writes only as many values as the parameter has:
// four for colours and the position, three for the spot direction, one for the scalars. The rest
// keep -9.
std::array<GLfloat, 4> light_value(GLenum name) {
  std::array<GLfloat, 4> v{-9, -9, -9, -9};
  glGetLightfv(GL_LIGHT0, name, v.data());
  return v;
}

// Only the first count values are compared; the zeros that fill up the expected arrays are never
// looked at.
void ExpectNear(const std::array<GLfloat, 4>& actual, const std::array<float, 4>& expected,
                int count, const char* what) {
  for (int i = 0; i < count; ++i) EXPECT_NEAR(actual[i], expected[i], kEps) << what << " " << i;
}

class LightRenderTest : public test_support::OSMesaOrthoTest<16, 100> {
 protected:
  // The three colours are specular, diffuse and ambient in that order, with red in the low byte:
  // red, blue and green. As they all differ, two that were swapped on the way to GL would show.
  TLight_* AddLight(TLightStyle style, bool shining = true, uint8_t visibility = 0) {
    return list.AddLight(1, 1, visibility, {10, 20, 30}, shining, 0.5F, 0.25F, 45, 8, 2, 0x0000FF,
                         0xFF0000, 0x00FF00, style, {0, 0, -1});
  }
  // What the view does for its first light each frame.
  void Apply(const TLight_& light) { ApplyGLLight(GL_LIGHT0, light.GetLightSource()); }

  SceneDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

TEST_F(LightRenderTest, ASpotLightSetsEveryValue) {
  Apply(*AddLight(lsSpot));
  // Checked before reading back, since GL ignores a call with an invalid value and only records an
  // error.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  // The identity model-view matrix: the position is taken as it is.
  ExpectNear(light_value(GL_POSITION), {10, 20, 30, 1}, 4, "position");
  ExpectNear(light_value(GL_SPECULAR), {1, 0, 0, 1}, 4, "specular");
  ExpectNear(light_value(GL_DIFFUSE), {0, 0, 1, 1}, 4, "diffuse");
  ExpectNear(light_value(GL_AMBIENT), {0, 1, 0, 1}, 4, "ambient");
  ExpectNear(light_value(GL_SPOT_DIRECTION), {0, 0, -1, 0}, 3, "spot direction");
  ExpectNear(light_value(GL_SPOT_CUTOFF), {45, 0, 0, 0}, 1, "cut-off");
  ExpectNear(light_value(GL_SPOT_EXPONENT), {8, 0, 0, 0}, 1, "exponent");
  ExpectNear(light_value(GL_CONSTANT_ATTENUATION), {2, 0, 0, 0}, 1, "constant");
  ExpectNear(light_value(GL_LINEAR_ATTENUATION), {0.5F, 0, 0, 0}, 1, "linear");
  ExpectNear(light_value(GL_QUADRATIC_ATTENUATION), {0.25F, 0, 0, 0}, 1, "quadratic");
}

// For a parallel light the position has w = 0, which GL takes as a direction towards the light, so
// {0, 0, -1} arrives as {0, 0, 1, 0}. A cut-off of 180 means no cone. Switching a light off or
// hiding it only disables the unit; position and cut-off are still passed on.
TEST_F(LightRenderTest, StyleShiningAndVisibilityShapeTheGLLight) {
  struct Row {
    const char* name;
    TLightStyle style;
    bool shining;
    uint8_t visibility;
    bool enabled;
    std::array<float, 4> position;
    float cut_off;
  };
  const Row rows[] = {
      {"spot", lsSpot, true, 0, true, {10, 20, 30, 1}, 45},
      {"omni spreads all around", lsOmni, true, 0, true, {10, 20, 30, 1}, 180},
      {"parallel shines along the direction", lsParallel, true, 0, true, {0, 0, 1, 0}, 180},
      {"switched off stays dark", lsSpot, false, 0, false, {10, 20, 30, 1}, 45},
      {"invisible is hidden", lsSpot, true, 1, false, {10, 20, 30, 1}, 45},
  };
  for (const Row& r : rows) {
    // The previous row's light goes first. GL light 0 keeps its state between rows, so each Apply
    // has to overwrite it, including the enabled flag.
    list.Clear();
    Apply(*AddLight(r.style, r.shining, r.visibility));
    EXPECT_EQ(glIsEnabled(GL_LIGHT0) == GL_TRUE, r.enabled) << r.name;
    ExpectNear(light_value(GL_POSITION), r.position, 4, r.name);
    ExpectNear(light_value(GL_SPOT_CUTOFF), {r.cut_off, 0, 0, 0}, 1, r.name);
  }
}

TEST_F(LightRenderTest, ASettingChangedReachesTheNextFrame) {
  TLight_* light = AddLight(lsSpot);
  Apply(*light);
  light->SetP1({-5, 0, 1});
  light->SetShining(false);
  // Setters do not touch GL themselves; the new values arrive with the next Apply.
  Apply(*light);
  ExpectNear(light_value(GL_POSITION), {-5, 0, 1, 1}, 4, "moved");
  EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
}

TEST_F(LightRenderTest, TheEntityDrawsNothing) {
  TLight_* light = AddLight(lsSpot);
  std::vector<GLfloat> buffer(256);
  // GL requires the feedback buffer to be set before feedback mode is entered. Leaving the mode
  // returns how many values were written: 0 means that no primitive was drawn, and an overflow
  // would give -1 and fail as well.
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  TRenderContextInfo rci;
  light->BuildList(rci, {});
  EXPECT_EQ(glRenderMode(GL_RENDER), 0);
}

}  // namespace
}  // namespace cad
