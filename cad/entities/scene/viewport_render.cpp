// How a viewport draws: its window into the stencil buffer, the object tree under its own view
// where the stencil holds 1, and the rectangle's border.

#include <GL/gl.h>

#include "cad/entities/entity_document.h"
#include "cad/entities/polylines/polyline_nodes.h"
#include "cad/entities/scene/viewport.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/gl_scopes.h"

namespace cad {

namespace {

constexpr GLbitfield kChangedAttributes = GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT |
                                          GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
                                          GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_LINE_BIT;

TAffineVector affine(const TPoint3D& p) {
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

// unit(unit(p1 - p0) x unit(p2 - p0)) in single precision.
TAffineVector outline_normal(const std::vector<TPoint3D>& outline) {
  const TPoint3D a = (outline[1] - outline[0]).NormalizeOrOrigin();
  const TPoint3D b = (outline[2] - outline[0]).NormalizeOrOrigin();
  return affine(a.Cross(b).NormalizeOrOrigin());
}

}  // namespace

void TViewport_::write_stencil(const std::optional<std::vector<TPoint3D>>& Outline) {
  glStencilFunc(GL_ALWAYS, 1, 1);
  glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
  glDisable(GL_DEPTH_TEST);
  glColor4f(0, 0, 0, 1);
  if (Outline) {
    TGLPolyLineNodes nodes(nullptr);
    for (const TPoint3D& p : *Outline) {
      nodes.AddNode(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
    }
    const TPoint3D& first = Outline->front();
    nodes.AddNode(static_cast<float>(first.x), static_cast<float>(first.y),
                  static_cast<float>(first.z));
    const TAffineVector n = outline_normal(*Outline);
    // Both faces, so that face culling cannot drop the window.
    nodes.RenderTesselatedPolygon(false, n);
    nodes.RenderTesselatedPolygon(false, {-n[0], -n[1], -n[2]});
  } else {
    const auto w = static_cast<float>(FWidth / 2);
    const auto h = static_cast<float>(FHeight / 2);
    glRectf(-w, -h, w, h);
  }
  glEnable(GL_DEPTH_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilFunc(GL_EQUAL, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void TViewport_::draw_border() const {
  const std::vector<TPoint3D> c = Corners();
  for (size_t i = 0; i < c.size(); ++i) {
    const TPoint3D& a = c[i];
    const TPoint3D& b = c[(i + 1) % c.size()];
    glBegin(GL_LINE_STRIP);
    glVertex3d(a.x, a.y, 0);
    glVertex3d(b.x, b.y, 0);
    glEnd();
  }
}

void TViewport_::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                          const TParentDrawStates& ParentDrawStates) {
  // The viewport is part of the tree it draws: reached again, it draws nothing.
  if (FID == 1 || FRendering) return;
  FRendering = true;
  OnScopeExit end([this] { FRendering = false; });
  TCAD_Entity::DoRender(rci, renderSelf, renderChildren, ParentDrawStates);

  PushedCachedAttributes attributes(kChangedAttributes, rci.GLStates);
  PushedMatrix pushed;
  if (pMatrix m = GetOCS_WCS()) {
    const TGLMatrixd gl = MatrixToGLMatrixd(*m);
    glMultMatrixd(&gl[0][0]);
  }
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_STENCIL_TEST);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);
  const std::optional<std::vector<TPoint3D>> outline = ClipOutline();
  write_stencil(outline);
  EntityListDocument* document = document_of(*this);
  // A view height of 0 would zoom the model to infinity: the model is left out.
  if (document != nullptr && FViewHeight != 0) {
    PushedMatrix view_pushed;
    const TGLMatrixd view = MatrixToGLMatrixd(GetViewMatrix());
    glMultMatrixd(&view[0][0]);
    document->RenderObjectTree(rci, ParentDrawStates);
  }
  glDisable(GL_STENCIL_TEST);
  if (!outline) {
    // The model's entities left their own colours behind.
    ApplyMaterial(rci);
    ApplyLineWidth(rci, ParentDrawStates);
    draw_border();
  }
}

}  // namespace cad
