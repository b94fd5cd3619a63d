#pragma once
// TLWPolyline_, the lightweight polyline (entity kind 12): a chain of vertices in one plane of
// its object coordinate system, each starting a straight or (with a bulge) curved segment to
// the next; Flag70 bit 1 closes the chain. The plane lies Flag38 above the OCS origin; a
// thickness extrudes the chain into walls with a bottom and a top cap.
//
// Two representations: the vertex list, which is edited and snapped to, and the outline (arcs
// divided into straight pieces, Segments points per full turn), which is drawn, measured and
// hit-tested. The outline is rebuilt by every NotifyChange except those from its own polyline
// nodes; AddPoint and InsertPoint leave it alone until the caller's NotifyChange.
//
// Vertices and outline are in the OCS without the elevation: OCS_WCS adds it.

#include <cstdint>
#include <string>

#include "cad/entities/cad_entity.h"
#include "cad/geometry/point_list.h"
#include "cad/geometry/vertex_list.h"

namespace cad {

namespace entity_kind {
inline constexpr uint8_t kLWPolyline = 12;
}  // namespace entity_kind

class TLWPolyline_ : public TCAD_Entity {
 public:
  // One vertex per point; vertex i takes bulge i where Bulges has one, else 0 (extra bulges are
  // ignored). Segments starts at 32. Sends no change notification.
  TLWPolyline_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
               const TPointList& Points, const TBulgeList& Bulges, double Flag38_, double Flag43_,
               int16_t Flag70_, int16_t ColIndex, int32_t LayerID, int32_t LinetypeID,
               EntityOwner* ParentEntityList_, uint8_t EntityKind_,
               const std::string& Entityhandle);
  const char* ClassName() const override { return "TLWPolyline_"; }

  // Rebuilds the outline unless Sender is one of the polyline's own drawing nodes.
  void NotifyChange(TObject* Sender) override;
  void RebuildExtents() override;
  // The OCS of the extrusion, raised by the elevation.
  void Rebuild_OCS_WCS_matrix() override;
  // From a lightweight polyline: deep copies of the vertices, the flags and Segments; then the
  // entity data.
  void Assign(TPersistent* Source) override;
  // Every projected outline point lies in the rectangle (edges included); true when empty.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  // The pixel lies in a closed polyline's bottom or top cap, or in one of its walls.
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  // A projected edge (bottom, top or vertical) touches the rectangle.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  // The part along the OCS z axis changes the elevation, the rest moves the vertices.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  // The crossings with lightweight polylines.
  bool IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                      TFangResult& Fangresult) override;
  int32_t SortOrder() override;

  // Without notification: the caller calls NotifyChange when done.
  void AddPoint(const TPoint3D& P, double B);
  // Before Index (0 .. count); platform::EArgumentOutOfRangeException, nothing inserted,
  // outside that.
  void InsertPoint(int32_t Index, const TPoint3D& P, double B);
  // platform::EArgumentOutOfRangeException, nothing removed, for an index outside the list.
  void DeletePoint(int32_t i);
  [[nodiscard]] bool hasBulges() const;
  // Some vertex has a positive start or end width.
  [[nodiscard]] bool hasWidths() const;
  // The outline from the vertex list; empty for an empty list.
  void CalcVirtualPoints();

  // ---- properties; a setter given a different value stores it and notifies ----
  [[nodiscard]] int32_t GetFlag70() const { return FFlag70; }
  void SetFlag70(int32_t Value);
  [[nodiscard]] double GetFlag38() const { return FFlag38; }
  void SetFlag38(double Value);
  // The constant width: stored and copied, not drawn.
  [[nodiscard]] double GetFlag43() const { return FFlag43; }
  void SetFlag43(double Value);
  // Outline points of a full turn; the outline builder takes its low 8 bits.
  [[nodiscard]] int32_t GetSegments() const { return FSegments; }
  void SetSegments(int32_t Value);
  [[nodiscard]] bool IsClosed() const { return (FFlag70 & kPolylineClosedFlag) != 0; }

  [[nodiscard]] TVertexList& GetVertexList() { return FVertexList; }
  [[nodiscard]] const TVertexList& GetVertexList() const { return FVertexList; }
  [[nodiscard]] const TPoint3DList& GetVirtualPoints() const { return FVirtualPoints; }

 protected:
  // A patterned polyline draws its dash pieces only, no walls, caps or fill.
  void BuildContinuousList(TRenderContextInfo& rci,
                           const TParentDrawStates& ParentDrawStates) override;

  // Vertices and midpoints of straight segments, on the bottom and (with thickness) the top;
  // nothing below two vertices. The excluded polyline offers none.
  [[nodiscard]] bool OffersSnapsWhenExcluded() const override { return false; }
  void OfferSnapPoints(const entity_pick::SnapSearch& Search) override;

  // int "FFlag70", float "FFlag38", float "FFlag43", int "FSegments" and the vertex list as the
  // "cadlist" "VertexList".
  void WriteKindXML(xmlNode* aEntityNode) const override;
  // The same fields; the outline of the vertices read must stay within the load's limits.
  XMLStore ReadKindXML(XMLFields& Fields) override;

 private:
  template <typename T>
  void store_and_notify(T& Field, const T& Value);

  int32_t FFlag70;
  double FFlag38 = 0;
  double FFlag43 = 0;
  int32_t FSegments = 32;
  TPoint3DList FVirtualPoints;
  TVertexList FVertexList;
};

}  // namespace cad
