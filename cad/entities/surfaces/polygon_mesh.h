#pragma once
// TPolygon_mesh_, the polygon mesh (entity kind 16): a grid of M x N points stored row by row
// as the vertices of a heavy polyline, drawn as grid lines or as shaded triangle strips.
// Flag70 bit 1 closes each column (last row back to the first), bit 32 each row.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cad/entities/polylines/polyline.h"

namespace cad {

namespace entity_kind {
inline constexpr uint8_t kPolygonMesh = 16;
}  // namespace entity_kind

// Flag70 bit of a polygon mesh closed along its rows.
inline constexpr int32_t kMeshClosedNFlag = 32;
// OCFlag bit that asks for the shaded surface under a filling polygon mode.
inline constexpr int32_t kMeshShadedFlag = 1;

class TPolygon_mesh_ : public TPolyline_ {
 public:
  // The heavy polyline with thickness 0 and both widths 0, then the five mesh values.
  TPolygon_mesh_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const TPoint3D& P1_,
                 const TVertexList* VertexList_, uint8_t Flag70_, uint8_t Flag71_, uint8_t Flag72_,
                 uint8_t Flag73_, uint8_t Flag74_, uint8_t Flag75_, int16_t ColIndex,
                 int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
                 uint8_t EntityKind_, const std::string& Entityhandle);
  const char* ClassName() const override { return "TPolygon_mesh_"; }

  // The outline points only; thickness plays no part; dirty without points.
  void RebuildExtents() override;
  // The heavy polyline's, then from a polygon mesh the five mesh values.
  void Assign(TPersistent* Source) override;
  // A projected grid segment along a row or a column touches the window (closing segments are
  // not tested); never below three outline points.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  int32_t SortOrder() override;

  // The grid in use: (Flag71, Flag72) for the plain surface (Flag75 0), else (Flag73, Flag74).
  [[nodiscard]] int32_t RowCount() const { return Flag75 == 0 ? Flag71 : Flag73; }
  [[nodiscard]] int32_t ColumnCount() const { return Flag75 == 0 ? Flag72 : Flag74; }

  // The grid lines: every row, then every column, closed as Flag70 says. A grid point beyond
  // the outline is the origin.
  [[nodiscard]] std::vector<std::vector<TPoint3D>> WireStrips() const;
  // One vertex of a shaded triangle strip, with the normal set before it, if any.
  struct StripVertex {
    std::optional<TPoint3D> normal;
    TPoint3D p;
  };
  // The triangle strips between neighbouring rows, and the one joining the last row to the
  // first when the columns are closed.
  [[nodiscard]] std::vector<std::vector<StripVertex>> ShadedStrips() const;

  uint8_t Flag71;  // M of the plain grid
  uint8_t Flag72;  // N of the plain grid
  uint8_t Flag73;  // M of the smoothed grid
  uint8_t Flag74;  // N of the smoothed grid
  uint8_t Flag75;  // surface type; 0 plain

 protected:
  // Grid lines, or shaded strips when the polygon mode fills and OCFlag bit 1 is set; the
  // dash pieces of a patterned line type are drawn once, as cut.
  void BuildContinuousList(TRenderContextInfo& rci,
                           const TParentDrawStates& ParentDrawStates) override;
  [[nodiscard]] bool DashesStandUpWall() const override { return false; }

 private:
  // Outline point k; the origin beyond the outline.
  [[nodiscard]] TPoint3D grid_point(int32_t k) const { return GetVirtualPoints().GetItem(k); }
};

}  // namespace cad
