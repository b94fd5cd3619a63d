// What the property setters of model and paper spaces store and when they report a change;
// both kinds follow the same rules.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cad/document/cad_spaces.h"
#include "cad/document/tests/change_recorder.h"

namespace cad {
namespace {

using test_support::ChangeRecorder;

// Runs the same tests against model spaces and paper spaces. A space is first filled with known
// values, then a recorder is attached, and only then is a setter or an assign exercised, so the
// count holds nothing but the reports of that one step. The set_handle and handle_of overloads
// cover the handle accessors, whose names differ between the two classes, which lets every test
// body be written once.
void set_handle(TCAD_ModelSpace& space, const std::string& v) {
  space.SetModelSpaceHandle(v);
}
void set_handle(TCAD_PaperSpace& space, const std::string& v) {
  space.SetPaperSpaceHandle(v);
}
const std::string& handle_of(const TCAD_ModelSpace& space) {
  return space.GetModelSpaceHandle();
}
const std::string& handle_of(const TCAD_PaperSpace& space) {
  return space.GetPaperSpaceHandle();
}

// None of these values equals a default that ANewSpaceIsEmpty checks, so a target that assign left
// untouched cannot pass the copy test. Table rows below repeat them or vary them slightly; change
// one here and the matching rows must follow.
template <typename Space>
void fill(Space& space) {
  space.SetName("Blatt");
  set_handle(space, "1F");
  space.SetFlag(2);
  space.SetXRefPath("x.dxf");
  space.SetBasePoint({1, 2, 3});
  space.SetDescription("Haupt");
  space.SetLayoutObjHandle("A1");
}

template <typename Space>
class SpacePropertiesTest : public ::testing::Test {
 protected:
  // The handler goes in after the fill; the other way round the fill's own reports would already
  // be counted.
  SpacePropertiesTest() {
    fill(space);
    space.SetOnChange(changes.Handler());
  }
  Space space{nullptr};
  ChangeRecorder changes;
};

using SpaceKinds = ::testing::Types<TCAD_ModelSpace, TCAD_PaperSpace>;
TYPED_TEST_SUITE(SpacePropertiesTest, SpaceKinds);

// The rows pin down rules that differ by property. Name and handle are compared with case, while a
// description differing only in case is stored without a report. A layout handle reports even when
// it is set to the same value, and a new reference path is stored silently.
TYPED_TEST(SpacePropertiesTest, SettersReportOnlyRealChanges) {
  using Space = TypeParam;
  struct Case {
    const char* what;
    std::function<void(Space&)> set;
    // Evaluated after set, so a row can demand that a value was stored although no change was
    // reported.
    std::function<bool(const Space&)> stored;
    size_t changes;
  };
  const std::vector<Case> cases = {
      {"same name", [](Space& s) { s.SetName("Blatt"); },
       [](const Space& s) { return s.GetName() == "Blatt"; }, 0},
      {"name in other case", [](Space& s) { s.SetName("BLATT"); },
       [](const Space& s) { return s.GetName() == "BLATT"; }, 1},
      {"same handle", [](Space& s) { set_handle(s, "1F"); },
       [](const Space& s) { return handle_of(s) == "1F"; }, 0},
      {"handle in other case", [](Space& s) { set_handle(s, "1f"); },
       [](const Space& s) { return handle_of(s) == "1f"; }, 1},
      {"same flag", [](Space& s) { s.SetFlag(2); }, [](const Space& s) { return s.GetFlag() == 2; },
       0},
      {"other flag", [](Space& s) { s.SetFlag(3); },
       [](const Space& s) { return s.GetFlag() == 3; }, 1},
      {"description in other case", [](Space& s) { s.SetDescription("HAUPT"); },
       [](const Space& s) { return s.GetDescription() == "HAUPT"; }, 0},
      {"other description", [](Space& s) { s.SetDescription("Neben"); },
       [](const Space& s) { return s.GetDescription() == "Neben"; }, 1},
      {"same base point",
       [](Space& s) {
         s.SetBasePoint({1, 2, 3});
       },
       [](const Space& s) { return s.GetBasePoint() == TPoint3D(1, 2, 3); }, 0},
      {"base point within the resolution",
       [](Space& s) {
         // An offset of 1e-13 counts as no change. Whether the old or the new coordinate is kept
         // is left open, hence the predicate that accepts both.
         s.SetBasePoint({1 + 1e-13, 2, 3});
       },
       [](const Space&) { return true; }, 0},
      {"other base point",
       [](Space& s) {
         // A step of 0.001 is a real change, and the exact comparison shows that the coordinate is
         // stored unrounded.
         s.SetBasePoint({1.001, 2, 3});
       },
       [](const Space& s) { return s.GetBasePoint().x == 1.001; }, 1},
      {"same layout handle", [](Space& s) { s.SetLayoutObjHandle("A1"); },
       [](const Space& s) { return s.GetLayoutObjHandle() == "A1"; }, 1},
      {"other reference path", [](Space& s) { s.SetXRefPath("y.dxf"); },
       [](const Space& s) { return s.GetXRefPath() == "y.dxf"; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new space for each row keeps the value set by one row from becoming the starting point of
    // the next.
    Space space(nullptr);
    fill(space);
    ChangeRecorder changes;
    space.SetOnChange(changes.Handler());
    c.set(space);
    EXPECT_TRUE(c.stored(space));
    EXPECT_EQ(changes.Count(), c.changes);
    // The sender must be the space itself; for rows that expect no report the loop has nothing to
    // check.
    for (TObject* sender : changes.senders) EXPECT_EQ(sender, &space);
  }
}

TYPED_TEST(SpacePropertiesTest, AssignCopiesEveryValueAndReportsOnce) {
  TypeParam target(nullptr);
  ChangeRecorder target_changes;
  target.SetOnChange(target_changes.Handler());
  target.assign(this->space);
  EXPECT_EQ(target.GetName(), "Blatt");
  EXPECT_EQ(handle_of(target), "1F");
  EXPECT_EQ(target.GetFlag(), 2);
  EXPECT_EQ(target.GetXRefPath(), "x.dxf");
  EXPECT_EQ(target.GetBasePoint(), TPoint3D(1, 2, 3));
  EXPECT_EQ(target.GetDescription(), "Haupt");
  EXPECT_EQ(target.GetLayoutObjHandle(), "A1");
  // Comparing the whole vector checks number and sender together: seven values are copied, yet
  // there is a single report, and it comes from the target.
  EXPECT_EQ(target_changes.senders, std::vector<TObject*>{&target});
  EXPECT_EQ(this->changes.Count(), 0u) << "the source is only read";
}

TYPED_TEST(SpacePropertiesTest, ANewSpaceIsEmpty) {
  TypeParam fresh(nullptr);
  EXPECT_EQ(fresh.GetName(), "");
  EXPECT_EQ(handle_of(fresh), "");
  EXPECT_EQ(fresh.GetFlag(), 0);
  EXPECT_EQ(fresh.GetBasePoint(), TPoint3D(0, 0, 0));
  EXPECT_EQ(fresh.GetDescription(), "");
  EXPECT_EQ(fresh.GetLayoutObjHandle(), "");
  // Without a handler the getter yields an empty function, which tests as false.
  EXPECT_FALSE(fresh.GetOnChange());
}

}  // namespace
}  // namespace cad
