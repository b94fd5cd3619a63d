#pragma once
// TLeader_, the leader entity (entity kind 31): the pointer line of an annotation. A path of
// world points (LeaderPoints) from an arrowhead at the first vertex to the annotation at the
// last, drawn as straight segments or as a cubic spline through the vertices, optionally
// finished by a hook line along the annotation's x direction. Arrow size and gap come from a
// dimension style of the document, found by handle, else from the document's global style;
// the arrowhead is a built-in filled triangle or a block of the document's block table.
//
// A leader with fewer than two vertices has no path: it draws nothing and is never hit.

#include <cstdint>
#include <optional>
#include <string>

#include "cad/entities/cad_entity.h"
#include "cad/entities/curves/spline.h"
#include "cad/geometry/cad_types.h"

namespace cad {

class TCAD_Block;
class TCAD_DimStyle;

class TLeader_ : public TCAD_Entity {
 public:
  // Straight path, arrowhead on, hook line along +XDir, the spline path dirty; every other
  // value zero or empty. Sends no change notification.
  TLeader_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, int16_t ColIndex,
           int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
           const std::string& Entityhandle);
  const char* ClassName() const override { return "TLeader_"; }

  // The path as one line strip (the spline path rebuilt first when dirty), the hook line and
  // the arrowhead. Nothing with fewer than two vertices.
  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override;
  // The base notification; the spline path is rebuilt when next drawn.
  void NotifyChange(TObject* Sender) override;
  // The vertices only; the extents stay dirty without any.
  void RebuildExtents() override;
  // From a leader: switches, annotation values, direction, offset, style handle and vertices.
  // The spline path is not copied: it is rebuilt when drawn.
  void Assign(TPersistent* Source) override;
  // Every projected vertex lies in the window; true without vertices.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  // A leader has no inside.
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  // A projected segment between consecutive vertices touches the window.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  // The vertices are world points: each moves by the offset, whatever the extrusion.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  int32_t SortOrder() override;

  // ---- values; a setter given a different value stores it and notifies ----
  [[nodiscard]] uint8_t GetPathType() const { return FPathType; }
  // 1: a spline through the vertices; anything else: straight segments.
  void SetPathType(uint8_t Value);
  [[nodiscard]] uint8_t GetArrowheadOn() const { return FArrowheadon; }
  void SetArrowheadOn(uint8_t Value);
  [[nodiscard]] uint8_t GetHooklineOnXDir() const { return FHooklineonxdir; }
  // 1: the hook line runs along +XDir; anything else: along -XDir.
  void SetHooklineOnXDir(uint8_t Value);
  [[nodiscard]] uint8_t GetHasHookLine() const { return Fhashookline; }
  void SetHasHookLine(uint8_t Value);
  [[nodiscard]] int16_t GetAnnoType() const { return Fannotype; }
  void SetAnnoType(int16_t Value);
  [[nodiscard]] int16_t GetColorForByBlock() const { return FColorForByBlock; }
  void SetColorForByBlock(int16_t Value);
  [[nodiscard]] TPoint3D GetXDir() const { return FXdir; }
  // Equal within 1e-10 per axis counts as unchanged (also for OffsetToBlockInsp).
  void SetXDir(const TPoint3D& Value);
  [[nodiscard]] TPoint3D GetOffsetToBlockInsp() const { return FOffsetToBlockInsPt; }
  void SetOffsetToBlockInsp(const TPoint3D& Value);
  [[nodiscard]] const std::string& GetDimstyleObjHandle() const { return FDimstyleObjHandle; }
  void SetDimstyleObjHandle(const std::string& Value);
  [[nodiscard]] const std::string& GetAnnotationHandle() const { return FAnnotationhandle; }
  // "00": the leader has no annotation.
  void SetAnnotationHandle(const std::string& Value);
  [[nodiscard]] double GetAnnoHeight() const { return FAnnoheight; }
  void SetAnnoHeight(double Value);
  [[nodiscard]] double GetAnnowidth() const { return FAnnowidth; }
  // The hook line reaches this far beyond the last vertex, plus the style's gap.
  void SetAnnowidth(double Value);
  [[nodiscard]] TSplineOptions GetSplineOptions() const { return FSplineOptions; }
  // The notification that follows marks the spline path dirty again at once.
  void SetSplineOptions(TSplineOptions Value);

  // ---- the path, read by the drawing and by tests ----
  // The effective vertex i: the first inset by the arrowhead where the arrowhead asks for it,
  // the last pulled back along the hook for a steep last segment. The origin for an index
  // outside the vertices.
  [[nodiscard]] TPoint3D GetPathPoint(int32_t i) const;
  // The cached spline path, the control points and the knots of the last rebuild.
  [[nodiscard]] const TPointList& GetSplinePoints() const { return FSplinePoints; }
  [[nodiscard]] const TPointList4D& GetControlPoints() const { return FControlPoints; }
  [[nodiscard]] const TDoubleArray& GetKnotValue() const { return FKnotValue; }
  // The arrowhead's size: the style's DIMASZ x DIMSCALE when positive, else the global's.
  [[nodiscard]] double GetArrowSize() const;

  // The vertices in world coordinates: first = arrowhead tip, last = annotation end. A change
  // reaches the spline path only through a later NotifyChange.
  TPointList LeaderPoints;

 protected:
  // Once the pick square touches a path of two vertices or more: every vertex as an end
  // point (OSMode bit 1).
  [[nodiscard]] bool IsCaught(const TPoint& Cursor, const TFangContextInfo& FCI) override;
  void OfferSnapPoints(const entity_pick::SnapSearch& Search) override;

 private:
  template <typename T>
  void store_and_notify(T& Field, const T& Value);
  void store_point_and_notify(TPoint3D& Field, const TPoint3D& Value);

  // The style named by DimstyleObjHandle, and the document's global style; null without.
  [[nodiscard]] const TCAD_DimStyle* dim_style() const;
  [[nodiscard]] const TCAD_DimStyle* global_dim_style() const;
  // The style's leader arrowhead block handle when a style is found and names a block
  // arrowhead (not "00"); none for the built-in triangle.
  [[nodiscard]] std::optional<std::string> arrow_block_handle() const;
  // The path inset s: DIMASZ unscaled, of the global style where the style has none.
  [[nodiscard]] double path_inset() const;
  // |DIMGAP| x DIMSCALE of the style or the global one.
  [[nodiscard]] double hook_gap() const;
  // The hook line's direction: XDir, or -XDir unless HooklineOnXDir is 1.
  [[nodiscard]] TPoint3D hook_direction() const;
  // The last segment, in the extrusion's plane, lies more than 15 degrees off its x axis.
  [[nodiscard]] bool last_segment_steep() const;
  [[nodiscard]] TCAD_Block* arrow_block(const std::string& handle) const;

  void CalcKnots();
  void CalcControlPoints();
  const TPointList& CalcSplinePoints();
  // The fit points of the spline path: the effective vertices but the last, then the last
  // stored vertex.
  [[nodiscard]] TPointList spline_fit_points() const;

  void draw_straight_path(double asz, double gap);
  void draw_spline_path(double gap);
  void draw_triangle(const TPoint3D& tip, const TPoint3D& base, const TPoint3D& d,
                     double asz) const;
  void DrawArrowBlock(const std::string& handle, double asz,
                      const TParentDrawStates& ParentDrawStates, TRenderContextInfo& rci);

  uint8_t FPathType = 0;
  uint8_t FArrowheadon = 1;
  uint8_t FHooklineonxdir = 1;
  uint8_t Fhashookline = 0;
  int16_t Fannotype = 0;
  int16_t FColorForByBlock = 0;
  double FAnnoheight = 0;
  double FAnnowidth = 0;
  TPoint3D FXdir;
  TPoint3D FOffsetToBlockInsPt;
  std::string FDimstyleObjHandle;
  std::string FAnnotationhandle;
  TPointList FSplinePoints;
  TPointList4D FControlPoints;
  TDoubleArray FKnotValue;
  TSplineOptions FSplineOptions{soPointsDirty};
};

}  // namespace cad
