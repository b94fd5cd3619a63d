// The edit checks of plate, edge, thickness and load values, run through the handlers that
// getExitProc hands out, over a real project container.

#include "app/edit_checks/edit_exit_procedures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "objectlist/core/universal_list.h"
#include "platform/exception.h"
#include "platform/stream.h"
#include "platform/tests/test_support.h"

namespace app {
namespace {

using anchormodel::TCustomBelastung;
using anchormodel::TCustomGeometrie;
using anchormodel::TCustomLastenPositions;
using anchormodel::TIArray;
using anchormodel::TParameters;

using LengthGetter = int32_t (TCustomGeometrie::*)() const;
using LengthSetter = void (TCustomGeometrie::*)(int32_t);

// Size and parts of one plate direction.
using Lengths = std::array<int32_t, 5>;
// The four tables share the index order of Lengths: 0 is the size, 1 to 4 are the parts. A getter
// and a setter at different positions would make set_lengths and lengths disagree about which
// value they mean.
constexpr std::array<LengthGetter, 5> kWidthGet = {
    &TCustomGeometrie::Getb, &TCustomGeometrie::Getb1, &TCustomGeometrie::Getb2,
    &TCustomGeometrie::Getb3, &TCustomGeometrie::Getb4};
constexpr std::array<LengthSetter, 5> kWidthSet = {
    &TCustomGeometrie::Setb, &TCustomGeometrie::Setb1, &TCustomGeometrie::Setb2,
    &TCustomGeometrie::Setb3, &TCustomGeometrie::Setb4};
constexpr std::array<LengthGetter, 5> kHeightGet = {
    &TCustomGeometrie::Getd, &TCustomGeometrie::Getd1, &TCustomGeometrie::Getd2,
    &TCustomGeometrie::Getd3, &TCustomGeometrie::Getd4};
constexpr std::array<LengthSetter, 5> kHeightSet = {
    &TCustomGeometrie::Setd, &TCustomGeometrie::Setd1, &TCustomGeometrie::Setd2,
    &TCustomGeometrie::Setd3, &TCustomGeometrie::Setd4};

// A largest value the handlers have not written.
constexpr int32_t kUntouched = 777;

// The result runs from the oldest entry to the newest, and a slot not yet filled appears as an
// empty string. Expected histories therefore have to spell out their empty slots.
std::vector<std::string> items_of(const TIArray& History) {
  std::vector<std::string> items;
  for (const auto& item : History.GetItems()) items.push_back(item.v);
  return items;
}

// Everything a handler may write: the project list's bytes, the largest values and the
// histories.
struct ProjectSnapshot {
  std::vector<uint8_t> list_bytes;
  std::array<int32_t, 10> max_values;
  std::vector<std::string> horz, vert;

  // Saving the list to memory lets one comparison cover the stored values without naming them. The
  // check is an EXPECT because gtest's fatal assertions return from the function and cannot be
  // used in a constructor.
  explicit ProjectSnapshot(TParameters& p) {
    platform::TMemoryStream stream;
    EXPECT_TRUE(p.GetParameterList()->SaveTo_ExternMemoryStream(stream, false, "", 17));
    list_bytes = stream.Bytes();
    const auto& m = *p.GetMaxValues();
    max_values = {m.Getb(), m.Getb1(), m.Getb2(), m.Getb3(), m.Getb4(),
                  m.Getd(), m.Getd1(), m.Getd2(), m.Getd3(), m.Getd4()};
    horz = items_of(*p.GetHorzM());
    vert = items_of(*p.GetVertM());
  }
  // The defaulted comparison goes member by member, so a field added to the snapshot is compared
  // without further code, provided the constructor fills it.
  bool operator==(const ProjectSnapshot&) const = default;
};

// gtest builds a new fixture for each TEST_F, so no project state passes from one test to the
// next. Inside a test that loops over a table the same project is used throughout, and each loop
// has to reset what its cases depend on.
class EditExitTest : public ::testing::Test {
 protected:
  // Leaves the edit whose item is Item with Text in it.
  bool leave(int32_t Item, const std::string& Text) {
    // Stands for the user leaving an edit: the handler is looked up by item number and gets an
    // edit that holds only the text. The result is the handler's own answer, which the tables
    // expect to be false for refused input and, for thickness and plate values, also for a number
    // equal to the stored one.
    const anchormodel::TEditExitEvent handler = procs_.getExitProc(Item);
    EXPECT_TRUE(handler) << "no handler for " << Item;
    // EXPECT_TRUE records the failure but does not leave the function, so this return keeps an
    // empty handler from being called.
    if (!handler) return false;
    NumberEdit edit{Text};
    return handler(&edit);
  }
  TCustomGeometrie& geometrie() { return *params_.GetGeometrie(); }

  void set_lengths(bool Height, const Lengths& Values) {
    // The index binds before the member access: the condition picks the table, i picks the setter
    // in it, and only then is the setter applied to the geometry.
    for (size_t i = 0; i < Values.size(); ++i)
      (geometrie().*(Height ? kHeightSet : kWidthSet)[i])(Values[i]);
  }
  Lengths lengths(bool Height) {
    Lengths values{};
    for (size_t i = 0; i < values.size(); ++i)
      values[i] = (geometrie().*(Height ? kHeightGet : kWidthGet)[i])();
    return values;
  }
  static void seed(TIArray& History, uint8_t Size, const std::vector<std::string>& Pushes) {
    // The count comes first because the pushes fill the slots it makes, and fewer pushes than
    // slots leave the oldest ones empty. The plate table also relies on SetCount emptying a
    // history whose size stays the same: "sym b1 two columns" expects three empty slots although
    // the row before it ended with b4 and b1 in a history of four.
    History.SetCount(Size);
    for (const std::string& name : Pushes) History.push(name);
  }

  // Members are built in the order of declaration. The folder must exist before the two variables
  // that point into it, and these must be set before params_ is built, so that the project sees
  // the test's own settings paths. procs_ holds a pointer to params_ and comes last, so it is also
  // destroyed first.
  platform_test::TempFolder folder_;
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE", folder_.str() + "/registry.json"};
  platform_test::ScopedEnv config_{"XDG_CONFIG_HOME", folder_.str() + "/config"};
  TParameters params_;
  TEditExitProcs procs_{&params_, platform::TFormatSettings::German()};
};

TEST_F(EditExitTest, ItemsWithoutRuleHaveNoHandler) {
  // Many of these numbers sit right beside handled ones: 10006 comes before 10007, 10026 after
  // 10025, and 10071 between 10070 and 10072. A range drawn one too wide would show up here.
  for (int32_t id : {-1, 0, 10006, 10011, 10023, 10026, 10033, 10040, 10044, 10054, 10064, 10071,
                     10078, 10079, 10084}) {
    EXPECT_FALSE(procs_.getExitProc(id)) << id;
  }
}

TEST_F(EditExitTest, NullSenderIsAProgrammingError) {
  const anchormodel::TEditExitEvent handler = procs_.getExitProc(10024);
  // FAIL is reached only if the handler returns normally. An exception of another type passes the
  // catch below, and gtest then reports the test as failed.
  try {
    handler(nullptr);
    FAIL() << "no exception";
  } catch (const platform::EAssertionFailed& e) {
    EXPECT_STREQ(e.what(), "ungueltiger Sender");
  }
}

// --- Edges. ---

struct EdgeAccess {
  // Bundles the accessors of one edge, so that a single loop can set up and check any of the four
  // without a branch for each side.
  LengthGetter distance;
  bool (TCustomGeometrie::*flag)() const;
  void (TCustomGeometrie::*set_flag)(bool);
};
constexpr EdgeAccess kLeft{&TCustomGeometrie::Getc1, &TCustomGeometrie::GetisRandLinks,
                           &TCustomGeometrie::SetisRandLinks};
constexpr EdgeAccess kRight{&TCustomGeometrie::Getc2, &TCustomGeometrie::GetisRandRechts,
                            &TCustomGeometrie::SetisRandRechts};
constexpr EdgeAccess kBottom{&TCustomGeometrie::Getc3, &TCustomGeometrie::GetisRandUnten,
                             &TCustomGeometrie::SetisRandUnten};
constexpr EdgeAccess kTop{&TCustomGeometrie::Getc4, &TCustomGeometrie::GetisRandOben,
                          &TCustomGeometrie::SetisRandOben};

TEST_F(EditExitTest, EdgeDistanceOutsideOneToTenThousandMeansNoEdge) {
  struct Case {
    int32_t item;
    // A reference and not a copy, because the last loop of this test tells the edited edge from
    // the other three by its address.
    const EdgeAccess& edge;
    const char* text;
    int32_t distance;
    bool is_edge;
  } const cases[] = {
      {10007, kLeft, "250", 250, true},       {10080, kLeft, "120", 120, true},
      {10007, kLeft, "0", 10000, false},      {10007, kLeft, "-5", 10000, false},
      {10008, kRight, "10001", 10000, false}, {10081, kRight, "10000", 10000, true},
      {10009, kBottom, "1", 1, true},         {10082, kBottom, "2000000000", 10000, false},
      {10010, kTop, "75", 75, true},          {10083, kTop, "0,4", 10000, false},
      {10083, kTop, "80,6", 81, true},
  };
  // The range is judged on the rounded number: "0,4" becomes 0 and so means no edge, while "80,6"
  // is stored as 81. Both ends of the range, 1 and 10000, still count as an edge. 2000000000 fits
  // an Integer and is accepted as no edge, whereas the 3000000000 in the table of refused input
  // does not fit and changes nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " \"" + c.text + "\"");
    // All flags go off first, then the edited edge's flag is set to the opposite of what the case
    // expects. A handler that forgets to write the flag fails, and so does one that switches on a
    // neighbour. The 500 stored as distance is no case's result, so a distance left unwritten is
    // noticed too.
    for (const EdgeAccess* e : {&kLeft, &kRight, &kBottom, &kTop})
      (geometrie().*e->set_flag)(false);
    geometrie().Setc1(500);
    geometrie().Setc2(500);
    geometrie().Setc3(500);
    geometrie().Setc4(500);
    (geometrie().*c.edge.set_flag)(!c.is_edge);

    EXPECT_TRUE(leave(c.item, c.text));
    EXPECT_EQ((geometrie().*c.edge.flag)(), c.is_edge);
    // The distance is stored also when the edge is off: look with the flag on.
    (geometrie().*c.edge.set_flag)(true);
    EXPECT_EQ((geometrie().*c.edge.distance)(), c.distance);
    for (const EdgeAccess* other : {&kLeft, &kRight, &kBottom, &kTop}) {
      if (other == &c.edge) continue;
      EXPECT_FALSE((geometrie().*other->flag)());
    }
  }
}

// --- Member thickness and the Integer conversion of geometry values. ---

TEST_F(EditExitTest, ThicknessIsWholeMillimetresRoundedHalfToEven) {
  // The order of the cases matters, as each starts from the thickness the one before it stored.
  // The second "250" answers false because nothing changes, and so does "3e2", which is the 300
  // already there. Halves go to the even neighbour: 12,5 gives 12 and 13,5 gives 14.
  struct Case {
    const char* text;
    bool answer;
    int32_t thickness;
  } const cases[] = {
      {"250", true, 250},   {"250", false, 250}, {"12,5", true, 12}, {"13,5", true, 14},
      {" 300 ", true, 300}, {"3e2", false, 300}, {"-0,4", true, 0},
  };
  // A start value other than 250 makes the first case a real change, so that its answer is true.
  geometrie().SetDicke(100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(leave(10045, c.text), c.answer);
    EXPECT_EQ(geometrie().GetDicke(), c.thickness);
  }
}

// --- Loads. ---

struct LoadAccess {
  // A load is spread over two objects: its value lies in TCustomBelastung, its direction in
  // TCustomLastenPositions. The factor leads from the typed number to the stored one, so "1,5" is
  // stored as 1500 with 1e3 and as 1500000 with 1e6.
  int32_t item;
  double (TCustomBelastung::*value)() const;
  void (TCustomLastenPositions::*set_sign)(int32_t);
  double factor;
  int32_t (TCustomLastenPositions::*sign)() const;
};
using LB = TCustomBelastung;
using LS = TCustomLastenPositions;
// Three blocks of six items follow the same pattern, three components with 1e3 and then three with
// 1e6. LoadExamples looks its items up here, so an item used there needs a row in this table.
constexpr LoadAccess kLoads[] = {
    {10034, &LB::GetN, &LS::SetNd, 1e3, &LS::GetNd},
    {10035, &LB::GetVy, &LS::SetVyd, 1e3, &LS::GetVyd},
    {10036, &LB::GetVz, &LS::SetVzd, 1e3, &LS::GetVzd},
    {10037, &LB::GetMx, &LS::SetMxd, 1e6, &LS::GetMxd},
    {10038, &LB::GetMy, &LS::SetMyd, 1e6, &LS::GetMyd},
    {10039, &LB::GetMz, &LS::SetMzd, 1e6, &LS::GetMzd},
    {10065, &LB::GetNg, &LS::SetNg, 1e3, &LS::GetNg},
    {10066, &LB::GetVyg, &LS::SetVyg, 1e3, &LS::GetVyg},
    {10067, &LB::GetVzg, &LS::SetVzg, 1e3, &LS::GetVzg},
    {10068, &LB::GetMxg, &LS::SetMxg, 1e6, &LS::GetMxg},
    {10069, &LB::GetMyg, &LS::SetMyg, 1e6, &LS::GetMyg},
    {10070, &LB::GetMzg, &LS::SetMzg, 1e6, &LS::GetMzg},
    {10072, &LB::GetNq, &LS::SetNq, 1e3, &LS::GetNq},
    {10073, &LB::GetVyq, &LS::SetVyq, 1e3, &LS::GetVyq},
    {10074, &LB::GetVzq, &LS::SetVzq, 1e3, &LS::GetVzq},
    {10075, &LB::GetMxq, &LS::SetMxq, 1e6, &LS::GetMxq},
    {10076, &LB::GetMyq, &LS::SetMyq, 1e6, &LS::GetMyq},
    {10077, &LB::GetMzq, &LS::SetMzq, 1e6, &LS::GetMzq},
};

// Each item writes its own component, in N or Nmm, with its own sign and no other.
TEST_F(EditExitTest, LoadIsMagnitudeInKiloUnitsTimesItsOwnSign) {
  // Clears every component first, because the inner loop below expects exactly 0 in all components
  // but the one being edited.
  for (const LoadAccess& load : kLoads) EXPECT_TRUE(leave(load.item, "0"));
  for (const LoadAccess& load : kLoads) {
    SCOPED_TRACE(load.item);
    for (int32_t sign : {1, -1}) {
      // Puts the signs back to their defaults on every pass, so that the component under test is
      // the only one whose sign the test has chosen.
      params_.GetPosLasten()->SetDefaultValues();
      (params_.GetPosLasten()->*load.set_sign)(sign);
      EXPECT_TRUE(leave(load.item, "1,5"));
      EXPECT_DOUBLE_EQ((params_.GetBelastung()->*load.value)(), 1.5 * load.factor * sign);
      // Catches a handler that writes to the wrong component, or to a second one besides its own.
      for (const LoadAccess& other : kLoads) {
        if (other.item == load.item) continue;
        EXPECT_EQ((params_.GetBelastung()->*other.value)(), 0.0) << other.item;
      }
      // Leave the component at 0 for the next item's check of the others.
      EXPECT_TRUE(leave(load.item, "0"));
    }
  }
}

// The typed sign is multiplied with the stored direction, and the direction then follows the
// result: direction -1 with "-3" stores +3000 and turns to 1, while direction 1 with "-5" stores
// -5000 and turns to -1. Zero has no direction of its own, so the last case keeps -1.
TEST_F(EditExitTest, LoadExamples) {
  struct Case {
    int32_t item;
    int32_t sign;
    const char* text;
    double stored;
    int32_t sign_after;  // the direction the drawing shows
  } const cases[] = {
      {10034, 1, "12,5", 12500, 1},
      {10034, -1, "12,5", -12500, -1},
      {10037, -1, "2,5", -2500000, -1},
      {10077, -1, "0,25", -250000, -1},
      {10034, 1, "1e3", 1000000, 1},
      // A minus turns the load round, either way.
      {10034, -1, "-3", 3000, 1},
      {10035, 1, "-5", -5000, -1},
      {10039, -1, "-0,5", 500000, 1},
      {10035, -1, "0", 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " " + c.text);
    // The iterator is dereferenced without a check for the end, so each item number in the cases
    // must have a row in kLoads.
    const LoadAccess& load = *std::find_if(std::begin(kLoads), std::end(kLoads),
                                           [&](const LoadAccess& l) { return l.item == c.item; });
    (params_.GetPosLasten()->*load.set_sign)(c.sign);
    EXPECT_TRUE(leave(c.item, c.text));
    EXPECT_DOUBLE_EQ((params_.GetBelastung()->*load.value)(), c.stored);
    EXPECT_EQ((params_.GetPosLasten()->*load.sign)(), c.sign_after);
  }
}

TEST_F(EditExitTest, ZeroLoadWithNegativeSignIsStoredAsPlainZero) {
  params_.GetPosLasten()->SetNd(-1);
  // Starting from a nonzero load shows that the 0 is really written.
  params_.GetBelastung()->SetN(-5000);
  EXPECT_TRUE(leave(10034, "0"));
  EXPECT_EQ(params_.GetBelastung()->GetN(), 0.0);
  // Zero times a direction of -1 is negative zero in floating point, and it compares equal to 0.0.
  // Only the sign bit tells the two apart, so the check above would not notice it.
  EXPECT_FALSE(std::signbit(params_.GetBelastung()->GetN()));
}

TEST_F(EditExitTest, NumbersAreReadWithTheGivenSeparators) {
  // The separators belong to the TEditExitProcs object and not to the project, so a second one on
  // the same project reads numbers differently from the fixture's German one.
  TEditExitProcs invariant(&params_, platform::TFormatSettings::Invariant());
  NumberEdit point{"12.5"}, comma{"12,5"};
  params_.GetBelastung()->SetN(0);
  // The comma text goes first, while the load is still 0: a wrongly accepted text would leave a
  // nonzero load behind. After the point text the stored 12500 could hide such a mistake.
  EXPECT_FALSE(invariant.getExitProc(10034)(&comma));
  EXPECT_EQ(params_.GetBelastung()->GetN(), 0.0);
  EXPECT_TRUE(invariant.getExitProc(10034)(&point));
  EXPECT_EQ(params_.GetBelastung()->GetN(), 12500.0);
}

// --- Plate sizes and spacings. ---

struct PlateCase {
  // One row is a complete before and after of one plate direction. The type decides which spacings
  // exist, and text is typed into the edit of item. For a history size above 0 the expected
  // history lists every slot, the empty ones included.
  const char* name;
  uint8_t typ;
  bool symmetric;
  bool height;     // the d direction
  Lengths before;  // size, part 1 .. part 4
  uint8_t history_size;
  std::vector<std::string> history_pushes;
  int32_t item;
  const char* text;
  bool answer;
  Lengths after;
  std::vector<std::string> history_after;
  // The largest values of part 1, part 4 and part 2 afterwards; kUntouched where not written.
  std::array<int32_t, 3> max_after;
};

// No row expects 777 as a computed limit, so a U in the last column means that the handler did not
// write that value.
constexpr int32_t U = kUntouched;

// Hand-worked: the margin from the plate edge is 8 mm (every layout here has a plate), so the
// largest part 2 that the plate rules write is size - 8, less 16 for each nonzero outer part.
// clang-format off
const PlateCase kPlateCases[] = {
    // Plate sizes: the inner parts share what the outer parts of the layout leave.
    {"width on two columns", 6, true, false, {250, 100, 75, 75, 0}, 0, {},
     10024, "300", true, {300, 100, 100, 100, 0}, {}, {284, U, 276}},
    {"odd millimetre is lost", 2, true, false, {300, 100, 100, 100, 0}, 0, {},
     10024, "301", true, {301, 100, 100, 100, 0}, {}, {285, U, 277}},
    {"part 4 outside the layout is not shared", 6, true, false, {300, 100, 100, 100, 50}, 0, {},
     10024, "400", true, {400, 100, 150, 150, 50}, {}, {384, U, 360}},
    {"width on three columns", 9, true, false, {300, 100, 50, 50, 100}, 0, {},
     10024, "400", true, {400, 100, 100, 100, 100}, {}, {368, 368, 360}},
    {"halving truncates toward zero", 2, true, false, {300, 100, 100, 100, 0}, 0, {},
     10024, "93", true, {93, 100, -3, -3, 0}, {}, {77, U, 69}},
    {"height on three rows", 7, true, true, {300, 100, 50, 50, 100}, 0, {},
     10025, "400", true, {400, 100, 100, 100, 100}, {}, {368, 368, 360}},
    {"height on one row", 2, true, true, {300, 100, 100, 100, 0}, 0, {},
     10025, "400", true, {400, 100, 200, 200, 0}, {}, {U, U, 376}},
    {"same plate size", 6, true, false, {300, 100, 100, 100, 0}, 0, {},
     10024, "300", false, {300, 100, 100, 100, 0}, {}, {U, U, U}},

    // Symmetric arrangement: the layout stays symmetric, the plate rules are not run.
    {"sym b1 three columns", 9, true, false, {400, 100, 100, 100, 100}, 4, {},
     10046, "120", true, {400, 120, 80, 80, 120}, {"", "", "b4", "b1"}, {U, U, U}},
    {"sym b1 two columns", 6, true, false, {300, 100, 100, 100, 0}, 4, {},
     10046, "150", true, {300, 150, 75, 75, 0}, {"", "", "", "b1"}, {U, U, U}},
    {"sym b1 one column", 5, true, false, {250, 0, 125, 125, 0}, 4, {},
     10046, "30", true, {250, 30, 125, 125, 0}, {"", "", "", ""}, {U, U, U}},
    {"sym b2 one column replaces the entry", 5, true, false, {250, 0, 100, 150, 0}, 4, {},
     10047, "50", true, {250, 0, 125, 125, 0}, {"", "", "b3", "b2"}, {U, U, U}},
    {"sym b2 two columns", 6, true, false, {300, 100, 100, 100, 0}, 4, {},
     10047, "40", true, {300, 220, 40, 40, 0}, {"", "", "b3", "b2"}, {U, U, U}},
    {"sym b2 no group", 11, true, false, {300, 100, 100, 100, 0}, 4, {},
     10047, "70", true, {300, 100, 70, 100, 0}, {"", "", "b3", "b2"}, {U, U, U}},
    {"sym b3 two columns", 2, true, false, {300, 100, 100, 100, 0}, 4, {},
     10048, "70", true, {300, 160, 70, 70, 0}, {"", "", "b2", "b3"}, {U, U, U}},
    {"sym b3 three columns", 9, true, false, {400, 100, 100, 100, 100}, 4, {},
     10048, "60", true, {400, 140, 60, 60, 140}, {"", "", "b2", "b3"}, {U, U, U}},
    {"sym b4 three columns", 4, true, false, {400, 100, 100, 100, 100}, 4, {},
     10049, "90", true, {400, 90, 110, 110, 90}, {"", "", "b1", "b4"}, {U, U, U}},
    {"sym b4 on any layout", 5, true, false, {250, 0, 125, 125, 0}, 4, {},
     10049, "20", true, {250, 20, 105, 105, 20}, {"", "", "b1", "b4"}, {U, U, U}},
    {"sym d2 three rows", 7, true, true, {400, 100, 100, 100, 100}, 4, {},
     10051, "50", true, {400, 150, 50, 50, 150}, {"", "", "d3", "d2"}, {U, U, U}},
    {"sym d1 two rows", 3, true, true, {300, 100, 100, 100, 0}, 4, {},
     10050, "200", true, {300, 200, 50, 50, 0}, {"", "", "", "d1"}, {U, U, U}},
    {"sym on, single anchor b2 follows the history", 1, true, false, {200, 0, 100, 100, 0},
     2, {"b2", "b3"}, 10047, "60", true, {200, 0, 60, 140, 0}, {"b3", "b2"}, {U, U, 192}},
    {"sym same value", 9, true, false, {400, 100, 100, 100, 100}, 4, {},
     10046, "100", false, {400, 100, 100, 100, 100}, {"", "", "", ""}, {U, U, U}},

    // Without symmetry the part the history names next takes up the change.
    {"history names b2", 6, false, false, {250, 100, 20, 75, 0}, 3, {"b2", "b3", "b1"},
     10046, "120", true, {250, 120, 55, 75, 0}, {"b2", "b3", "b1"}, {U, U, 226}},
    {"history with a free oldest slot", 6, false, false, {300, 100, 100, 100, 0}, 3, {"b3"},
     10046, "150", true, {300, 150, 100, 100, 0}, {"", "b3", "b1"}, {U, U, 276}},
    {"history names the edited part", 6, false, false, {300, 100, 100, 100, 0}, 1, {},
     10046, "150", true, {300, 150, 100, 100, 0}, {"b1"}, {U, U, 276}},
    {"full history drops its oldest", 6, false, false, {300, 100, 100, 100, 0}, 2, {"b1", "b2"},
     10048, "50", true, {300, 100, 150, 50, 0}, {"b2", "b3"}, {U, U, 276}},
    {"plate rules limit the adjusted part", 6, false, false, {300, 0, 100, 200, 0}, 2, {"b2", "b3"},
     10047, "5", true, {300, 0, 8, 292, 0}, {"b3", "b2"}, {U, U, 292}},
    {"history names d2", 7, false, true, {400, 100, 100, 100, 100}, 2, {"d2", "d3"},
     10052, "150", true, {400, 100, 50, 150, 100}, {"d2", "d3"}, {U, U, 360}},
    {"same value keeps the history", 6, false, false, {300, 100, 100, 100, 0}, 3, {"b2", "b3", "b1"},
     10047, "100", false, {300, 100, 100, 100, 0}, {"b2", "b3", "b1"}, {U, U, U}},
};
// clang-format on

TEST_F(EditExitTest, PlateSizeAndSpacingRules) {
  // Traced for "width on two columns": the size becomes 300 and part 1 stays 100, so parts 2 and 3
  // get (300 - 100) / 2 = 100 each. The limit of part 1 is 300 less two margins of 8, which is
  // 284; that of part 2 is 300 - 8 - 16 = 276.
  for (const PlateCase& c : kPlateCases) {
    SCOPED_TRACE(c.name);
    // The other direction holds a consistent plate that the plate rules leave alone.
    set_lengths(!c.height, {300, 100, 100, 100, 0});
    set_lengths(c.height, c.before);
    geometrie().SetTyp(c.typ);
    // With symmetry on, the edited part is mirrored and the rest follows: 40 typed for b2 on a 300
    // plate with two columns makes b3 40 and b1 300 - 80 = 220. With three columns, 60 for b3 on
    // 400 leaves 280, which b1 and b4 share as 140 each. The mirrored part enters the history just
    // before the edited one.
    params_.GetProjektParameter()->SetSymDuebelanordnung(c.symmetric);
    TIArray& history = c.height ? *params_.GetVertM() : *params_.GetHorzM();
    // Without symmetry the edited name is pushed first, and the oldest name then takes up the
    // difference. With b2, b3, b1 on a 250 plate, raising b1 to 120 sets b2 to 250 - 120 - 75 =
    // 55. In a full history of b1 and b2, editing b3 drops b1, so b2 adjusts. If the oldest slot
    // is empty or names the edited part itself, the other parts stay as they are.
    seed(history, c.history_size, c.history_pushes);
    auto& max = *params_.GetMaxValues();
    for (auto set : {&anchormodel::TCustomMaxValues::Setb1, &anchormodel::TCustomMaxValues::Setb2,
                     &anchormodel::TCustomMaxValues::Setb4, &anchormodel::TCustomMaxValues::Setd1,
                     &anchormodel::TCustomMaxValues::Setd2, &anchormodel::TCustomMaxValues::Setd4})
      (max.*set)(kUntouched);

    // The rows that type the stored number again expect false, together with unchanged lengths, an
    // unchanged history and U for all limits: the handler stops before any rule runs.
    EXPECT_EQ(leave(c.item, c.text), c.answer);
    EXPECT_EQ(lengths(c.height), c.after);
    EXPECT_EQ(items_of(history), c.history_after);
    // The order here is part 1, part 4, part 2, as in max_after, and not the order of Lengths.
    const std::array<int32_t, 3> max_after =
        c.height ? std::array<int32_t, 3>{max.Getd1(), max.Getd4(), max.Getd2()}
                 : std::array<int32_t, 3>{max.Getb1(), max.Getb4(), max.Getb2()};
    // Shows whether the plate rules ran. The symmetric spacing rows expect U throughout, except
    // for the single anchor of type 1: it takes the path of the history, and its part 2 limit
    // becomes 200 - 8 = 192.
    EXPECT_EQ(max_after, c.max_after);
  }
}

// --- Input that is refused: the project stays exactly as it was. ---

TEST_F(EditExitTest, RefusedInputLeavesTheProjectUnchanged) {
  // Several texts are valid numbers that fail only later. 1e10 is a finite double but no Integer.
  // 1e308 overflows once multiplied by 1e3, and 1e303 once multiplied by 1e6. The rows with a
  // setup type a harmless number and are refused because of a length already stored in the plate.
  struct Case {
    int32_t item;
    const char* text;
    std::function<void(TParameters&)> setup;
  } const cases[] = {
      {10007, "", {}},
      {10007, "abc", {}},
      {10008, "1.5", {}},         // "." is no decimal separator here
      {10009, "3000000000", {}},  // no Integer
      {10010, "1e400", {}},
      {10024, "   ", {}},
      {10024, "NAN", {}},
      {10024, "12 x", {}},
      {10024, "200000000", {}},  // beyond the plate range
      {10025, "INF", {}},
      {10045, "-", {}},
      {10045, "1e10", {}},
      {10046, "2147483647", {}},
      {10050, "-2147483648", {}},
      {10034, "", {}},
      {10034, "1,5,5", {}},
      {10034, "1e308", {}},  // overflows in N
      {10039, "1e303", {}},  // overflows in Nmm
      {10077, "1e-400", {}},
      // A stored length beyond the plate range is not summed with.
      {10024, "400", [](TParameters& p) { p.GetGeometrie()->Setb4(2000000000); }},
      {10047, "50", [](TParameters& p) { p.GetGeometrie()->Setb(-2000000000); }},
      {10052, "50", [](TParameters& p) { p.GetGeometrie()->Setd1(2147483647); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " \"" + c.text + "\"");
    // Needed for every case, because a setup may have left a length behind that would make the
    // following plate inputs fail for the wrong reason.
    params_.SetDefaultProjectValues();
    geometrie().SetTyp(9);
    params_.GetProjektParameter()->SetSymDuebelanordnung(true);
    // Two names in four slots leave the history partly filled, so that an additional push would
    // change what the snapshot compares.
    seed(*params_.GetHorzM(), 4, {"b2", "b3"});
    seed(*params_.GetVertM(), 4, {"d2", "d3"});
    // Rows without a setup hold an empty std::function, and calling one would throw.
    if (c.setup) c.setup(params_);
    // Taken after the setup, which changes the project itself; an earlier snapshot would blame the
    // handler for that change.
    const ProjectSnapshot before(params_);

    EXPECT_FALSE(leave(c.item, c.text));
    EXPECT_TRUE(ProjectSnapshot(params_) == before);
  }
}

}  // namespace
}  // namespace app
