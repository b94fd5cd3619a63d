// The arcball's state as single-precision short properties of a universal object.

#include <array>
#include <cmath>
#include <cstdint>

#include "cad/navigation/arcball.h"
#include "objectlist/core/universal_object.h"

namespace cad {

namespace {

// Property ids: the four vectors and quaternions in four ids each, x y z w, then the
// accumulated matrix column by column (id 1024 + 4 j + i holds m[i][j]).
constexpr int32_t kDownPointId = 1000;
constexpr int32_t kNowPointId = 1004;
constexpr int32_t kDragQuaternionId = 1008;
constexpr int32_t kDownQuaternionId = 1012;
constexpr int32_t kArcFromId = 1016;
constexpr int32_t kArcToId = 1020;
constexpr int32_t kMatrixId = 1024;
constexpr int32_t kValueCount = 40;

void write_quaternion(objectlist::TUniversalObject& o, int32_t id, const TQuaternion& q) {
  o.SetShortPropValue_Single(q.x, id);
  o.SetShortPropValue_Single(q.y, id + 1);
  o.SetShortPropValue_Single(q.z, id + 2);
  o.SetShortPropValue_Single(q.w, id + 3);
}

TQuaternion quaternion_at(const std::array<float, kValueCount>& values, int32_t id) {
  const auto i = static_cast<size_t>(id - kDownPointId);
  return {values[i], values[i + 1], values[i + 2], values[i + 3]};
}

// All 40 values, or false when one is missing, of another kind or not a finite number.
bool read_all_values(const objectlist::TUniversalObject& o,
                     std::array<float, kValueCount>& values) {
  for (int32_t k = 0; k < kValueCount; ++k) {
    float v = 0;
    if (o.GetShortPropValue_Single(kDownPointId + k, v) == nullptr) return false;
    if (!std::isfinite(v)) return false;
    values[static_cast<size_t>(k)] = v;
  }
  return true;
}

}  // namespace

void TArcball::SaveToUniObject(objectlist::TUniversalObject* aobject) const {
  if (aobject == nullptr) return;
  write_quaternion(*aobject, kDownPointId, FvDown);
  write_quaternion(*aobject, kNowPointId, FvNow);
  write_quaternion(*aobject, kDragQuaternionId, FqDrag);
  write_quaternion(*aobject, kDownQuaternionId, FqDown);
  write_quaternion(*aobject, kArcFromId, FvrFrom);
  write_quaternion(*aobject, kArcToId, FvrTo);
  for (int32_t j = 0; j < 4; ++j) {
    for (int32_t i = 0; i < 4; ++i) {
      aobject->SetShortPropValue_Single(FmDown[static_cast<size_t>(i)][static_cast<size_t>(j)],
                                        kMatrixId + 4 * j + i);
    }
  }
}

bool TArcball::LoadFromUniobject(const objectlist::TUniversalObject* aobject) {
  std::array<float, kValueCount> values{};
  const bool taken = aobject != nullptr && read_all_values(*aobject, values);
  if (taken) {
    FvDown = quaternion_at(values, kDownPointId);
    FvNow = quaternion_at(values, kNowPointId);
    FqDrag = quaternion_at(values, kDragQuaternionId);
    FqDown = quaternion_at(values, kDownQuaternionId);
    FvrFrom = quaternion_at(values, kArcFromId);
    FvrTo = quaternion_at(values, kArcToId);
    TMatrix4f m{};
    for (int32_t j = 0; j < 4; ++j) {
      for (int32_t i = 0; i < 4; ++i) {
        m[static_cast<size_t>(i)][static_cast<size_t>(j)] =
            values[static_cast<size_t>(kMatrixId - kDownPointId + 4 * j + i)];
      }
    }
    FmDown = m;
  }
  // The derived values follow from what was loaded (or from the current fields).
  FDragging = true;
  Update();
  FDragging = false;
  return taken;
}

}  // namespace cad
