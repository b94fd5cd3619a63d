// The perpendicular snap (OSMode bit 128) of circles, arcs, lightweight circles and faces,
// measured from the snap object's last point, which the document hands on.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

#include "cad/entities/curves/arc.h"
#include "cad/entities/curves/circle.h"
#include "cad/entities/curves/lwcircle.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/surfaces/face3d.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/entity_test_support.h"

namespace cad {
namespace {

using test_support::plan_pixel;

// Each table row builds one entity, puts the cursor on it and calls ClosestVertex, then compares
// the entity, flag and point in the result with the row. The snap mode stays on the perpendicular
// bit throughout, while the last point changes from row to row through the document. The list is
// given the document's address, so the document is declared first and outlives it.
constexpr int32_t kPerpendicular = 128;

// A document whose snap object last gave `last`.
class LastPointDocument : public test_support::FakeDocument {
 public:
  std::optional<TPoint3D> SnapLastPoint() const override { return last; }
  std::optional<TPoint3D> last;
};

TEST(PerpendicularSnap, TheRoundKindsOfferTheirPointTowardsTheLastPointTheFacesTheirFeet) {
  LastPointDocument document;
  document.os_mode = kPerpendicular;
  TCAD_EntityList list{&document, eltStandard};
  const double quarter = std::numbers::pi / 2;
  struct Row {
    const char* name;
    // A factory rather than a ready entity: the list is cleared at the start of each row, so an
    // entity built along with the table would be gone before its turn.
    std::function<TCAD_Entity*()> make;
    std::optional<TPoint3D> last;
    TPoint3D cursor;
    std::optional<TPoint3D> caught;
  };
  // Each coordinate of the point at 45 degrees on a circle of radius 5, about 3.536. The direction
  // from the centre to (12, 12) meets the arc there.
  const double d = 5 / std::sqrt(2.0);
  const Row rows[] = {
      {"circle",
       [&] { return list.AddCircle(1, 1, 0, ZAxis3D, 0, 0, ZeroPoint3D, 5); },
       TPoint3D{0, 12, 0},
       {0, 5, 0},
       TPoint3D{0, 5, 0}},
      {"circle without a last point",
       [&] { return list.AddCircle(1, 1, 0, ZAxis3D, 0, 0, ZeroPoint3D, 5); },
       std::nullopt,
       {0, 5, 0},
       std::nullopt},
      {"arc, the direction within its sweep",
       [&] { return list.AddArc(1, 1, 0, ZAxis3D, 0, 0, quarter, ZeroPoint3D, 5); },
       TPoint3D{12, 12, 0},
       {d, d, 0},
       TPoint3D{d, d, 0}},
      {"arc, the direction outside its sweep",
       [&] { return list.AddArc(1, 1, 0, ZAxis3D, 0, 0, quarter, ZeroPoint3D, 5); },
       TPoint3D{-12, -12, 0},
       {d, d, 0},
       std::nullopt},
      {"lightweight circle turned by 30 degrees",
       [&] {
         TLWCircle_* c = list.AddLWCircle(ZAxis3D, ZeroPoint3D, 5);
         // The turn must not move the catch: towards (0, 12) it is still (0, 5), as for the
         // unturned circle.
         c->SetAngle(30);
         return c;
       },
       TPoint3D{0, 12, 0},
       {0, 5, 0},
       TPoint3D{0, 5, 0}},
      {"face: the foot on an edge's line",
       [&] {
         return list.Add3DFace(1, 1, ZAxis3D, 0, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, 0);
       },
       TPoint3D{5, 20, 0},
       {5, 10, 0},
       TPoint3D{5, 10, 0}},
  };
  for (const Row& r : rows) {
    list.Clear();
    document.last = r.last;
    TCAD_Entity* entity = r.make();
    TFangContextInfo context;
    // The same mapping turns the cursor into a pixel below. The cursor lies on the curve or edge
    // in each row, so a miss comes from the snap rule and not from distance.
    context.map_fn = plan_pixel;
    context.Fangrectwidth = 4;
    TFangResult result;
    // The smallest squared distance so far; it starts huge so that the first candidate can win.
    result.SquareDistance = 2147483647.0;
    entity->ClosestVertex(plan_pixel(r.cursor, nullptr), context, result);
    // Leaving the row here also keeps the empty optional from being dereferenced below.
    if (!r.caught) {
      EXPECT_EQ(result.Entity, nullptr) << r.name;
      continue;
    }
    EXPECT_EQ(result.Entity, entity) << r.name;
    EXPECT_EQ(result.OsModeFlag, kPerpendicular) << r.name;
    EXPECT_LT(result.closest_vertex.Distance(*r.caught), 1e-9) << r.name;
  }
}

}  // namespace
}  // namespace cad
