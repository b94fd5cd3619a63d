#pragma once
// TViewport_, the viewport entity (entity kind 29): a window of a drawing sheet through which
// the document's whole object tree is drawn a second time under the viewport's own view
// (direction, target, centre, twist and zoom). The window is the rectangle Width x Height
// around Center, or the outline of another entity (its clip boundary: a circle, ellipse,
// lightweight polyline, 3D face or spline), written into the stencil buffer first.
//
// Most fields are only stored and copied. No writer notifies: matrix, extents and drawing
// follow a change of Center, Width or Height after the entity's next NotifyChange.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cad/entities/cad_entity.h"

namespace cad {

namespace entity_kind {
inline constexpr uint8_t kViewport = 29;
}  // namespace entity_kind

using TFrozenLayers = std::vector<std::string>;

class TViewport_ : public TCAD_Entity {
 public:
  // The entity base with thickness 0, then the name; everything else zero or empty, no
  // frozen-layer list.
  TViewport_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, int16_t ColIndex,
             int32_t LayerID, int32_t LinetypeID, const std::string& name_,
             EntityOwner* ParentEntityList_, uint8_t EntityKind_, const std::string& Entityhandle);
  const char* ClassName() const override { return "TViewport_"; }

  // Nothing for ID 1. Else the window into the stencil, the object tree under GetViewMatrix
  // where the stencil holds 1, and without a clip boundary the rectangle's border. A
  // viewport reached again while it draws (it is part of the tree) draws nothing; a
  // ViewHeight of 0 shows no model, only the border.
  void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                const TParentDrawStates& ParentDrawStates) override;
  // The viewport draws in DoRender; it has no outline in a line type.
  void BuildList(TRenderContextInfo&, const TParentDrawStates&) override {}
  // The clip boundary's extents, else the rectangle's corners.
  void RebuildExtents() override;
  // The translation to Center; the extrusion plays no part.
  void Rebuild_OCS_WCS_matrix() override;
  // Every field from another viewport, the frozen layers into a list of its own.
  void Assign(TPersistent* Source) override;
  // With a clip handle: the answer of that entity of the object tree (false when there is
  // none there); else all four corners lie in the window.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  // A side of the rectangle touches the window. A touched viewport joins the snap search, but
  // offers no snap point.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  int32_t SortOrder() override;

  // Model to viewport coordinates (row vectors): view direction and target, view centre,
  // twist about Center, zoom Height / ViewHeight.
  [[nodiscard]] Matrix GetViewMatrix() const;
  // The clip boundary entity: the object tree first, then the paper spaces; null without a
  // handle or when neither has it.
  [[nodiscard]] TCAD_Entity* ClipBoundary() const;
  // The clip boundary's outline in viewport coordinates; none without a boundary, for a kind
  // that has no outline or for fewer than three points (the rectangle clips then).
  [[nodiscard]] std::optional<std::vector<TPoint3D>> ClipOutline() const;
  // (-w/2, h/2), (w/2, h/2), (w/2, -h/2), (-w/2, -h/2).
  [[nodiscard]] std::vector<TPoint3D> Corners() const;

  // ---- properties: plain reads and writes ----
  // Null until a list is set; the viewport owns it.
  [[nodiscard]] TFrozenLayers* GetFrozenLayers() const { return FFrozenlayers.get(); }
  void SetFrozenLayers(std::unique_ptr<TFrozenLayers> v) { FFrozenlayers = std::move(v); }
#define CAD_VIEWPORT_FIELD(Type, Name)          \
  [[nodiscard]] const Type& Get##Name() const { \
    return F##Name;                             \
  }                                             \
  void Set##Name(const Type& v) {               \
    F##Name = v;                                \
  }
  CAD_VIEWPORT_FIELD(uint8_t, Stackval)
  CAD_VIEWPORT_FIELD(TPoint3D, Center)
  CAD_VIEWPORT_FIELD(double, Width)
  CAD_VIEWPORT_FIELD(double, Height)
  CAD_VIEWPORT_FIELD(uint8_t, ID)
  CAD_VIEWPORT_FIELD(std::string, Clipboundobjecthandle)
  CAD_VIEWPORT_FIELD(uint32_t, Statusflags)
  CAD_VIEWPORT_FIELD(uint8_t, Rendermode)
  CAD_VIEWPORT_FIELD(std::string, Plotstylesheetname)
  CAD_VIEWPORT_FIELD(uint8_t, UCSVP)
  CAD_VIEWPORT_FIELD(uint8_t, UCSIconAtUCSOrigin)
  CAD_VIEWPORT_FIELD(TPoint3D, UCSOrg)
  CAD_VIEWPORT_FIELD(TPoint3D, UCSXDir)
  CAD_VIEWPORT_FIELD(TPoint3D, UCSYDir)
  CAD_VIEWPORT_FIELD(uint8_t, UCSOrthoViewType)
  CAD_VIEWPORT_FIELD(double, UCSElevation)
  CAD_VIEWPORT_FIELD(std::string, UCSObjectHandle)
  CAD_VIEWPORT_FIELD(std::string, BaseUCSObjectHandle)
  CAD_VIEWPORT_FIELD(TPoint3D, ViewTarget)
  CAD_VIEWPORT_FIELD(TPoint3D, ViewDir)
  CAD_VIEWPORT_FIELD(double, ViewTwist)
  CAD_VIEWPORT_FIELD(double, ViewHeight)
  CAD_VIEWPORT_FIELD(TPoint2D, ViewCenter)
  CAD_VIEWPORT_FIELD(double, Viewlenslength)
  CAD_VIEWPORT_FIELD(double, ViewFrontClip)
  CAD_VIEWPORT_FIELD(double, ViewBackClip)
  CAD_VIEWPORT_FIELD(uint8_t, ViewCircleZoom)
  CAD_VIEWPORT_FIELD(TPoint2D, ViewSnapDist)
  CAD_VIEWPORT_FIELD(TPoint2D, ViewGridDist)
  CAD_VIEWPORT_FIELD(double, ViewSnapAngle)
  CAD_VIEWPORT_FIELD(TPoint2D, ViewSnapBase)
  CAD_VIEWPORT_FIELD(std::string, Name)
#undef CAD_VIEWPORT_FIELD

 private:
  // The window into the stencil: the clip outline, else the rectangle.
  void write_stencil(const std::optional<std::vector<TPoint3D>>& Outline);
  void draw_border() const;

  std::unique_ptr<TFrozenLayers> FFrozenlayers;
  uint8_t FStackval = 0;
  TPoint3D FCenter;
  double FWidth = 0;
  double FHeight = 0;
  uint8_t FID = 0;
  std::string FClipboundobjecthandle;
  uint32_t FStatusflags = 0;
  uint8_t FRendermode = 0;
  std::string FPlotstylesheetname;
  uint8_t FUCSVP = 0;
  uint8_t FUCSIconAtUCSOrigin = 0;
  TPoint3D FUCSOrg;
  TPoint3D FUCSXDir;
  TPoint3D FUCSYDir;
  uint8_t FUCSOrthoViewType = 0;
  double FUCSElevation = 0;
  std::string FUCSObjectHandle;
  std::string FBaseUCSObjectHandle;
  TPoint3D FViewTarget;
  TPoint3D FViewDir;
  double FViewTwist = 0;
  double FViewHeight = 0;
  TPoint2D FViewCenter;
  double FViewlenslength = 0;
  double FViewFrontClip = 0;
  double FViewBackClip = 0;
  uint8_t FViewCircleZoom = 0;
  TPoint2D FViewSnapDist;
  TPoint2D FViewGridDist;
  double FViewSnapAngle = 0;
  TPoint2D FViewSnapBase;
  std::string FName;
  bool FRendering = false;
};

}  // namespace cad
