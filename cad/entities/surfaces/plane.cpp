// The plane's measures, their writers and the vertices it draws.

#include "cad/entities/surfaces/plane.h"

#include <algorithm>
#include <utility>

#include "cad/entities/entity_sort_order.h"

namespace cad {

// The fields start at 0, so the writers store and notify only for values that differ from that;
// the zero offsets change nothing. Width and Height are not parameters and stay 0 until set.
TPlane_::TPlane_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                 double Angle_, const TPoint3D& p, int16_t ColIndex, int32_t LayerID,
                 int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                 const std::string& Entityhandle)
    : TPoint_(LW, LTS, Visi, Extr, Thickness_, Angle_, p, ColIndex, LayerID, LinetypeID,
              ParentEntityList_, EntityKind_, Entityhandle) {
  SetXScope(0.1f);
  SetYScope(0.1f);
  SetXTiles(1);
  SetYTiles(1);
  SetXOffset(0);
  SetYOffset(0);
  SetStyle(TPlaneStyles{psSingleQuad, psTileTexture});
}

// Shared by the writers so that a repeated value causes no rebuild. The comparison is exact,
// without tolerance, and the field is already updated when StructureChanged runs.
template <typename T>
void TPlane_::store(T& field, T Value) {
  if (field == Value) return;
  field = Value;
  StructureChanged();
}

void TPlane_::SetWidth(float Value) {
  store(FWidth, Value);
}
void TPlane_::SetHeight(float Value) {
  store(FHeight, Value);
}
void TPlane_::SetXOffset(float Value) {
  store(FXOffset, Value);
}
void TPlane_::SetYOffset(float Value) {
  store(FYOffset, Value);
}
void TPlane_::SetXTiles(uint32_t Value) {
  store(FXTiles, Value);
}
void TPlane_::SetYTiles(uint32_t Value) {
  store(FYTiles, Value);
}
void TPlane_::SetStyle(TPlaneStyles Value) {
  store(FStyle, Value);
}

// A texture scope beyond 1 would only repeat what the tiles already repeat.
void TPlane_::SetXScope(float Value) {
  store(FXScope, Value);
  // Only the upper end is limited: 2.5 ends as 1, while 0 or a negative scope is kept.
  FXScope = std::min(FXScope, 1.0f);
}

void TPlane_::SetYScope(float Value) {
  store(FYScope, Value);
  FYScope = std::min(FYScope, 1.0f);
}

// Runs clockwise from the upper left as seen from +z: width 4 and height 2 give (-2, 1), (2, 1),
// (2, -1), (-2, -1).
std::array<TPoint3D, 4> TPlane_::Corners() const {
  const float hw = FWidth * 0.5f;
  const float hh = FHeight * 0.5f;
  return {TPoint3D{-hw, hh, 0}, TPoint3D{hw, hh, 0}, TPoint3D{hw, -hh, 0}, TPoint3D{-hw, -hh, 0}};
}

// First settles the texture span, then lays it over one quad or over the grid. Without
// psTileTexture the span is 0 to the scope and the offsets are ignored. With it, 3 tiles of scope
// 0.5 and offset 0.25 run s from 0.25 to 1.75.
PlaneDrawing TPlane_::Drawing() const {
  const float hw = FWidth * 0.5f;
  const float hh = FHeight * 0.5f;
  float s0 = 0;
  float t0 = 0;
  float s1 = FXScope;
  float t1 = FYScope;
  if (FStyle.Contains(psTileTexture)) {
    s0 = FXOffset;
    s1 = static_cast<float>(FXTiles) * FXScope + FXOffset;
    t0 = FYOffset;
    t1 = static_cast<float>(FYTiles) * FYScope + FYOffset;
  }

  PlaneDrawing drawing;
  drawing.single_quad = FStyle.Contains(psSingleQuad);
  if (drawing.single_quad) {
    // Counter-clockwise from the upper right, the same facing as the strips below. This branch
    // comes before the check for 0 tiles, so a single quad is produced whatever the tile counts
    // are.
    drawing.strips.push_back(
        {{s1, t1, hw, hh}, {s0, t1, -hw, hh}, {s0, t0, -hw, -hh}, {s1, t0, hw, -hh}});
    return drawing;
  }
  // No tiles along an axis: nothing to divide into.
  if (FXTiles == 0 || FYTiles == 0) return drawing;

  const float ds = (s1 - s0) / static_cast<float>(FXTiles);
  const float dt = (t1 - t0) / static_cast<float>(FYTiles);
  const float dx = FWidth / static_cast<float>(FXTiles);
  const float dy = FHeight / static_cast<float>(FYTiles);
  // The rows' t starts at 0 whatever YOffset says: the offset shifts only the span.
  float lower_t = 0;
  float lower_y = -hh;
  for (uint32_t j = 0; j < FYTiles; ++j) {
    // Computed from the row number instead of summed up, so rounding does not build up over many
    // rows. With height 2 and 2 tiles, upper_y is 0 and then 1.
    const float upper_t = static_cast<float>(j + 1) * dt;
    const float upper_y = static_cast<float>(j + 1) * dy - hh;
    std::vector<PlaneVertex> strip;
    strip.reserve(2 * (FXTiles + 1));
    // Runs to FXTiles inclusive because n tiles have n + 1 borders: 3 tiles give 8 vertices. Upper
    // before lower makes the strip's first triangle counter-clockwise for a positive size.
    for (uint32_t i = 0; i <= FXTiles; ++i) {
      const float s = static_cast<float>(i) * ds + s0;
      const float x = static_cast<float>(i) * dx - hw;
      strip.push_back({s, upper_t, x, upper_y});
      strip.push_back({s, lower_t, x, lower_y});
    }
    drawing.strips.push_back(std::move(strip));
    // The next row reuses exactly these values for its lower edge, so neighbouring rows meet
    // without gaps.
    lower_t = upper_t;
    lower_y = upper_y;
  }
  return drawing;
}

void TPlane_::RebuildExtents() {
  const float hw = FWidth * 0.5f;
  const float hh = FHeight * 0.5f;
  for (const TPoint3D& c :
       {TPoint3D{-hw, -hh, 0}, TPoint3D{hw, -hh, 0}, TPoint3D{hw, hh, 0}, TPoint3D{-hw, hh, 0}}) {
    grow_extents(c);
  }
  // Cleared last, once all four corners have been added.
  FEntityOptions.Exclude(eoExtentsDirty);
}

void TPlane_::Assign(TPersistent* Source) {
  TPoint_::Assign(Source);
  // A source that is not a plane leaves the measures here untouched; only the base class's part is
  // taken.
  if (auto* source = dynamic_cast<TPlane_*>(Source)) {
    FXOffset = source->FXOffset;
    FYOffset = source->FYOffset;
    // Copied without clamping, since the source's own writers have already limited its scopes to
    // 1.
    FXScope = source->FXScope;
    FYScope = source->FYScope;
    FWidth = source->FWidth;
    FHeight = source->FHeight;
    FXTiles = source->FXTiles;
    FYTiles = source->FYTiles;
    FStyle = source->FStyle;
    FNoZWrite = source->FNoZWrite;
  }
}

// The corners are kept relative to the plane's own point, so moving that point moves the whole
// rectangle.
void TPlane_::Move_(const TPoint3D& Relativ_dPoint) {
  TPoint_::Move_(Relativ_dPoint);
}

int32_t TPlane_::SortOrder() {
  return sort_order::kPlane;
}

}  // namespace cad
