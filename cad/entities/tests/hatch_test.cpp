// The hatch without OpenGL: boundary outlines, the change notification, moves, hit tests and
// the pattern pieces.

#include "cad/entities/surfaces/hatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "cad/entities/curves/arc.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/entity_test_support.h"

namespace cad {
namespace {

using test_support::ExpectNear;
using test_support::FakeDocument;
using test_support::View;

// A pattern piece as plain values: a dot has P2 = P1.
struct Piece {
  bool dot;
  TPoint3D p1;
  TPoint3D p2;
};

// The lines lie offset_y apart, starting at base_y: family(0.5, 1, {}) gives y = 0.5, 1.5, 2.5 and
// so on. Without dashes the lines are unbroken. The dash count has to be taken before the vector
// is moved from, as it would read 0 afterwards.
THatch_::THatchpatterndata family(double base_y, double offset_y, std::vector<double> dashes) {
  THatch_::THatchpatterndata f;
  f.PatternLineBasePoint = {0, base_y};
  f.PatternLineOffset = {0, offset_y};
  f.NumberOfDashLengthItems = static_cast<int16_t>(dashes.size());
  f.DashLength = std::move(dashes);
  return f;
}

class HatchTest : public ::testing::Test {
 protected:
  // A closed square path of four lines.
  std::unique_ptr<TCAD_EntityList> Square(double x0, double y0, double x1, double y1,
                                          int32_t flag = 0) {
    auto path = std::make_unique<TCAD_EntityList>(&document, eltHatchlist);
    const TPoint3D c[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    // The remainder closes the outline: for i = 3 the line runs from c[3] back to c[0].
    for (int i = 0; i < 4; ++i) path->AddLine(1, 1, 0, ZAxis3D, 0, c[i], c[(i + 1) % 4]);
    path->SetListFlag(flag);
    return path;
  }
  THatch_* Add(bool solid = false) {
    return list.AddHatch(1, 1, 0, ZAxis3D, "ANSI31", 0, {}, solid ? 1 : 0);
  }
  // A pattern hatch over the 10 x 10 square, with an island (3..7) when asked.
  THatch_* Patterned(const THatch_::THatchPatternDataArray& families, uint8_t style = 0,
                     bool island = false) {
    THatch_* h = Add();
    h->SetFlag75(style);
    h->SetPatternLineData(families);
    TCAD_EntityListArray paths;
    paths.push_back(Square(0, 0, 10, 10));
    if (island) paths.push_back(Square(3, 3, 7, 7));
    // The array holds unique pointers, so the paths are moved into the hatch and the local array
    // is spent afterwards.
    h->SetPathListArray(std::move(paths));
    return h;
  }
  // Reads the hatch's generated entities in list order. Entities that are neither lines nor points
  // are passed over, so a size check on the result counts strokes and dots alone.
  static std::vector<Piece> Pieces(const THatch_& h) {
    std::vector<Piece> pieces;
    const TCAD_EntityList& list = h.GetHatchEntities();
    for (int32_t i = 0; i < list.Count(); ++i) {
      if (const auto* line = dynamic_cast<const TLine_*>(list.GetItem(i))) {
        pieces.push_back({false, line->GetP1(), line->GetP2()});
      } else if (const auto* point = dynamic_cast<const TPoint_*>(list.GetItem(i))) {
        pieces.push_back({true, point->GetP1(), point->GetP1()});
      }
    }
    return pieces;
  }
  // The pieces on the line y.
  static std::vector<Piece> On(const std::vector<Piece>& pieces, double y) {
    // Looking at P1 is enough because the families of these tests run parallel to the x axis. The
    // tolerance absorbs the rounding of repeated offsets.
    std::vector<Piece> on;
    for (const Piece& p : pieces) {
      if (std::abs(p.p1.y - y) < 1e-9) on.push_back(p);
    }
    return on;
  }

  // Declared before the list, which keeps a pointer to it: members are destroyed in reverse order,
  // so the document outlives the list.
  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

TEST_F(HatchTest, MadeByTheFactoryAndAddHatch) {
  auto* made = dynamic_cast<THatch_*>(list.NewItem(entity_kind::kHatch));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->SortOrder(), 80);
  THatch_* h = Add(true);
  EXPECT_TRUE(h->GetSolidFill());
  EXPECT_EQ(h->GetName(), "ANSI31");
  EXPECT_TRUE(h->GetPathListArray().empty());
}

TEST_F(HatchTest, WithoutPathsNothingIsHitButEveryWindowHoldsIt) {
  THatch_* h = Add();
  EXPECT_FALSE(h->IsTouchRect3D(View(), {-1000, -1000}, {1000, 1000}));
  // With no boundary there is nothing that could lie outside a window, so even a tiny one far from
  // the origin holds the hatch. The touch test above needs something to meet and fails for any
  // size.
  EXPECT_TRUE(h->IsInsideRect3D(View(), {500, 500}, {501, 501}));
  EXPECT_FALSE(h->Is_Point_Inside_Object3D({0, 0}, View()));
  TPoint3D max;
  TPoint3D min;
  // The false result tells the caller that max and min hold no measurement.
  EXPECT_FALSE(h->Max_Min_Extents(max, min));
}

TEST_F(HatchTest, ArcPathsRunMirroredUnlessTheyKeepTheirDirection) {
  struct Row {
    const char* name;
    int32_t oc_flag;
    TPoint3D first, last;
  };
  // The arc has radius 10 and goes from angle 0 to pi/2, that is from (10, 0) to (0, 10). With
  // flag 0 the sign of y changes, which puts the last point at (0, -10); with bit 128 it stays at
  // (0, 10).
  const Row rows[] = {
      {"mirrored and reversed", 0, {10, 0, 0}, {0, -10, 0}},
      {"bit 128 keeps angles and order", 128, {10, 0, 0}, {0, 10, 0}},
  };
  for (const Row& r : rows) {
    auto path = std::make_unique<TCAD_EntityList>(&document, eltHatchlist);
    path->AddArc(1, 1, 0, ZAxis3D, 0, 0, std::numbers::pi / 2, {}, 10)->SetOCFlag(r.oc_flag);
    TCAD_EntityListArray paths;
    paths.push_back(std::move(path));
    THatch_* h = Add();
    h->SetPathListArray(std::move(paths));
    const TPointList& points = h->GetPointListArray().at(0);
    ASSERT_FALSE(points.empty()) << r.name;
    ExpectNear(points.front(), r.first, r.name);
    ExpectNear(points.back(), r.last, r.name);
  }
}

TEST_F(HatchTest, AnAbsurdArcSweepAddsNoPoints) {
  auto path = std::make_unique<TCAD_EntityList>(&document, eltHatchlist);
  // Both sweeps cover 1e12 radians, far too many turns to be split into points. The path still
  // gets its entry in the point lists, only an empty one, so index 0 stays valid.
  path->AddArc(1, 1, 0, ZAxis3D, 0, -1e12, 0, {}, 10);
  path->AddEllipse(1, 1, 0, ZAxis3D, 0, 1e12, 0, {}, {10, 0, 0}, 0.5);
  TCAD_EntityListArray paths;
  paths.push_back(std::move(path));
  THatch_* h = Add();
  h->SetPathListArray(std::move(paths));
  EXPECT_TRUE(h->GetPointListArray().at(0).empty());
}

TEST_F(HatchTest, ThicknessReachesEveryBoundaryEntity) {
  THatch_* h = Patterned({});
  // Set after the paths are in place, so the value has to be handed on to entities the hatch
  // already holds.
  h->SetThickness(5);
  const TCAD_EntityList& path = *h->GetPathListArray()[0];
  for (int32_t i = 0; i < path.Count(); ++i) {
    EXPECT_EQ(path.GetItem(i)->GetThickness(), 5);
    EXPECT_EQ(path.GetItem(i)->GetOCFlag(), 4);
  }
  TPoint3D max;
  TPoint3D min;
  ASSERT_TRUE(h->Max_Min_Extents(max, min));
  // The boundary lies at z = 0, so a thickness of 5 raises the maximum z to 5.
  ExpectNear(max, {10, 10, 5}, "extents take the thickness");
}

TEST_F(HatchTest, AssignCopiesThePathsDeeply) {
  THatch_* source = Patterned({family(0.5, 1, {})}, 0, true);
  // The target starts out solid and without paths, so the checks below can only pass if Assign
  // replaces both.
  THatch_* copy = Add(true);
  copy->Assign(source);
  ASSERT_EQ(copy->GetPathListArray().size(), 2u);
  // Different addresses show that each hatch has lists of its own, while the point lists further
  // down are compared by value.
  EXPECT_NE(copy->GetPathListArray()[0].get(), source->GetPathListArray()[0].get());
  EXPECT_EQ(copy->GetPathListArray()[1]->Count(), 4);
  EXPECT_EQ(copy->GetPointListArray(), source->GetPointListArray());
  EXPECT_FALSE(copy->GetSolidFill());
  EXPECT_EQ(copy->GetPatternLineData().size(), 1u);
}

TEST_F(HatchTest, MoveShiftsP1AndThePatternButNotTheBoundaries) {
  THatch_* h = Patterned({family(0.5, 1, {})});
  h->Move_({10, 0, 0});
  ExpectNear(h->GetP1(), {10, 0, 0}, "P1");
  // The pattern's base point goes from (0, 0.5) to (10, 0.5), the same shift as P1.
  EXPECT_EQ(h->GetPatternLineData()[0].PatternLineBasePoint.x, 10);
  EXPECT_EQ(h->GetPatternLineData()[0].PatternLineBasePoint.y, 0.5);
  const auto* line = dynamic_cast<const TLine_*>(h->GetPathListArray()[0]->GetItem(0));
  ExpectNear(line->GetP1(), {0, 0, 0}, "boundary stays");
}

TEST_F(HatchTest, PickedInsideItsOutlineAndTouchedThroughItsBoundaries) {
  THatch_* h = Patterned({}, 0, true);
  EXPECT_TRUE(h->Is_Point_Inside_Object3D({1, 1}, View()));
  EXPECT_TRUE(h->Is_Point_Inside_Object3D({5, 5}, View())) << "an island counts as inside";
  EXPECT_FALSE(h->Is_Point_Inside_Object3D({12, 5}, View()));
  // This window straddles the right edge at x = 10 and stays clear of the island, which ends at x
  // = 7, so the outer boundary alone must report the touch.
  EXPECT_TRUE(h->IsTouchRect3D(View(), {8, 4}, {12, 6}));
  EXPECT_FALSE(h->IsTouchRect3D(View(), {20, 20}, {30, 30}));
  EXPECT_TRUE(h->IsInsideRect3D(View(), {-1, -1}, {11, 11}));
  // The window stops at x = 9, short of the right edge at x = 10; one side sticking out is enough
  // to refuse.
  EXPECT_FALSE(h->IsInsideRect3D(View(), {-1, -1}, {9, 11}));
}

TEST_F(HatchTest, PatternLinesCutByTheSquare) {
  const std::vector<Piece> pieces = Pieces(*Patterned({family(0.5, 1, {})}));
  // Lines at 0.5, 1.5 up to 9.5 cross the square, and the next one at 10.5 misses it, which makes
  // ten. They come in rising order, each running from left to right.
  ASSERT_EQ(pieces.size(), 10u);
  for (size_t i = 0; i < pieces.size(); ++i) {
    const double y = 0.5 + static_cast<double>(i);
    EXPECT_FALSE(pieces[i].dot);
    ExpectNear(pieces[i].p1, {0, y, 0}, "start");
    ExpectNear(pieces[i].p2, {10, y, 0}, "end");
  }
}

TEST_F(HatchTest, DashesGapsAndDots) {
  // In a dash list a positive length draws, a negative one skips and zero sets a dot. Here the
  // period is 1 + 1 = 2, so the line of length 10 carries dashes 0..1, 2..3 and so on up to 8..9,
  // five in all.
  const std::vector<Piece> dashed = On(Pieces(*Patterned({family(0.5, 1, {1, -1})})), 4.5);
  ASSERT_EQ(dashed.size(), 5u);
  for (size_t k = 0; k < 5; ++k) {
    EXPECT_NEAR(dashed[k].p1.x, 2.0 * static_cast<double>(k), 1e-9);
    EXPECT_NEAR(dashed[k].p2.x, 2.0 * static_cast<double>(k) + 1, 1e-9);
  }
  // Dots at 1 .. 9: none on the segment's start, none on its end.
  const std::vector<Piece> dots = On(Pieces(*Patterned({family(0.5, 1, {0, -1})})), 4.5);
  ASSERT_EQ(dots.size(), 9u);
  for (size_t k = 0; k < 9; ++k) {
    EXPECT_TRUE(dots[k].dot);
    EXPECT_NEAR(dots[k].p1.x, static_cast<double>(k + 1), 1e-9);
  }
  // A pattern of length 0.001 gives up after 1000 steps: 500 dashes over half a unit.
  const std::vector<Piece> tiny = Pieces(*Patterned({family(5, 100, {0.0005, -0.0005})}));
  ASSERT_EQ(tiny.size(), 500u);
  // The offset of 100 leaves a single line in the square, at y = 5. Dash 499, the last, starts at
  // 499 * 0.001 = 0.499 and ends 0.0005 later.
  EXPECT_NEAR(tiny.back().p2.x, 0.4995, 1e-9);
}

TEST_F(HatchTest, PiecesTakeColourZeroAndTheCurrentColourComesBack) {
  // A current colour other than 0 makes the check meaningful: building the pieces needs colour 0,
  // and a forgotten restore would leave that in the document for whatever is added next.
  document.col_index = 5;
  THatch_* h = Patterned({family(0.5, 1, {})});
  EXPECT_EQ(document.col_index, 5);
  for (int32_t i = 0; i < h->GetHatchEntities().Count(); ++i) {
    EXPECT_EQ(h->GetHatchEntities().GetItem(i)->GetColIndex(), 0);
  }
}

TEST_F(HatchTest, IslandsAndStyles) {
  const TPointList outer{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  const TPointList island{{3, 3, 0}, {7, 3, 0}, {7, 7, 0}, {3, 7, 0}};
  const TPointList expected{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {3, 7, 0},
                            {7, 7, 0}, {7, 3, 0},  {3, 3, 0},   {0, 0, 0}};
  // Style 2 chains both paths into one outline: the outer path as given, the island backwards from
  // its last point, then the outer path's first point again to close it, 4 + 4 + 1 = 9 points.
  // Style 1 returns the outer path alone.
  EXPECT_EQ(THatch_::CollectBoundaryPolygon({outer, island}, 2), expected);
  EXPECT_EQ(THatch_::CollectBoundaryPolygon({outer, island}, 1), outer);

  struct Row {
    const char* name;
    uint8_t style;
    std::vector<std::pair<double, double>> spans;  // x ranges on the line y = 5
  };
  // The island covers x from 3 to 7 on this line. Style 0 drops that span. Style 2 keeps it, yet
  // the line is still cut at the island's edges, so three pieces come out instead of one.
  const Row rows[] = {
      {"style 0 leaves the island out", 0, {{0, 3}, {7, 10}}},
      {"style 2 takes only the first path's area", 2, {{0, 3}, {3, 7}, {7, 10}}},
      {"an unknown style draws nothing", 3, {}},
  };
  for (const Row& r : rows) {
    // Base 0 and spacing 1 put a line exactly on y = 5, through the middle of the island.
    const std::vector<Piece> on = On(Pieces(*Patterned({family(0, 1, {})}, r.style, true)), 5);
    ASSERT_EQ(on.size(), r.spans.size()) << r.name;
    for (size_t k = 0; k < on.size(); ++k) {
      EXPECT_NEAR(on[k].p1.x, r.spans[k].first, 1e-9) << r.name;
      EXPECT_NEAR(on[k].p2.x, r.spans[k].second, 1e-9) << r.name;
    }
  }
}

TEST_F(HatchTest, FamiliesWithoutSpacingAreSkippedAndCloseOnesBounded) {
  THatch_::THatchpatterndata along = family(0, 0, {});
  // What counts is the offset measured across the lines. It is 0 here, so stepping by it would
  // never leave the first line.
  along.PatternLineOffset = {1, 0};  // along the lines: no distance between them
  EXPECT_TRUE(Pieces(*Patterned({along})).empty());
  const size_t close = Pieces(*Patterned({family(0, 1e-7, {})})).size();
  EXPECT_GT(close, 0u);
  // A spacing of 1e-7 over a height of 10 would ask for 1e8 lines; the bound keeps a damaged
  // pattern from using up time and memory.
  EXPECT_LE(close, 10000u);
}

TEST_F(HatchTest, AnEmptyPathTakesNoPart) {
  THatch_* h = Add();
  h->SetPatternLineData({family(0.5, 1, {})});
  TCAD_EntityListArray paths;
  // The empty path comes first on purpose, where code that relies on the first path's points would
  // find none. The result must equal that of the square alone: ten lines, and (5, 5) inside.
  paths.push_back(std::make_unique<TCAD_EntityList>(&document, eltHatchlist));
  paths.push_back(Square(0, 0, 10, 10));
  h->SetPathListArray(std::move(paths));
  EXPECT_EQ(Pieces(*h).size(), 10u);
  EXPECT_TRUE(h->Is_Point_Inside_Object3D({5, 5}, View()));
}

}  // namespace
}  // namespace cad
