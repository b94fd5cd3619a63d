#pragma once
// Turning the view's root object, which carries the rotation of the drawing (the camera never
// turns). The rows 0, 1 and 2 of the object's matrix are its right, up and direction axes;
// turning changes only them, the object's position stays.
//
// The local turns follow the scene's convention for a node: a positive angle turns clockwise
// when looking down the positive axis, so that pitching by 90 degrees stands the drawing's Z
// axis upright on the screen. Absolute turns are right-handed about an axis of the parent.

#include "cad/geometry/cad_types.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/scene_object.h"

namespace cad {

// About the object's own right axis (X), in degrees.
void PitchRoot(TGLQVZBaseRootClass& Root, float Angle);
// About the object's own up axis (Y), in degrees.
void TurnRoot(TGLQVZBaseRootClass& Root, float Angle);
// About the object's own direction axis (Z), in degrees.
void RollRoot(TGLQVZBaseRootClass& Root, float Angle);
// Right-handed about an axis given in parent coordinates, in degrees; a zero axis does nothing.
void RotateRootAbsolute(TGLQVZBaseRootClass& Root, const TPoint3D& Axis, float Angle);
// Sets the up and direction axes; the right axis follows as up x direction.
void SetRootUpAndDirection(TGLQVZBaseRootClass& Root, const TVector4f& Up,
                           const TVector4f& Direction);

}  // namespace cad
