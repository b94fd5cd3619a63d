// The shadow plane: its settings, the shadow matrix and the drawing of plane and shadows.

#include "cad/entities/surfaces/shadow_plane.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "cad/entities/entity_document.h"
#include "cad/entities/entity_list_document.h"
#include "cad/entities/entity_sort_order.h"
#include "cad/entities/scene/light.h"
#include "cad/render/gl_scopes.h"
#include "cad/render/render_buffer.h"

namespace cad {

namespace {

// What DoRender changes beyond the cached enable states, given back when it ends.
constexpr GLbitfield kChangedAttributes =
    GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
    GL_SCISSOR_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT;

// The fourth component tells ShadowMatrix what the light is: 0 marks a direction, so the shadow
// rays run parallel, and 1 marks a point they all pass through. A parallel light shining along
// (0,0,-1) becomes (0,0,1,0).
TVector4f light_position(const TLight_& Light) {
  if (Light.GetLightStyle() == lsParallel) {
    // A parallel light shines along its spot direction from infinitely far: the shadows
    // fall along that direction.
    const TPoint3D& d = Light.GetSpotDirection();
    return {static_cast<float>(-d.x), static_cast<float>(-d.y), static_cast<float>(-d.z), 0};
  }
  const TPoint3D& p = Light.GetP1();
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z), 1};
}

}  // namespace

TShadowPlane_::TShadowPlane_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                             double Thickness_, double Angle_, const TPoint3D& p, int16_t ColIndex,
                             int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
                             uint8_t EntityKind_, const std::string& Entityhandle)
    : TPlane_(LW, LTS, Visi, Extr, Thickness_, Angle_, p, ColIndex, LayerID, LinetypeID,
              ParentEntityList_, EntityKind_, Entityhandle) {}

// Setting the same node again returns without a notification. Null has a meaning of its own:
// cast_shadows then draws the whole document as the caster.
void TShadowPlane_::SetShadowingObject(CADTreeNode* Value) {
  if (FShadowingObject == Value) return;
  FShadowingObject = Value;
  NotifyChange(this);
}

void TShadowPlane_::SetShadowedLight(TLight_* Value) {
  if (FShadowedLight == Value) return;
  FShadowedLight = Value;
  NotifyChange(this);
}

void TShadowPlane_::SetShadowOptions(TShadowPlaneOptions Value) {
  if (FShadowOptions == Value) return;
  FShadowOptions = Value;
  NotifyChange(this);
}

void TShadowPlane_::Assign(TPersistent* Source) {
  TPlane_::Assign(Source);
  auto* source = dynamic_cast<TShadowPlane_*>(Source);
  if (source == nullptr) return;
  FRendering = source->FRendering;
  FShadowingObject = source->FShadowingObject;
  FShadowedLight = source->FShadowedLight;
  FShadowColor = source->FShadowColor;
  FShadowOptions = source->FShadowOptions;
  FOnBeginRenderingShadows = source->FOnBeginRenderingShadows;
  FOnEndRenderingShadows = source->FOnEndRenderingShadows;
}

int32_t TShadowPlane_::SortOrder() {
  return sort_order::kShadowPlane;
}

// Maps v to dot * v - Light * (plane . v), which lands on the plane along the ray through the
// light. For the plane z = 0 and a light at (0,0,10,1), dot is 10, and the point (1,0,5) becomes
// (10,0,0,5), that is (2,0,0) after division by w. The normal need not have unit length, since its
// scale cancels in that division.
TGLMatrixf TShadowPlane_::ShadowMatrix(const TPoint3D& PlanePoint, const TPoint3D& PlaneNormal,
                                       const TVector4f& Light) {
  const std::array<double, 4> plane{PlaneNormal.x, PlaneNormal.y, PlaneNormal.z,
                                    -(PlaneNormal.x * PlanePoint.x + PlaneNormal.y * PlanePoint.y +
                                      PlaneNormal.z * PlanePoint.z)};
  double dot = 0;
  for (int i = 0; i < 4; ++i) dot += plane[i] * Light[i];
  TGLMatrixf m{};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      // The first index is the column, as glMultMatrixf reads it; exchanging i and j would
      // transpose the matrix.
      m[i][j] = static_cast<float>((i == j ? dot : 0) - Light[j] * plane[i]);
    }
  }
  return m;
}

// Takes the signed distance along the extrusion: for a plane at z 2 facing up, a camera at z 5
// gives 3 and passes. A camera exactly in the plane gives 0 and counts as not in front.
bool TShadowPlane_::camera_in_front(const TRenderContextInfo& rci) const {
  const TPoint3D n = GetExtrusion();
  const TPoint3D& p = GetP1();
  return (rci.cameraPosition[0] - p.x) * n.x + (rci.cameraPosition[1] - p.y) * n.y +
             (rci.cameraPosition[2] - p.z) * n.z >
         0;
}

// Clips the drawing that follows to the plane's screen rectangle, widened by a pixel. In a
// viewport 600 high, a widened Top of 99 and Bottom of 301 give a box starting at 299 and 202
// high. A plane wholly beside the viewport can give a size below 0, which GL refuses, so sizes are
// raised to 0.
void TShadowPlane_::set_scissor(const TRenderContextInfo& rci) {
  const TVector4f& c = rci.cameraPosition;
  if (std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) <= 0) return;
  platform::TRect r = ScreenRect(rci);
  r.Left = std::max(r.Left - 1, 0);
  r.Top = std::max(r.Top - 1, 0);
  r.Right = std::min(r.Right + 1, rci.viewPortSize.cx);
  r.Bottom = std::min(r.Bottom + 1, rci.viewPortSize.cy);
  // The rectangle counts rows from the top, GL's scissor box from the bottom.
  glScissor(r.Left, rci.viewPortSize.cy - r.Bottom, std::max(r.Right - r.Left, 0),
            std::max(r.Bottom - r.Top, 0));
  glEnable(GL_SCISSOR_TEST);
}

void TShadowPlane_::draw_plane(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) {
  glPolygonMode(GL_FRONT_AND_BACK, GetPolygonMode());
  // With colour and depth writes off, the plane leaves only its stencil marks, and those only
  // under spoUseStencil.
  if (FShadowOptions.Contains(spoTransparent)) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    BuildList(rci, ParentDrawStates);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
  } else if (TGLLibMaterial* material = GetLibMaterial()) {
    material->Apply(rci);
    do {
      BuildList(rci, ParentDrawStates);
    } while (material->UnApply(rci));
  } else {
    ApplyMaterial(rci);
    BuildList(rci, ParentDrawStates);
  }
}

void TShadowPlane_::cast_shadows(TRenderContextInfo& rci,
                                 const TParentDrawStates& ParentDrawStates) {
  EntityListDocument* document = document_of(*this);
  if (rci.buffer == nullptr || document == nullptr) return;
  PushedMatrix pushed;
  glLoadMatrixf(&rci.buffer->ViewMatrix()[0][0]);
  // The shadow is cast in drawing coordinates, where plane, light and casters are given; the
  // view's turn of the drawing follows, so the shadow stays on the plane as the drawing turns.
  const TGLMatrixf view = MatrixToGLMatrix(document->ViewCurrentOCS());
  glMultMatrixf(&view[0][0]);
  // GL applies the matrix multiplied last to the vertices first, so a caster is flattened onto the
  // plane before the drawing's turn and the view. The light is dereferenced untested; DoRender
  // checks it before the call.
  const TGLMatrixf shadow = ShadowMatrix(GetP1(), GetExtrusion(), light_position(*FShadowedLight));
  glMultMatrixf(&shadow[0][0]);
  TGLMatrixf shadowed{};
  glGetFloatv(GL_MODELVIEW_MATRIX, &shadowed[0][0]);
  rci.buffer->PushViewMatrix(shadowed);
  OnScopeExit pop_view([&rci] { rci.buffer->PopViewMatrix(); });

  rci.GLStates.Disable(stCullFace);
  glEnable(GL_NORMALIZE);
  // Pulls the shadow slightly towards the viewer, as it shares the plane's depth and would
  // otherwise flicker against it.
  glPolygonOffset(-1, -1);
  glEnable(GL_POLYGON_OFFSET_FILL);
  const bool ignore_materials = rci.ignoreMaterials;
  const bool ignore_blending = rci.ignoreBlendingRequests;
  // The casters keep the shadow colour and its blending.
  rci.ignoreMaterials = true;
  rci.ignoreBlendingRequests = true;
  OnScopeExit restore_requests([&] {
    rci.ignoreMaterials = ignore_materials;
    rci.ignoreBlendingRequests = ignore_blending;
  });
  glDisable(GL_TEXTURE_2D);
  rci.GLStates.Disable(stLighting);
  glDisable(GL_FOG);
  glColor4f(FShadowColor[0], FShadowColor[1], FShadowColor[2], FShadowColor[3]);
  if (FShadowOptions.Contains(spoUseStencil)) {
    rci.GLStates.Enable(stBlend);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Each plane pixel takes the shadow once.
    glStencilFunc(GL_EQUAL, 1, 1);
    // A drawn pixel goes from 1 to 0 and refuses the next caster; at alpha 0.5, two overlapping
    // casters would otherwise cover it to 75 percent.
    glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
  } else {
    rci.GLStates.Disable(stBlend);
  }
  if (FOnBeginRenderingShadows) FOnBeginRenderingShadows(this);
  if (FShadowingObject != nullptr) {
    FShadowingObject->RenderContents(rci, ParentDrawStates);
  } else {
    // The tree may hold this plane itself; the FRendering test in DoRender ends such an inner call
    // at once.
    document->RenderObjectTree(rci, ParentDrawStates);
  }
  if (FOnEndRenderingShadows) FOnEndRenderingShadows(this);
}

// Works in two passes: the plane is drawn first and can mark its pixels in the stencil buffer,
// then the casters are drawn flattened onto it. The scope objects unwind in reverse order, so the
// GL attributes come back before the matrix and the flags, and an early return still clears
// FRendering.
void TShadowPlane_::DoRender(TRenderContextInfo& rci, bool renderSelf, bool /*renderChildren*/,
                             const TParentDrawStates& ParentDrawStates) {
  if (FRendering) return;
  FRendering = true;
  glPushMatrix();
  const bool proxy = rci.proxySubObject;
  rci.proxySubObject = true;
  OnScopeExit end([&] {
    rci.proxySubObject = proxy;
    glPopMatrix();
    FRendering = false;
  });
  if (!renderSelf || !camera_in_front(rci)) return;

  PushedCachedAttributes attributes(kChangedAttributes, rci.GLStates);
  // The scissor box comes before the clear, because glClear obeys it and then wipes only the
  // plane's part of the stencil buffer.
  if (FShadowOptions.Contains(spoScissor)) set_scissor(rci);
  if (FShadowOptions.Contains(spoUseStencil)) {
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    // Replacing in all three cases marks a plane pixel with 1 even where the depth test fails.
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
  }
  draw_plane(rci, ParentDrawStates);
  if (FShadowOptions.Contains(spoIgnoreZ)) {
    rci.GLStates.Disable(stDepthTest);
  } else {
    rci.GLStates.Enable(stDepthTest);
  }
  if (FShadowedLight != nullptr) cast_shadows(rci, ParentDrawStates);
}

}  // namespace cad
