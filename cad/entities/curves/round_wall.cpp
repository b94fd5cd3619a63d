// The wall quads and dashed walls of the round entities.

#include "cad/entities/curves/round_wall.h"

#include <GL/gl.h>

#include <utility>

#include "cad/entities/curves/line.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/points/point_entity.h"
#include "cad/render/gl_scopes.h"
#include "cad/tables/cad_ltype.h"

namespace cad::round_wall {

namespace {

constexpr double kTinyLength = 1e-12;

void vertex(const TPoint3D& p) {
  glVertex3d(p.x, p.y, p.z);
}

void riser(const TPoint3D& P, const TPoint3D& Raise) {
  glBegin(GL_LINE_STRIP);
  vertex(P);
  vertex(P + Raise);
  glEnd();
}

}  // namespace

void draw_wall_quad(TPoint3D A, TPoint3D B, TPoint3D topA, TPoint3D topB, bool downwards,
                    const WallTexture& texture, bool back) {
  const TPoint3D d = B - A;
  const TPoint3D h = topA - A;
  if (d.VectorLength() <= kTinyLength || h.VectorLength() <= kTinyLength) return;
  if (d.Normalize().Equals(h.Normalize(), 0)) return;
  TPoint3D m = d.Cross(h).Normalize();
  if (downwards) {
    std::swap(A, topA);
    std::swap(B, topB);
    m = m.Scale(-1);
  }
  const auto& [u, du, t0, dv] = texture;
  // Copied in by name: clang does not capture structured bindings by [&].
  auto strip = [&, u = u, du = du, t0 = t0, dv = dv](const TPoint3D& normal, const TPoint3D& p0,
                                                     const TPoint3D& p1, const TPoint3D& p2,
                                                     const TPoint3D& p3) {
    glBegin(GL_TRIANGLE_STRIP);
    glNormal3d(normal.x, normal.y, normal.z);
    glTexCoord2d(u, t0);
    vertex(p0);
    glTexCoord2d(u + du, t0);
    vertex(p1);
    glTexCoord2d(u, t0 + dv);
    vertex(p2);
    glTexCoord2d(u + du, t0 + dv);
    vertex(p3);
    glEnd();
  };
  strip(m, A, B, topA, topB);
  if (back) strip(m.Scale(-1), B, A, topB, topA);
}

TCAD_LType* dash_pattern(const TCAD_Entity& entity) {
  const auto* list = dynamic_cast<const TCAD_EntityList*>(entity.GetParentEntityList());
  TCAD_LType* lt = list != nullptr ? list->GetEffectiveLType(entity) : nullptr;
  if (lt == nullptr || lt->GetLinestyle().GetFlag73() == 0 || lt->GetHandle().empty()) {
    return nullptr;
  }
  return lt;
}

void render_dashed_wall(TCAD_Entity& entity, TCAD_LType* LType, TRenderContextInfo& rci,
                        const TParentDrawStates& ParentDrawStates) {
  const double thickness = entity.GetThickness();
  const int32_t stacks = entity.GetStacks();
  const TPoint3D extrusion = entity.GetExtrusion();
  for (int32_t i = 0; i <= stacks; ++i) {
    PushedMatrix band;
    const TPoint3D shift = extrusion.Scale(static_cast<double>(i) / stacks * thickness);
    glTranslated(shift.x, shift.y, shift.z);
    entity.RenderLineTypeEntityList(LType, rci, ParentDrawStates);
  }
  const TPoint3D raise = extrusion.Scale(thickness);
  TCAD_EntityList* pieces = entity.GetLineTypeEntityList();
  if (pieces == nullptr) return;
  for (int32_t i = 0; i < pieces->Count(); ++i) {
    TCAD_Entity* piece = pieces->GetItem(i);
    if (const auto* line = dynamic_cast<const TLine_*>(piece)) {
      riser(line->GetP1(), raise);
      riser(line->GetP2(), raise);
    } else if (const auto* point = dynamic_cast<const TPoint_*>(piece)) {
      riser(point->GetP1(), raise);
    }
  }
}

}  // namespace cad::round_wall
