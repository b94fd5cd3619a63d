// The polyface mesh: construction, outline and faces from the vertices, copies, extents,
// drawing, hit tests and its XML counts.

#include "cad/entities/surfaces/polyface_mesh.h"

#include <GL/gl.h>

#include <algorithm>

#include "cad/entities/entity_pick.h"
#include "cad/entities/entity_sort_order.h"
#include "cad/geometry/entity_utils.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/gl_scopes.h"
#include "cad/xml/cad_utilities_xml.h"
#include "cad/xml/xml_fields.h"

namespace cad {

using namespace entity_pick;

// Splits one vertex list into points and triangles and answers drawing and picking from that
// derived data. GetVirtualPoints fills FVirtualPoints and FFaceList by the two counts, so it has
// to run after a change to the vertices or the counts; the constructor and NotifyChange call it.
// Drawing, the pixel hit test and the window touch test walk FFaceList and get their corners
// through FaceTriangle, which leaves the same faces out of all three. Reading XML stores the
// counts and relies on the notification after it for the rebuild.
TPolyface_mesh_::TPolyface_mesh_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                                 const TVertexList* VertexList_, double StartWidth_,
                                 double EndWidth_, int32_t Flag70_, int32_t PointCount_,
                                 int32_t FaceCount_, int16_t ColIndex, int32_t LayerID,
                                 int32_t LinetypeID, EntityOwner* ParentEntityList_,
                                 uint8_t EntityKind_, const std::string& Entityhandle)
    : TPolyline_(LW, LTS, Visi, Extr, ZeroPoint3D, 0, VertexList_, StartWidth_, EndWidth_,
                 static_cast<uint8_t>(Flag70_), ColIndex, LayerID, LinetypeID, ParentEntityList_,
                 EntityKind_, Entityhandle),
      FPointCount(PointCount_),
      FFaceCount(FaceCount_) {
  GetVirtualPoints();
}

// The head of the list becomes the outline and the entries after it the faces. With 10 vertices, a
// point count of 8 and a face count of 5, items 0 to 7 are points and only items 8 and 9 become
// faces.
void TPolyface_mesh_::GetVirtualPoints() {
  FVirtualPoints.Clear();
  FFaceList.clear();
  const int32_t vertices = FVertexList.Count();
  // Counts larger than the vertex list (or negative ones) take what the list holds.
  const int32_t points = std::clamp(FPointCount, 0, vertices);
  for (int32_t i = 0; i < points; ++i) FVirtualPoints.Add(FVertexList.GetItem(i)->FP);
  // The number of points never exceeds the number of vertices here, so the upper bound is at least
  // 0, as std::clamp requires.
  const int32_t faces = std::clamp(FFaceCount, 0, vertices - points);
  for (int32_t j = 0; j < faces; ++j) {
    const TOCVertex& v = *FVertexList.GetItem(points + j);
    FFaceList.push_back(TPolyFace{{v.FFlag71, v.FFlag72, v.FFlag73, v.FFlag74}});
  }
}

void TPolyface_mesh_::NotifyChange(TObject* Sender) {
  GetVirtualPoints();
  TCAD_Entity::NotifyChange(Sender);
}

void TPolyface_mesh_::Assign(TPersistent* Source) {
  TPolyline_::Assign(Source);
  auto* source = dynamic_cast<TPolyface_mesh_*>(Source);
  if (source == nullptr) return;
  FPointCount = source->FPointCount;
  FVirtualPoints.Clear();
  for (int32_t i = 0; i < FPointCount; ++i) {
    FVirtualPoints.Add(source->FVirtualPoints.GetItem(i));
  }
  FFaceCount = source->FFaceCount;
  FFaceList = source->FFaceList;
}

void TPolyface_mesh_::RebuildExtents() {
  if (GrowExtentsByOutline(false)) FEntityOptions.Exclude(eoExtentsDirty);
}

int32_t TPolyface_mesh_::SortOrder() {
  return sort_order::kPolyfaceMesh;
}

// The stored indices count from 1, the outline from 0: a face 1, 3, 4 takes outline items 0, 2 and
// 3. On false the three outputs are left as they were, so callers have to test the result before
// using them.
bool TPolyface_mesh_::FaceTriangle(const TPolyFace& Face, TPoint3D& p, TPoint3D& q,
                                   TPoint3D& r) const {
  // An index below 1 names no point; such a face is left out rather than stopping the
  // drawing or the hit test of the whole mesh.
  if (Face.nf[0] < 1 || Face.nf[1] < 1 || Face.nf[2] < 1) return false;
  p = FVirtualPoints.GetItem(Face.nf[0] - 1);
  q = FVirtualPoints.GetItem(Face.nf[1] - 1);
  r = FVirtualPoints.GetItem(Face.nf[2] - 1);
  return true;
}

// ---- drawing ----

void TPolyface_mesh_::BuildList(TRenderContextInfo&, const TParentDrawStates&) {
  PushedMatrix pushed;
  // The object matrix has to be in place before the faces, because glTexGenfv transforms an eye
  // plane by the modelview matrix current at the call.
  if (pMatrix ocs_wcs = GetOCS_WCS()) {
    const TGLMatrixd ocs = MatrixToGLMatrixd(*ocs_wcs);
    glMultMatrixd(&ocs[0][0]);
  }
  const bool textured = !FPrivateBrush.empty() && GetPolygonMode() == GL_FILL;
  if (textured) {
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
  }
  // Each face gets its own glBegin and glEnd, since the texture planes are set per face and
  // glTexGenfv is not allowed between the two.
  for (const TPolyFace& face : FFaceList) {
    TPoint3D p;
    TPoint3D q;
    TPoint3D r;
    if (!FaceTriangle(face, p, q, r)) continue;
    // The corner order decides the lit side: p (0,0,0), q (1,0,0), r (0,1,0) give the normal
    // (0,0,1), and swapping q and r turns it to (0,0,-1).
    const TPoint3D n = (q - p).Cross(r - p).Normalize();
    if (textured) {
      // The texture lies in the face's own plane: its x and y axes by the arbitrary-axis rule.
      const TPoint3D s = TPoint3D(1, 0, 0).FromOcsToWcs(n);
      const TPoint3D t = TPoint3D(0, 1, 0).FromOcsToWcs(n);
      // With a fourth coefficient of 0 the texture is anchored at the object's origin, not at a
      // corner of the face.
      const GLfloat s_plane[4] = {static_cast<GLfloat>(s.x), static_cast<GLfloat>(s.y),
                                  static_cast<GLfloat>(s.z), 0};
      const GLfloat t_plane[4] = {static_cast<GLfloat>(t.x), static_cast<GLfloat>(t.y),
                                  static_cast<GLfloat>(t.z), 0};
      glTexGenfv(GL_S, GL_EYE_PLANE, s_plane);
      glTexGenfv(GL_T, GL_EYE_PLANE, t_plane);
    }
    glNormal3d(n.x, n.y, n.z);
    glBegin(GL_TRIANGLES);
    for (const TPoint3D* v : {&p, &q, &r}) glVertex3d(v->x, v->y, v->z);
    glEnd();
  }
  if (textured) {
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
  }
}

// ---- hit tests ----

bool TPolyface_mesh_::Is_Point_Inside_Object3D(const TPoint& aPoint,
                                               const TFangContextInfo& FangContext) {
  if (!FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  for (const TPolyFace& face : FFaceList) {
    TPoint3D p;
    TPoint3D q;
    TPoint3D r;
    if (!FaceTriangle(face, p, q, r)) continue;
    // The corners are tested as a flat screen polygon, so depth plays no part and a face hidden
    // behind another can be hit as well.
    TPolygon triangle;
    for (const TPoint3D& c : {p, q, r}) triangle.Add(to_2d(FangContext.map_fn(c, &m)));
    if (hits(triangle, aPoint)) return true;
  }
  return false;
}

bool TPolyface_mesh_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                                    const TPoint& RectP2) {
  if (FFaceList.empty() || !FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  for (const TPolyFace& face : FFaceList) {
    TPoint3D p;
    TPoint3D q;
    TPoint3D r;
    if (!FaceTriangle(face, p, q, r)) continue;
    const TPoint a = FangContext.map_fn(p, &m);
    const TPoint b = FangContext.map_fn(q, &m);
    const TPoint c = FangContext.map_fn(r, &m);
    // Only the three edges count, so a window lying wholly within a triangle does not touch it.
    if (TCADEntityUtils::IsTouchRect_Line(a, b, RectP1, RectP2) ||
        TCADEntityUtils::IsTouchRect_Line(b, c, RectP1, RectP2) ||
        TCADEntityUtils::IsTouchRect_Line(a, c, RectP1, RectP2)) {
      return true;
    }
  }
  return false;
}

bool TPolyface_mesh_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                                     const TPoint& RectP2) {
  if (FVirtualPoints.Count() == 0 || !FangContext.map_fn) return false;
  const TDblRect rect = window_rect(RectP1, RectP2);
  Matrix m = screen_matrix(*this, FangContext);
  return std::any_of(FVirtualPoints.begin(), FVirtualPoints.end(), [&](const TPoint3D& p) {
    return TCADEntityUtils::IsPointInRect(to_2d(FangContext.map_fn(p, &m)), rect);
  });
}

// ---- XML ----

void TPolyface_mesh_::WriteKindXML(xmlNode* aEntityNode) const {
  TPolyline_::WriteKindXML(aEntityNode);
  XMLAddInt(FPointCount, aEntityNode, "FPointCount");
  XMLAddInt(FFaceCount, aEntityNode, "FFaceCount");
}

// Works in two steps: the counts are read into locals now, and the returned function stores them
// when it is called, after the polyline's own store. Where Fields yields no value, the present
// count stays. The locals are captured by value because they are gone by then; the mesh itself
// must still exist.
TCAD_Entity::XMLStore TPolyface_mesh_::ReadKindXML(XMLFields& Fields) {
  XMLStore polyline = TPolyline_::ReadKindXML(Fields);
  const int32_t points = Fields.Int("FPointCount", 0).value_or(FPointCount);
  const int32_t faces = Fields.Int("FFaceCount", 0).value_or(FFaceCount);
  return [this, polyline, points, faces] {
    if (polyline) polyline();
    FPointCount = points;
    FFaceCount = faces;
    // The entity base's NotifyChange, which follows, rebuilds outline and faces.
  };
}

}  // namespace cad
