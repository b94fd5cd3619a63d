#pragma once
// TShadowPlane_, the shadow plane entity (entity kind 35): a plane that also casts, onto its
// own surface, the shadows that one light throws from a node of the object tree (or from the
// whole document). The shadows are clipped to the plane's pixels by the stencil buffer and to
// its screen rectangle by the scissor test. A camera behind the plane sees neither plane nor
// shadows.
//
// The plane references its node and light without owning them.

#include <cstdint>
#include <string>

#include "cad/entities/surfaces/plane.h"
#include "cad/render/enum_set.h"

namespace cad {

class CADTreeNode;
class TLight_;

namespace entity_kind {
inline constexpr uint8_t kShadowPlane = 35;
}  // namespace entity_kind

enum TShadowPlaneOption : uint8_t { spoUseStencil, spoScissor, spoTransparent, spoIgnoreZ };
using TShadowPlaneOptions = EnumSet<TShadowPlaneOption>;

class TShadowPlane_ : public TPlane_ {
 public:
  // The plane's constructor; no caster node, no light, grey translucent shadows, stencil and
  // scissor on.
  TShadowPlane_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                double Angle_, const TPoint3D& p, int16_t ColIndex, int32_t LayerID,
                int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                const std::string& Entityhandle);
  const char* ClassName() const override { return "TShadowPlane_"; }

  // The plane, then the casters flattened onto it in the shadow colour. Returns at once when
  // re-entered (the plane is part of what casts). GL state, matrices and the buffer's view
  // matrix are as before on every path.
  void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                const TParentDrawStates& ParentDrawStates) override;
  // From another shadow plane also node, light, colour, options and both events.
  void Assign(TPersistent* Source) override;
  int32_t SortOrder() override;

  // The GL matrix (column-major) that flattens every point onto the plane through PlanePoint
  // with normal PlaneNormal along the rays from Light (w 0: from infinitely far).
  [[nodiscard]] static TGLMatrixf ShadowMatrix(const TPoint3D& PlanePoint,
                                               const TPoint3D& PlaneNormal, const TVector4f& Light);

  // Node, light and options: a changed value notifies the change.
  [[nodiscard]] CADTreeNode* GetShadowingObject() const { return FShadowingObject; }
  void SetShadowingObject(CADTreeNode* Value);
  [[nodiscard]] TLight_* GetShadowedLight() const { return FShadowedLight; }
  void SetShadowedLight(TLight_* Value);
  [[nodiscard]] TShadowPlaneOptions GetShadowOptions() const { return FShadowOptions; }
  void SetShadowOptions(TShadowPlaneOptions Value);
  [[nodiscard]] const TVector4f& GetShadowColor() const { return FShadowColor; }
  void SetShadowColor(const TVector4f& Value) { FShadowColor = Value; }
  [[nodiscard]] const TNotifyEvent& GetOnBeginRenderingShadows() const {
    return FOnBeginRenderingShadows;
  }
  void SetOnBeginRenderingShadows(TNotifyEvent v) { FOnBeginRenderingShadows = std::move(v); }
  [[nodiscard]] const TNotifyEvent& GetOnEndRenderingShadows() const {
    return FOnEndRenderingShadows;
  }
  void SetOnEndRenderingShadows(TNotifyEvent v) { FOnEndRenderingShadows = std::move(v); }

 private:
  [[nodiscard]] bool camera_in_front(const TRenderContextInfo& rci) const;
  void set_scissor(const TRenderContextInfo& rci);
  void draw_plane(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates);
  void cast_shadows(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates);

  bool FRendering = false;
  CADTreeNode* FShadowingObject = nullptr;
  TLight_* FShadowedLight = nullptr;
  TVector4f FShadowColor{0.8f, 0.8f, 0.8f, 0.3f};
  TShadowPlaneOptions FShadowOptions{spoUseStencil, spoScissor};
  TNotifyEvent FOnBeginRenderingShadows;
  TNotifyEvent FOnEndRenderingShadows;
};

}  // namespace cad
