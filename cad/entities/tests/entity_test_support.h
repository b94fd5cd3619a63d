#pragma once
// What the entity tests share: a point comparison, views that map one drawing unit to one
// pixel, and a snap run that reports what ClosestVertex found.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "cad/entities/cad_entity.h"
#include "cad/geometry/matrix4.h"

namespace cad::test_support {

inline constexpr double kPointTolerance = 1e-9;

inline void ExpectNear(const TPoint3D& actual, const TPoint3D& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, kPointTolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, kPointTolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, kPointTolerance) << what;
}

// The pixel of P: the top view shows x and y, the front view x and z, both rounded.
inline platform::TPoint project(const TPoint3D& P, pMatrix OCS, bool front) {
  const TPoint3D w = OCS != nullptr ? TransformPoint3D(P, *OCS) : P;
  return {static_cast<int32_t>(std::lround(w.x)),
          static_cast<int32_t>(std::lround(front ? w.z : w.y))};
}

// The top view's pixel of P: one pixel per drawing unit, x and y rounded.
inline platform::TPoint plan_pixel(const TPoint3D& P, pMatrix OCS) {
  return project(P, OCS, false);
}

// A view that projects as above and catches within catch_width pixels.
inline TFangContextInfo View(bool front = false, uint8_t catch_width = 10) {
  TFangContextInfo context;
  context.Fangrectwidth = catch_width;
  context.map_fn = [front](const TPoint3D& P, pMatrix OCS) { return project(P, OCS, front); };
  return context;
}

// What one ClosestVertex call found, from a far start.
struct SnapResult {
  bool hit;
  int32_t flag;
  TPoint3D point;
  size_t candidates;
};

// Also checks that a found snap point belongs to the entity asked.
inline SnapResult Snap(TCAD_Entity& entity, platform::TPoint pixel,
                       const TFangContextInfo& context) {
  TFangResult result;
  result.SquareDistance = 1e12;
  entity.ClosestVertex(pixel, context, result);
  EXPECT_TRUE(result.Entity == nullptr || result.Entity == &entity);
  return {result.Entity != nullptr, result.OsModeFlag, result.closest_vertex,
          result.EntityList.size()};
}

}  // namespace cad::test_support
