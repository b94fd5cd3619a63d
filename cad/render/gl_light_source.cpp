// Passing a scene light source to a GL light unit.

#include <GL/gl.h>

#include "cad/render/scene_object.h"

namespace cad {

void ApplyGLLight(uint32_t id, const TGLLightSource& light) {
  const auto unit = static_cast<GLenum>(id);
  glLightfv(unit, GL_AMBIENT, light.Ambient.data());
  glLightfv(unit, GL_DIFFUSE, light.Diffuse.data());
  glLightfv(unit, GL_SPECULAR, light.Specular.data());
  if (light.LightStyle == lsParallel) {
    // A light from infinitely far: GL takes the direction towards the light, w = 0.
    const TVector4f towards{-light.SpotDirection[0], -light.SpotDirection[1],
                            -light.SpotDirection[2], 0};
    glLightfv(unit, GL_POSITION, towards.data());
  } else {
    glLightfv(unit, GL_POSITION, light.Position.data());
  }
  glLightf(unit, GL_CONSTANT_ATTENUATION, light.ConstAttenuation);
  glLightf(unit, GL_LINEAR_ATTENUATION, light.LinearAttenuation);
  glLightf(unit, GL_QUADRATIC_ATTENUATION, light.QuadraticAttenuation);
  // Only a spot light narrows to a cone; GL knows no other cut-off than 0-90 or 180.
  const bool cone = light.LightStyle == lsSpot && light.SpotCutOff >= 0 && light.SpotCutOff <= 90;
  glLightf(unit, GL_SPOT_CUTOFF, cone ? light.SpotCutOff : 180.0F);
  glLightfv(unit, GL_SPOT_DIRECTION, light.SpotDirection.data());
  glLightf(unit, GL_SPOT_EXPONENT, light.SpotExponent);
  if (light.Shining && light.Visible) {
    glEnable(unit);
  } else {
    glDisable(unit);
  }
}

}  // namespace cad
