#pragma once
// TPolyline_, the heavy polyline (entity kind 21): a chain of vertices with their own flags,
// widths and extrusions. Two lists derive from the vertices: the outline (the vertex polygon,
// bulges not expanded) and, for a spline-fit polyline, the spline frame's control points.
// Continuous line types draw only a 3D polyline (Flag70 bit 8); a plain one shows only through
// a dashed line type. Vertices and outline are in the object coordinate system.

#include <cstdint>
#include <string>

#include "cad/entities/cad_entity.h"
#include "cad/geometry/point_list.h"
#include "cad/geometry/vertex_list.h"

namespace cad {

namespace entity_kind {
inline constexpr uint8_t kPolyline = 21;
}  // namespace entity_kind

// Bits of a heavy polyline's Flag70 (bit 1 closes it, kPolylineClosedFlag).
inline constexpr int32_t kPolylineCurveFitFlag = 2;
inline constexpr int32_t kPolylineSplineFitFlag = 4;
inline constexpr int32_t kPolyline3DFlag = 8;

class TPolyline_ : public TCAD_Entity {
 public:
  // The vertices are copies of VertexList_ (none for null). Sends no change notification.
  TPolyline_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const TPoint3D& P1_,
             double Thickness_, const TVertexList* VertexList_, double StartWidth_,
             double EndWidth_, uint8_t Flag70_, int16_t ColIndex, int32_t LayerID,
             int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
             const std::string& Entityhandle);
  const char* ClassName() const override { return "TPolyline_"; }

  // Rebuilds outline and frame points unless Sender is a polyline drawing node collection.
  void NotifyChange(TObject* Sender) override;
  void RebuildExtents() override;
  // From a heavy polyline: P1, Flag70, the widths and the vertices; then the entity data.
  void Assign(TPersistent* Source) override;
  // Every projected outline point lies in the rectangle (edges included); true when empty.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  // A closed polyline's bottom or top face, or a wall of a thick one.
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  // A projected segment or vertical edge touches the rectangle; never below three outline
  // points.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  // Every vertex by the world vector (through world coordinates and back); P1 stays.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  // The crossings with heavy polylines (meshes included).
  bool IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                      TFangResult& Fangresult) override;
  int32_t SortOrder() override;

  // Appends a vertex at P and notifies.
  void AddPoint(const TPoint3D& P);
  // The outline and spline frame points from the vertices.
  void CalcVirtualPoints();

  // ---- properties; a setter given a different value stores it and notifies ----
  [[nodiscard]] TPoint3D GetP1() const { return FP1; }
  // Equal within 1e-10 per axis counts as unchanged.
  void SetP1(const TPoint3D& Value);
  [[nodiscard]] int32_t GetFlag70() const { return FFlag70; }
  void SetFlag70(int32_t Value);
  // Default segment widths: stored and copied, not drawn.
  [[nodiscard]] double GetStartWidth() const { return FStartWidth; }
  void SetStartWidth(double Value);
  [[nodiscard]] double GetEndWidth() const { return FEndWidth; }
  void SetEndWidth(double Value);
  [[nodiscard]] bool IsClosed() const { return (FFlag70 & kPolylineClosedFlag) != 0; }

  [[nodiscard]] TVertexList& GetVertexList() { return FVertexList; }
  [[nodiscard]] const TVertexList& GetVertexList() const { return FVertexList; }
  // The vertex points, bulges not expanded.
  [[nodiscard]] TPointList GetPolyPoints() const { return FVertexList.ToPointList(); }
  [[nodiscard]] const TPoint3DList& GetVirtualPoints() const { return FVirtualPoints; }
  [[nodiscard]] const TPoint3DList& GetSplineFramePoints() const { return Fsplfrm_pts; }

 protected:
  // The outline and its wall; a thick polyline stacks its dash pieces up its wall.
  void BuildContinuousList(TRenderContextInfo& rci,
                           const TParentDrawStates& ParentDrawStates) override;
  [[nodiscard]] bool DashesStandUpWall() const override { return FThickness != 0; }

  // Vertices and midpoints of straight segments; never caught below two vertices.
  [[nodiscard]] bool IsCaught(const TPoint& Cursor, const TFangContextInfo& FCI) override;
  void OfferSnapPoints(const entity_pick::SnapSearch& Search) override;

  // Widens the extents by every outline point taken to the world, with WithThickness also by
  // its copy raised by the thickness; whether there was a point.
  bool GrowExtentsByOutline(bool WithThickness);

  // int "FFlag70", floats "FStartWidth" and "FEndWidth", point3d "FP1", cadlist "VertexList".
  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;

 private:
  template <typename T>
  void store_and_notify(T& Field, const T& Value);

 protected:
  TPoint3D FP1;
  int32_t FFlag70;
  double FStartWidth;
  double FEndWidth;
  TVertexList FVertexList;
  TPoint3DList FVirtualPoints;
  TPoint3DList Fsplfrm_pts;
};

}  // namespace cad
