#pragma once
// TPolyface_mesh_, the polyface mesh (entity kind 15): PointCount points at the head of a heavy
// polyline's vertex list, followed by FaceCount face records whose flags 71 to 74 name three or
// four of those points by 1-based index. Drawn as one triangle per face (the fourth index is not
// drawn). The outline holds only the points; outline and faces derive from the vertices.

#include <cstdint>
#include <string>

#include "cad/entities/polylines/polyline.h"

namespace cad {

namespace entity_kind {
inline constexpr uint8_t kPolyfaceMesh = 15;
}  // namespace entity_kind

class TPolyface_mesh_ : public TPolyline_ {
 public:
  // The heavy polyline with P1 at the origin and thickness 0; then the counts, from which the
  // outline and faces are built.
  TPolyface_mesh_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                  const TVertexList* VertexList_, double StartWidth_, double EndWidth_,
                  int32_t Flag70_, int32_t PointCount_, int32_t FaceCount_, int16_t ColIndex,
                  int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
                  uint8_t EntityKind_, const std::string& Entityhandle);
  const char* ClassName() const override { return "TPolyface_mesh_"; }

  // One lit triangle per face; with a private brush in fill mode textured in its own plane.
  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override;
  // Rebuilds outline and faces, then the entity base's notification (not the polyline's).
  void NotifyChange(TObject* Sender) override;
  // The points only; dirty without points.
  void RebuildExtents() override;
  // The heavy polyline's, then from a polyface mesh the counts, outline and faces.
  void Assign(TPersistent* Source) override;
  // Any one of the projected points lies in the window.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  // The pixel lies in a projected face triangle.
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  // A projected edge of a face triangle touches the window.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  int32_t SortOrder() override;

  // The outline from the first PointCount vertices and one face per face record. Counts beyond
  // the vertex list take what is there.
  void GetVirtualPoints();

  [[nodiscard]] int32_t GetPointCount() const { return FPointCount; }
  [[nodiscard]] int32_t GetFaceCount() const { return FFaceCount; }
  [[nodiscard]] const TFaceList& GetFaceList() const { return FFaceList; }
  // The three corners of a face that are drawn, false when an index is below 1 (such a face
  // names no point). An index beyond the outline is the origin.
  bool FaceTriangle(const TPolyFace& Face, TPoint3D& p, TPoint3D& q, TPoint3D& r) const;

 protected:
  // The heavy polyline's children, then ints "FPointCount" and "FFaceCount".
  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;

 private:
  int32_t FPointCount;
  int32_t FFaceCount;
  TFaceList FFaceList;
};

}  // namespace cad
