#pragma once
// TArcball turns mouse drags in a CAD view into a rotation of the drawing: the mouse point is
// mapped onto a unit ball centred in the view, the turn between the ball point where the drag
// began and the current one is a quaternion, and the result is a 4 x 4 rotation matrix that
// the view multiplies into its model matrix. Finished drags accumulate in the matrix.
//
// All arithmetic is single precision. Matrices follow the row-vector convention of the GL
// memory order: m[row][column], a point is the row (x, y, z, 1) multiplied from the left.

#include <cstdint>

#include "cad/render/gl_matrix.h"

namespace objectlist {
class TUniversalObject;
}

namespace cad {

// x, y, z the imaginary part, w the real part. Vectors use the same form with w unused.
struct TQuaternion {
  float x = 0, y = 0, z = 0, w = 0;
};

using TMatrix4f = TGLMatrixf;

struct Point3D {
  int32_t x = 0, y = 0, z = 0;
};

// ---- quaternion and ball helpers ----

// (0, 0, 0, 1).
TQuaternion QuatIdentity();
// The point of the unit ball under v (x, y in -1 .. 1): on the front half when v lies inside
// the unit circle, otherwise on the rim (z = 0) in the direction of v.
TQuaternion MouseOnSphere(const TQuaternion& v);
// (from x to, from . to): for unit vectors the turn by twice their angle about their normal.
TQuaternion QuatFromBallPoints(const TQuaternion& from, const TQuaternion& to);
// The end points of the arc on the ball that shows the turn q.
void QuatToBallPoints(const TQuaternion& q, TQuaternion& arcFrom, TQuaternion& arcTo);
// The Hamilton product qL qR.
TQuaternion QuatMultiply(const TQuaternion& qL, const TQuaternion& qR);
TQuaternion QuatConjugate(const TQuaternion& q);
// The rotation matrix of q for row vectors; q need not be of unit length (it is normalised
// on the way). The zero quaternion gives the identity.
TMatrix4f QuatToMatrix(const TQuaternion& q);
// The unit vector half way between a and b; (0, 0, 0) when they nearly cancel out.
TQuaternion BisectVector(const TQuaternion& a, const TQuaternion& b);
// A x B (row i of the result = row i of A times B).
TMatrix4f Matrix4fMultiply(const TMatrix4f& A, const TMatrix4f& B);
TMatrix4f Matrix4fIdentity();

class TArcball {
 public:
  // The state of Init, with radii 0.
  TArcball();

  // Back to no rotation: both matrices the identity, the mouse points and the quaternions of
  // the drag start and of now the identity. The drag flag, the drag quaternion and the ball
  // points stay. The radius is not used.
  void Init(float radius);

  // Half the viewer's width and height in pixels. A changed value resets the rotation (Init).
  [[nodiscard]] float GetXRadius() const { return FXRadius; }
  void SetXRadius(float Value);
  [[nodiscard]] float GetYRadius() const { return FYRadius; }
  void SetYRadius(float Value);

  // The mouse moved to window pixel (x, y); while dragging the rotation follows. A radius of
  // 0 or less (a viewer without size) maps that coordinate to the centre.
  void MouseMove(int32_t x, int32_t y);
  void BeginDrag();
  // The drag's rotation becomes part of the accumulated one.
  void EndDrag();
  // Recomputes the ball points, the drag quaternion (while dragging) and the matrix.
  void Update();

  // Turns an integer point by the current rotation, rounding each coordinate half to even.
  void PointRotateArcball(Point3D& lPoint3D) const;

  // Draws the ball's circle and the arc of the running drag over the picture; nothing when
  // no drag runs. Expects depth test and lighting off; leaves both matrix stacks as found.
  void Render() const;

  // Writes the 40 values of the state (mouse points, drag and start quaternions, arc points,
  // accumulated matrix) as single-precision short properties 1000 .. 1039. Nothing for null.
  void SaveToUniObject(objectlist::TUniversalObject* aobject) const;
  // Takes the state back from an object written by SaveToUniObject and recomputes the
  // derived values; the drag flag ends false. An object that does not hold all 40 values as
  // finite single-precision numbers is ignored like null (answer false), so an unrelated or
  // damaged object never collapses the view; the derived values are recomputed in any case.
  bool LoadFromUniobject(const objectlist::TUniversalObject* aobject);

  // The current rotation: the accumulated one times the running drag's.
  [[nodiscard]] const TMatrix4f& GetMatrix() const { return FmNow; }
  [[nodiscard]] bool GetDragging() const { return FDragging; }

  // Read-only views of the drag state, for drawing and checking it.
  [[nodiscard]] const TMatrix4f& GetMatrixDown() const { return FmDown; }
  [[nodiscard]] const TQuaternion& GetqNow() const { return FqNow; }
  [[nodiscard]] const TQuaternion& GetqDown() const { return FqDown; }
  [[nodiscard]] const TQuaternion& GetqDrag() const { return FqDrag; }
  [[nodiscard]] const TQuaternion& GetvNow() const { return FvNow; }
  [[nodiscard]] const TQuaternion& GetvDown() const { return FvDown; }
  [[nodiscard]] const TQuaternion& GetvFrom() const { return FvFrom; }
  [[nodiscard]] const TQuaternion& GetvTo() const { return FvTo; }
  [[nodiscard]] const TQuaternion& GetvrFrom() const { return FvrFrom; }
  [[nodiscard]] const TQuaternion& GetvrTo() const { return FvrTo; }

 private:
  Point3D FCenter;
  TQuaternion FqNow;
  TQuaternion FqDown;
  TQuaternion FqDrag;
  TQuaternion FvNow;
  TQuaternion FvDown;
  TQuaternion FvFrom, FvTo;
  TQuaternion FvrFrom, FvrTo;
  TMatrix4f FmNow{};
  TMatrix4f FmDown{};
  bool FDragging = false;
  float FYRadius = 0, FXRadius = 0;
};

}  // namespace cad
