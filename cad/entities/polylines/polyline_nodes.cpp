// The node collection of outlines and its tessellated drawing.

#include "cad/entities/polylines/polyline_nodes.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <deque>
#include <memory>

namespace cad {

namespace {

// What the tessellator callbacks share during one polygon.
struct TessContext {
  bool textured = false;
  // Vertices the tessellator makes where edges cross; they must live until the polygon ends.
  std::deque<std::array<GLdouble, 3>> combined;
};

void GLAPIENTRY tess_begin(GLenum type, void*) {
  glBegin(type);
}

void GLAPIENTRY tess_vertex(void* vertex, void* polygon) {
  const auto* p = static_cast<const GLdouble*>(vertex);
  if (static_cast<TessContext*>(polygon)->textured) glTexCoord2d(p[0], p[1]);
  glVertex3dv(p);
}

void GLAPIENTRY tess_end(void*) {
  glEnd();
}

void GLAPIENTRY tess_combine(const GLdouble coords[3], void* [4], const GLfloat[4], void** out,
                             void* polygon) {
  auto& combined = static_cast<TessContext*>(polygon)->combined;
  combined.push_back({coords[0], coords[1], coords[2]});
  *out = combined.back().data();
}

// A self-touching outline is drawn as far as the tessellator gets; an error is not a reason
// to stop drawing the rest of the scene.
void GLAPIENTRY tess_error(GLenum, void*) {}

struct TessDeleter {
  void operator()(GLUtesselator* t) const { gluDeleteTess(t); }
};

}  // namespace

void TGLPolyLineNode::Assign(const TGLPolyLineNode& Source) {
  FStartWidth = Source.FStartWidth;
  FEndWidth = Source.FEndWidth;
  P = Source.P;
}

void TGLPolyLineNode::SetStartWidth(double Value) {
  if (Value == FStartWidth) return;
  FStartWidth = Value;
  if (FCollection != nullptr) FCollection->NotifyChange();
}

void TGLPolyLineNode::SetEndWidth(double Value) {
  if (Value == FEndWidth) return;
  FEndWidth = Value;
  if (FCollection != nullptr) FCollection->NotifyChange();
}

void TGLPolyLineNodes::AddNode(float x, float y, float z) {
  FNodes.emplace_back(this, TAffineVector{x, y, z});
  NotifyChange();
}

void TGLPolyLineNodes::NotifyChange() {
  if (FOwner != nullptr) FOwner->StructureChanged();
}

void TGLPolyLineNodes::RenderTesselatedPolygon(bool ATextured, const TAffineVector& ANormal) const {
  // The tessellator keeps pointers to the vertex data until the polygon ends. It closes the
  // contour itself: repeated nodes, the closing one included, would only add slivers.
  std::vector<std::array<GLdouble, 3>> vertices;
  vertices.reserve(FNodes.size());
  for (const TGLPolyLineNode& node : FNodes) {
    const std::array<GLdouble, 3> v{node.P[0], node.P[1], node.P[2]};
    if (vertices.empty() || vertices.back() != v) vertices.push_back(v);
  }
  while (vertices.size() > 1 && vertices.back() == vertices.front()) vertices.pop_back();
  if (vertices.size() < 3) return;
  std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
  if (!tess) return;
  using Callback = void(GLAPIENTRY*)();
  gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&tess_begin));
  gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&tess_vertex));
  gluTessCallback(tess.get(), GLU_TESS_END_DATA, reinterpret_cast<Callback>(&tess_end));
  gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&tess_combine));
  gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(&tess_error));
  gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
  gluTessNormal(tess.get(), ANormal[0], ANormal[1], ANormal[2]);
  glNormal3fv(ANormal.data());

  TessContext context;
  context.textured = ATextured;
  gluTessBeginPolygon(tess.get(), &context);
  gluTessBeginContour(tess.get());
  for (auto& v : vertices) gluTessVertex(tess.get(), v.data(), v.data());
  gluTessEndContour(tess.get());
  gluTessEndPolygon(tess.get());
}

void TGLPolyLineNodes::RenderLineStrip() const {
  glBegin(GL_LINE_STRIP);
  for (const TGLPolyLineNode& node : FNodes) glVertex3fv(node.P.data());
  glEnd();
}

}  // namespace cad
