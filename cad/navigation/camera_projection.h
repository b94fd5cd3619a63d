#pragma once
// The projection and viewing matrices a view builds from its camera. Matrices are in the GL
// memory order of TGLMatrixf (row-vector convention: p' = p x M), ready for glLoadMatrixf.
//
// Parallel cameras (orthogonal, 2D) show 100 x NearPlaneBias / SceneScale drawing units
// across the longer side of the viewport, the rule the fit-to-window scales are made for;
// nothing in front of the camera is clipped within its depth of view, so a drawing turned
// under the camera stays whole before the camera is fitted again. Perspective cameras follow
// the 35 mm rule: the longer side sees 36 mm of film at FocalLength x SceneScale millimetres.
// A custom camera leaves the projection to its own handler: the identity here.

#include <cstdint>

#include "cad/navigation/gl_camera.h"
#include "cad/render/gl_matrix.h"

namespace cad {

// Projection for a viewport of Width x Height pixels; the identity for an empty viewport.
TGLMatrixf BuildProjectionMatrix(const TGLCamera& Camera, int32_t Width, int32_t Height);
// World into eye coordinates: the camera at its position looking along its direction with
// its up vector; the identity when direction and up do not span a plane.
TGLMatrixf BuildViewMatrix(const TGLCamera& Camera);

}  // namespace cad
