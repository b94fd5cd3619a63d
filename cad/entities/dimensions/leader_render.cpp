// How a leader draws: its path as one line strip with the hook line at its end, and the
// arrowhead at the first vertex, either the built-in filled triangle or an arrowhead block
// turned along the first segment.

#include <GL/gl.h>

#include <cmath>
#include <numbers>

#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/dimensions/leader.h"
#include "cad/entities/entity_list.h"
#include "cad/geometry/angle_utils.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/gl_scopes.h"

namespace cad {

namespace {

constexpr int16_t kByLayer = 256;
constexpr double kSameAxisEpsilon = 1e-10;

void vertex(const TPoint3D& p) {
  glVertex3d(p.x, p.y, p.z);
}

// glPushAttrib now, glPopAttrib at the end of the scope.
class PushedAttributes {
 public:
  explicit PushedAttributes(GLbitfield mask) { glPushAttrib(mask); }
  ~PushedAttributes() { glPopAttrib(); }
  PushedAttributes(const PushedAttributes&) = delete;
  PushedAttributes& operator=(const PushedAttributes&) = delete;
};

// The block list's write bracket, closed also by an exception.
class ListWrite {
 public:
  explicit ListWrite(TCAD_EntityList& list) : FList(list) { FList.BeginWrite(); }
  ~ListWrite() { FList.EndWrite(); }
  ListWrite(const ListWrite&) = delete;
  ListWrite& operator=(const ListWrite&) = delete;

 private:
  TCAD_EntityList& FList;
};

// Rows x, y, z of the frame in which the extrusion N is the z axis; the identity for the
// world z axis.
Matrix extrusion_frame(const TPoint3D& N) {
  if (IsSamePoint3D(N, ZAxis3D, kSameAxisEpsilon)) return IdentityMatrix;
  TPoint3D x = ZAxis3D.Cross(N).NormalizeOrOrigin();
  if (x == ZeroPoint3D) {
    // An extrusion along -z has no cross product with the world z axis; the arbitrary-axis
    // rule gives it its x axis instead of collapsing the arrowhead.
    TPoint3D y;
    ArbitraryAxes(N, x, y);
  }
  const TPoint3D y = N.Cross(x).NormalizeOrOrigin();
  return TMatrixUtilsLegacy::CreateTransformation(x, y, N.NormalizeOrOrigin());
}

}  // namespace

void TLeader_::BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) {
  // Fewer than two vertices make no path, no arrowhead direction and no hook.
  if (LeaderPoints.size() < 2) return;
  const double asz = GetArrowSize();
  const double gap = hook_gap();
  if (FPathType == 1 && FSplineOptions.Contains(soPointsDirty)) {
    CalcKnots();
    CalcControlPoints();
  }
  PushedMatrix pushed;
  const TGLMatrixd ocs = MatrixToGLMatrixd(*GetOCS_WCS());
  glMultMatrixd(&ocs[0][0]);
  const TPoint3D& L0 = LeaderPoints[0];
  const TPoint3D& L1 = LeaderPoints[1];
  if (FPathType == 1) {
    // A spline path that could not be built draws nothing rather than a guess.
    if (FSplinePoints.empty()) return;
    draw_spline_path(gap);
    if (FArrowheadon != 1 || (L1 - L0).VectorLength() <= 2 * asz) return;
    if (const std::optional<std::string> handle = arrow_block_handle()) {
      DrawArrowBlock(*handle, asz, ParentDrawStates, rci);
    } else {
      draw_triangle(L0, FSplinePoints.front(), (L0 - L1).NormalizeOrOrigin(), asz);
    }
    return;
  }
  draw_straight_path(asz, gap);
  if (FArrowheadon != 1 || (GetPathPoint(1) - L0).VectorLength() <= asz) return;
  if (const std::optional<std::string> handle = arrow_block_handle()) {
    DrawArrowBlock(*handle, asz, ParentDrawStates, rci);
    return;
  }
  const TPoint3D d = (L0 - (Fhashookline == 1 ? GetPathPoint(1) : L1)).NormalizeOrOrigin();
  draw_triangle(L0, L0 - asz * d, d, asz);
}

void TLeader_::draw_spline_path(double gap) {
  glBegin(GL_LINE_STRIP);
  for (const TPoint3D& p : FSplinePoints) vertex(p);
  if (Fhashookline == 1) vertex(LeaderPoints.back() + (FAnnowidth + gap) * hook_direction());
  glEnd();
}

void TLeader_::draw_straight_path(double asz, double gap) {
  const auto c = static_cast<int32_t>(LeaderPoints.size());
  glBegin(GL_LINE_STRIP);
  vertex(GetPathPoint(0));
  for (int32_t i = 1; i <= c - 2; ++i) vertex(LeaderPoints[static_cast<size_t>(i)]);
  if (Fhashookline == 1) {
    const TPoint3D p = GetPathPoint(c - 1);
    // A steep last segment bends into the hook line, which then reaches one arrow size on.
    const double reach = FAnnowidth + gap + (last_segment_steep() ? asz : 0);
    vertex(p);
    vertex(p + reach * hook_direction());
  } else {
    vertex(LeaderPoints.back());
  }
  glEnd();
}

void TLeader_::draw_triangle(const TPoint3D& tip, const TPoint3D& base, const TPoint3D& d,
                             double asz) const {
  // Half the base: the triangle is a third of the arrow size wide.
  const TPoint3D w = d.Cross(FExtrusion).NormalizeOrOrigin() * (asz / 6);
  PushedAttributes attributes(GL_ENABLE_BIT | GL_POLYGON_BIT);
  glDisable(GL_CULL_FACE);
  glBegin(GL_POLYGON);
  vertex(tip);
  vertex(base - w);
  vertex(base + w);
  glEnd();
}

void TLeader_::DrawArrowBlock(const std::string& handle, double asz,
                              const TParentDrawStates& ParentDrawStates, TRenderContextInfo& rci) {
  TCAD_Block* block = arrow_block(handle);
  if (block == nullptr) return;
  // The block is placed in world coordinates: the leader's own matrix no longer applies.
  glPopMatrix();
  glPushMatrix();
  const TPoint3D& L0 = LeaderPoints[0];
  const double theta =
      VectorAngleXYDeg(L0.FromWcsToOcs(FExtrusion) - GetPathPoint(1).FromWcsToOcs(FExtrusion)) *
      std::numbers::pi / 180;
  const Matrix m = TMatrixUtils::RotateMatrix(theta, ZAxis3D)
                       .MatrixMultiply(extrusion_frame(FExtrusion))
                       .MatrixMultiply(TMatrixUtils::ScaleMatrix(asz))
                       .MatrixMultiply(TMatrixUtils::TranslateMatrix(L0));
  const TGLMatrixd gl = MatrixToGLMatrixd(m);
  glMultMatrixd(&gl[0][0]);
  TCAD_EntityList& entities = *block->GetEntityList();
  {
    ListWrite bracket(entities);
    // A layer missing from the table gives the standard colour, as for an insert.
    entities.SetBlockColInx(
        FColIndex == kByLayer
            ? FParentEntityList->LayerColIndex(FLayerID).value_or(kDefaultLayerColor)
            : FColIndex);
    entities.SetDrawStyle(FParentEntityList->GetDrawStyle());
  }
  TParentDrawStates states = ParentDrawStates;
  if (!states.ParentChoosed) states.ParentChoosed = GetChoosed();
  block->Render(rci, states);
}

}  // namespace cad
