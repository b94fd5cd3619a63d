#pragma once
// TPlane_, the plane entity (entity kind 34): a flat rectangle centred on P1 in the plane of its
// extrusion, drawn as one quad or as a grid of tiles whose texture coordinates repeat or shift
// the entity's library material across it. All measures are single precision. A new plane has
// no size and so draws a degenerate quad until Width and Height are set.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cad/entities/points/point_entity.h"
#include "cad/render/enum_set.h"
#include "platform/screen_point.h"

namespace cad {

namespace entity_kind {
inline constexpr uint8_t kPlane = 34;
}  // namespace entity_kind

enum TPlaneStyle : uint8_t { psSingleQuad, psTileTexture };
using TPlaneStyles = EnumSet<TPlaneStyle>;

// One corner as drawn: texture coordinates (s, t) at the plane point (x, y, 0).
struct PlaneVertex {
  float s;
  float t;
  float x;
  float y;
};

// What BuildList draws, without GL: one quad of four vertices, or one triangle strip per row of
// tiles. A count of 0 tiles along an axis draws no strips at all.
struct PlaneDrawing {
  bool single_quad = true;
  std::vector<std::vector<PlaneVertex>> strips;  // the quad is the one "strip" of a single quad
};

class TPlane_ : public TPoint_ {
 public:
  // The point entity's constructor, then scopes 0.1, one tile each way, no offsets and both
  // styles; Width, Height and NoZWrite start at 0 and false.
  TPlane_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
          const TPoint3D& p, int16_t ColIndex, int32_t LayerID, int32_t LinetypeID,
          EntityOwner* ParentEntityList_, uint8_t EntityKind_, const std::string& Entityhandle);
  const char* ClassName() const override { return "TPlane_"; }

  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override;
  // The four corners in world coordinates; the thickness does not count.
  void RebuildExtents() override;
  // From another plane also every measure, without a further notification.
  void Assign(TPersistent* Source) override;
  // All four corners lie in the window (borders included).
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  // One of the four edges touches the window.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  void Move_(const TPoint3D& Relativ_dPoint) override;
  int32_t SortOrder() override;

  // The pixel rectangle (top-down rows) the plane covers in rci's buffer under the document
  // view's current matrix; all zero without a buffer.
  [[nodiscard]] platform::TRect ScreenRect(const TRenderContextInfo& RCI);

  // The vertices BuildList draws, in its order.
  [[nodiscard]] PlaneDrawing Drawing() const;
  // The corners (-w/2, h/2), (w/2, h/2), (w/2, -h/2), (-w/2, -h/2) in the plane's own system.
  [[nodiscard]] std::array<TPoint3D, 4> Corners() const;

  // Each writer but SetNoZWrite does nothing for the value held, else stores it and marks the
  // drawing changed (StructureChanged). The scopes are clamped to 1.
  [[nodiscard]] float GetWidth() const { return FWidth; }
  void SetWidth(float Value);
  [[nodiscard]] float GetHeight() const { return FHeight; }
  void SetHeight(float Value);
  [[nodiscard]] float GetXOffset() const { return FXOffset; }
  void SetXOffset(float Value);
  [[nodiscard]] float GetYOffset() const { return FYOffset; }
  void SetYOffset(float Value);
  [[nodiscard]] float GetXScope() const { return FXScope; }
  void SetXScope(float Value);
  [[nodiscard]] float GetYScope() const { return FYScope; }
  void SetYScope(float Value);
  [[nodiscard]] uint32_t GetXTiles() const { return FXTiles; }
  void SetXTiles(uint32_t Value);
  [[nodiscard]] uint32_t GetYTiles() const { return FYTiles; }
  void SetYTiles(uint32_t Value);
  [[nodiscard]] TPlaneStyles GetStyle() const { return FStyle; }
  void SetStyle(TPlaneStyles Value);
  [[nodiscard]] bool GetNoZWrite() const { return FNoZWrite; }
  void SetNoZWrite(bool Value) { FNoZWrite = Value; }
  // A scope is worth storing only when it is not 1.
  [[nodiscard]] bool XScopeStored() const { return FXScope != 1; }
  [[nodiscard]] bool YScopeStored() const { return FYScope != 1; }

 protected:
  // Touched or hit planes are caught; corners (OSMode bit 1) and edge midpoints (bit 2) snap.
  [[nodiscard]] bool IsCaught(const TPoint& Cursor, const TFangContextInfo& FCI) override;
  void OfferSnapPoints(const entity_pick::SnapSearch& Search) override;

 private:
  template <typename T>
  void store(T& field, T Value);

  float FXOffset = 0;
  float FYOffset = 0;
  float FXScope = 0;
  float FYScope = 0;
  float FWidth = 0;
  float FHeight = 0;
  uint32_t FXTiles = 0;
  uint32_t FYTiles = 0;
  TPlaneStyles FStyle;
  bool FNoZWrite = false;
};

}  // namespace cad
